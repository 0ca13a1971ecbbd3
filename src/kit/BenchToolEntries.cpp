// What the spa's and the makeup station's tool tables share: entries made from bench
// layout records, and the next-scene button.

#include "core/Database.h"
#include "kit/BenchToolTables.h"

BenchToolEntry entryOfRecord(const data::Table& bench, const char* key, int tag, int page,
                             double xShift, double yShift) {
    const data::Table& record = bench[key];
    BenchToolEntry entry;
    entry.image = record.text("image");
    entry.tag = tag;
    entry.page = page;
    entry.x = record.number("x") + xShift;
    entry.y = record.number("y") + yShift;
    return entry;
}

BenchToolEntry nextSceneEntry(int tag, int page, double x, double y) {
    BenchToolEntry entry;
    entry.image = G::menu["common"]["nextScene"].text("image");
    entry.tag = tag;
    entry.page = page;
    entry.x = x;
    entry.y = y;
    entry.z = 1;
    entry.touchPriority = 3;
    // A second tap within 2 s of a release is not taken.
    entry.toolOptions = {.canPickUp = false, .minClickInterval = 2};
    return entry;
}
