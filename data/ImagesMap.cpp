// images.map: the station brands of the map, placed on the 768x1024 map picture.

#include "RecordMaker.h"
#include "core/Database.h"

namespace database {

namespace {

// Each station passes through one record twice: its native corner is stored first, then the place
// worked out from that corner is written beside it.
void buildImagesMap() {
    data::Table& brand = images.child("map").child("brand");
    struct Station {
        const char* key;
        double nativeX, nativeY, width, height;
    };
    const Station stations[] = {
        {"spa", 90, 620, 200, 110},      {"makeup", 470, 640, 200, 110},
        {"dressup", 280, 430, 200, 110}, {"scene1", 60, 250, 180, 100},
        {"scene2", 300, 180, 180, 100},  {"scene3", 520, 300, 180, 100},
        {"man", 560, 480, 180, 100},
    };
    for (const Station& s : stations) {
        data::Table& record = brand.child(s.key);
        record.set("native_x", s.nativeX).set("native_y", s.nativeY);
        // The native corner must be set before this call, as it is all the record holds for
        // coordinateInMap to work from.
        const engine::Vec2 place = coordinateInMap(record);
        // The key is the same, so this completes the record begun above and leaves its native
        // corner in place.
        addRecord(brand, s.key, place.x, place.y, s.width, s.height,
                  std::string("images/map/brand/") + s.key + ".png");
    }
}

const bool registered = addBuilder("images.map", 10, buildImagesMap);

}  // namespace

}  // namespace database
