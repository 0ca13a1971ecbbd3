// The card chooser's G::selection: four cards in a 2 x 2 grid, 295 x 446 each. Only
// `_1` carries the pattern of the family's pictures.

#include "RecordMaker.h"
#include "core/ChooserSelectionTables.h"
#include "core/DevicePickers.h"

namespace database {

data::Table cardSelectionTable() {
    data::Table table("G::selection");
    const double left = G::iOSValue(8, 8, 72), right = G::iOSValue(341, 341, 405);
    // 530 and 53, moved by -30 / 80 / 0 for the device class.
    const double rowShift = G::iOSValue(-30, 80, 0);
    const double upper = 530 + rowShift, lower = 53 + rowShift;
    const struct {
        const char* key;
        double x, y;
        const char* path;
    } cards[] = {{"_1", left, upper, "__G__selection[1]"},
                 {"_2", right, upper, "__G__selection._2"},
                 {"_3", left, lower, "__G__selection._3"},
                 {"_4", right, lower, "__G__selection._4"}};
    int n = 1;
    for (const auto& card : cards) {
        addRecord(table, card.key, card.x, card.y, 295, 446,
                  "images/selection/" + std::to_string(n++) + "/1.png")
            .set("path", card.path)
            .set("iconFormat", "");
    }
    table.child("_1").set("format", "images/selection/%d.png");
    return table;
}

}  // namespace database
