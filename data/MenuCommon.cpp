// G::menu.common: one record per button of the in-scene menus.

#include "RecordMaker.h"
#include "core/Database.h"

namespace database {

namespace {

void buildMenu() {
    G::menu = data::Table("G::menu");
    data::Table& common = G::menu.child("common");
    const char* buttons[] = {"menu",      "close", "forward", "backward", "map",  "sound_on",
                             "sound_off", "reset", "camera",  "rateus",   "more", "home"};
    for (const char* key : buttons) {
        // home and more are the same pictures as the map's buttons of that name.
        const bool large = std::string(key) == "home" || std::string(key) == "more";
        addRecord(common, key, 0, 0, large ? 154 : 110, large ? 141 : 110,
                  std::string("menu/common/") + key + ".png");
    }
    // The way on from a station: the last tool of the spa and makeup benches and the
    // last item of the wardrobes' strips.
    addRecord(common, "nextScene", 0, 0, 100, 100, "menu/common/nextScene.png");
    // The show's own buttons: partner in and out, dress the partner, next stage.
    for (const char* key : {"manadd", "manback", "mandress", "showback"})
        addRecord(common, key, 0, 0, 110, 110, std::string("menu/common/") + key + ".png");
}

const bool registered = addBuilder("G::menu", 10, buildMenu);

}  // namespace

}  // namespace database
