// G::map: the map's buttons and art records.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/DevicePickers.h"

namespace database {

namespace {

void buildMap() {
    // Assigning a fresh table drops whatever G::map held, so this has to come before the first
    // record is added.
    G::map = data::Table("G::map");
    const double buttonY = G::iOSValue<double>(850, 1020, 910);
    addRecord(G::map, "home", 20, buttonY, 154, 141, "menu/common/home.png");
    addRecord(G::map, "more", 260, buttonY, 154, 141, "menu/common/more.png");

    // The art keeps its 768 width on the 640 wide iPhone canvas, so x is (640 - 768) / 2 = -64 to
    // centre it, with 64 points cut off at each side.
    data::Table& background = addRecord(G::map, "background", G::iOSValue<double>(-64, -64, 0), 0,
                                        768, 1024, "images/Map/background/1_ipad.png");
    background.set("native_x", 0).set("native_y", 0);
    background.set("path", background.path()).set("iconFormat", "");

    struct Light {
        double x, y, width, height, nativeX, nativeY;
    };
    // Places are given per device because no single shift from the native corner yields them: the
    // first light's native x of 338 less 64 is the 274 of the first class, but the iPad has 440.
    const Light lights[] = {
        {G::iOSValue<double>(274, 344, 440), G::iOSValue<double>(700, 620, 558), 202, 220, 338,
         638},
        {G::iOSValue<double>(91, 91, 155), G::iOSValue<double>(230, 120, 100), 39, 211, 155, 112},
        {G::iOSValue<double>(0, 20, 30), G::iOSValue<double>(260, 200, 160), 77, 173, 0, 152},
        {G::iOSValue<double>(389, 389, 463), G::iOSValue<double>(750, 680, 605), 106, 175, 453,
         635},
    };
    const std::string format = "images/map/light/%d.png";
    data::Table& light = G::map.child("light");
    int index = 1;
    for (const Light& l : lights) {
        // The index is both the record's key and the picture's number, so the third row becomes
        // light[3] with images/map/light/3.png; reordering the rows changes both.
        data::Table& record =
            addRecord(light, index, l.x, l.y, l.width, l.height, seriesPicture(format, index));
        record.set("native_x", l.nativeX).set("native_y", l.nativeY);
        record.set("format", format).set("iconFormat", "").set("path", record.path());
        ++index;
    }
}

const bool registered = addBuilder("G::map", 10, buildMap);

}  // namespace

}  // namespace database
