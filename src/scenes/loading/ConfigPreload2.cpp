// The earlier preload module: the same lists with the differences below, its
// pictures gathered from the game-wide layout tables rather than from `images`.
// Nothing loads it; it takes the place of the live module when it is loaded.

#include <algorithm>

#include "core/ConfigPreload.h"
#include "core/Database.h"
#include "core/ModuleRegistry.h"
#include "core/TablePictures.h"

namespace {

void drop(std::vector<std::string>& paths, const std::vector<std::string>& gone) {
    paths.erase(std::remove_if(paths.begin(), paths.end(),
                               [&](const std::string& path) {
                                   return std::find(gone.begin(), gone.end(), path) != gone.end();
                               }),
                paths.end());
}

// The spa, makeup and dress layout tables this module names do not exist in this
// game: gathering from them logs and gives no pictures.
std::vector<std::string> missingTable() {
    return G::getTablePictures(data::Value());
}

shell::PreloadTable load() {
    config_preload::PathLists lists = config_preload::writtenLists();
    lists.erase("selection");

    drop(lists["global"].images,
         {"menu/common/mandress.png", "menu/common/partner.png", "menu/rateus/OMU/bg.png",
          "menu/rateus/OMU/close.png", "menu/rateus/OMU/rate.png"});
    lists["global"].images.insert(lists["global"].images.end(),
                                  {"menu/common/partner_on.png", "menu/common/partner_off.png",
                                   "menu/common/partner_dress.png"});

    drop(lists["map"].sounds, {"sfx/map/show.mp3"});

    lists["characters"].images = {"images/selection/background/1_ipad.png",
                                  "images/selection/background/1_iphone4.png",
                                  "images/selection/background/1_iphone5.png"};
    lists["characters"].sounds = {"sfx/character/1.mp3", "sfx/character/c1.mp3",
                                  "sfx/character/c2.mp3", "sfx/character/c3.mp3",
                                  "sfx/character/c4.mp3"};

    lists["show"].musics = {"sfx/bgs/2.mp3", "sfx/bgs/3.mp3", "sfx/bgs/4.mp3"};
    lists["ladybro"].images = {"images/background/3_ipad.png", "images/background/3_iphone4.png",
                               "images/background/3_iphone5.png"};

    lists["home"].images = G::getTablePictures(G::home);
    lists["map"].images = G::getTablePictures(G::map);
    lists["spa"].images = missingTable();
    // The earlier makeup tables exist only when their form of database_makeup is loaded.
    lists["makeup"].images = G::makeup.empty() ? missingTable() : G::getTablePictures(G::makeup);
    lists["dress"].images = missingTable();
    lists["show"].images = G::getTablePictures(G::background);
    return config_preload::toTable(lists);
}

const bool registered = shell::registerModule(
    shell::kPreloadListsModule, [] { return std::any(load()); }, {config_preload::kVariant2, 0});

}  // namespace
