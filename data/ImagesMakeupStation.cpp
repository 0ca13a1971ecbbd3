// images.makeup: what the makeup station shows around the face: its background, the
// bar under the sidebar, the sidebar's background, the sidebar icons of the picture and
// colour rows, and the spa's bath cap that the girl still wears.

#include "RecordMaker.h"
#include "core/Database.h"

namespace database {

namespace {

void buildImagesMakeupStation() {
    data::Table& makeup = images.child("makeup");
    addRecord(makeup, "bar", 0, 0, 640, 120, "images/makeup/bar.png");
    addRecord(makeup, "sidebar", 600, 560, 200, 520, "images/makeup/sidebar.png");

    // Sidebar icons: one pattern each, read from entry 1's `format`.
    data::Table& icon = makeup.child("icon");
    const char* const keys[] = {
        "hair",     "pupil",          "earring",        "headwear",
        "eyeliner", "eyeshadowSinge", "eyeshadowMulti", "eyeshadowMultiother",
        "blusher"};
    for (const char* key : keys)
        icon.child(key).child(1).set("format",
                                     std::string("images/makeup/icon/") + key + "/%d.png");

    // The bath cap and towel records are the spa's (data/ImagesSpa.cpp).

    G::background.set("makeup", "images/makeup/bg.png");
    if (G::noDress.empty()) G::noDress = "images/common/no_dress.png";
}

// After the face records, which share the `makeup` group.
const bool registered = addBuilder("images.makeup.station", 11, buildImagesMakeupStation);

}  // namespace

}  // namespace database
