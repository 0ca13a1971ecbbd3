// images.selection: the character choice's window pieces, portraits and name plates,
// and the wheel chooser's riding girls.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/DevicePickers.h"

namespace database {

namespace {

void buildImagesSelection() {
    data::Table& selection = images.child("selection");

    // The first window's corner; the chooser adds each window's own offsets.
    const double wx = G::iOSValue(0, 0, 64);
    const double wy = G::iOSValue(470, 560, 480);
    data::Table& window = selection.child("window");
    addRecord(window, 1, wx, wy, 270, 380, "images/selection/window/1.png");  // frame
    addRecord(window, 6, wx + 140, wy + 20, 120, 300, "images/selection/window/closeR.png");
    addRecord(window, 7, wx + 15, wy + 20, 120, 300, "images/selection/window/closeL.png");
    addRecord(window, 8, wx + 10, wy + 10, 250, 360, "images/selection/window/2.png");  // back

    // Records 1 to 4 share one place: the chooser offsets each window from record 1.
    auto series = [&](const char* group, const std::string& format, double x, double y, double w,
                      double h) {
        data::Table& records = selection.child(group);
        for (int k = 1; k <= 4; ++k) {
            addRecord(records, k, x, y, w, h, seriesPicture(format, k)).set("format", format);
        }
    };
    series("small", "images/selection/small/%d.png", wx + 60, wy + 100, 150, 150);
    series("big", "images/selection/big/%d.png", G::iOSValue(120, 120, 184),
           G::iOSValue(200, 260, 220), 400, 500);
    series("brand", "images/selection/brand/%d.png", wx + 40, wy - 40, 200, 60);
    // The girls who ride the wheel chooser's Ferris wheel; it places them itself.
    series("characters", "images/selection/characters/wheel/%d.png", 0, 0, 201, 200);

    addRecord(selection, "background", 0, 0, G::iOSValue(640, 640, 768),
              G::iOSValue(960, 1136, 1024),
              G::iOSValue<std::string>("images/selection/background/2_iphone4.png",
                                       "images/selection/background/2_iphone5.png",
                                       "images/selection/background/2_ipad.png"));

    // The spotlight choosers' stage floor, a place without a picture of its own (so the
    // choice's preload list, every picture of this table, stays as it was); the
    // choosers place their own stage pictures from it.
    selection.child("others")
        .child(3)
        .set("x", G::iOSValue(0, 140, 264))
        .set("y", G::iOSValue(200, 150, 150))
        .set("width", 640)
        .set("height", 240);
}

const bool registered = addBuilder("images.selection", 10, buildImagesSelection);

}  // namespace

}  // namespace database
