// The preload lists of the live module: written-out paths, and pictures gathered from
// the image tables of the data module.

#include "core/ConfigPreload.h"

#include "core/Database.h"
#include "core/ModuleRegistry.h"
#include "core/TablePictures.h"

namespace config_preload {

namespace {

// "prefix1.mp3" … "prefixN.mp3".
std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> paths;
    // Both ends count: 2 to 9 gives eight paths, 2.mp3 through 9.mp3, with no zero padding. A
    // start above the end gives an empty list.
    for (int i = from; i <= to; ++i) paths.push_back(prefix + std::to_string(i) + ".mp3");
    return paths;
}

std::vector<std::string> joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
    // The first list is this function's own copy, so growing it leaves the caller's untouched.
    // Order is kept and duplicates stay in.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The pictures of a sub-table of `images`; a missing one gives none and a log line.
std::vector<std::string> imagesOf(const char* name) {
    const data::Value* table = database::images.find(name);
    return G::getTablePictures(table ? *table : data::Value());
}

// Built during static initialisation, so writtenLists() must not be called from another file's
// static initialiser, which might run before this list exists.
const std::vector<std::string> kBackgroundMusic = {"sfx/bgs/1.mp3"};

}  // namespace

// Gives only what can be written down without the image tables. Apart from "global", the lists
// leave here without images, and load() adds those that come from the tables.
PathLists writtenLists() {
    PathLists lists;
    lists["global"].images = {
        "menu/other/dot-large.png", "menu/other/dot-medium.png", "menu/other/dot-small.png",
        "menu/common/arrow.png",    "menu/common/backward.png",  "menu/common/camera.png",
        "menu/common/close.png",    "menu/common/forward.png",   "menu/common/home.png",
        "menu/common/mandress.png", "menu/common/map.png",       "menu/common/menu.png",
        "menu/common/more.png",     "menu/common/partner.png",   "menu/common/rateus.png",
        "menu/common/reset.png",    "menu/common/showback.png",  "menu/common/sound_off.png",
        "menu/common/sound_on.png", "menu/rateus/OMU/bg.png",    "menu/rateus/OMU/close.png",
        "menu/rateus/OMU/rate.png",
    };
    // Eleven numbered sounds come first, then the nine named ones, twenty in all.
    lists["global"].sounds =
        joined(numbered("sfx/common/", 1, 11), {
                                                   "sfx/common/arrow.mp3",
                                                   "sfx/common/bottom icon click.mp3",
                                                   "sfx/common/camera.mp3",
                                                   "sfx/common/menu toggle.mp3",
                                                   "sfx/common/menu-item-click.mp3",
                                                   "sfx/common/right side icon click.mp3",
                                                   "sfx/common/share close.mp3",
                                                   "sfx/common/swipe left.mp3",
                                                   "sfx/common/swipe right.mp3",
                                               });

    lists["home"].sounds = {"sfx/home/1.mp3"};
    lists["home"].musics = kBackgroundMusic;

    lists["characters"].sounds = {"sfx/charactor/1.mp3", "sfx/charactor/c1.mp3",
                                  "sfx/charactor/c2.mp3", "sfx/charactor/c3.mp3",
                                  "sfx/charactor/c4.mp3"};
    lists["characters"].musics = kBackgroundMusic;

    lists["selection"].sounds = {"sfx/baby/1.mp3", "sfx/baby/b1.mp3", "sfx/baby/b2.mp3",
                                 "sfx/baby/b3.mp3", "sfx/baby/b4.mp3"};
    lists["selection"].musics = kBackgroundMusic;

    lists["map"].sounds = {"sfx/map/1.mp3",       "sfx/map/spa.mp3",  "sfx/map/makeup.mp3",
                           "sfx/map/dressup.mp3", "sfx/map/show.mp3", "sfx/map/s1.mp3",
                           "sfx/map/s2.mp3",      "sfx/map/s3.mp3",   "sfx/map/man.mp3"};
    lists["map"].musics = kBackgroundMusic;

    // The eighteen named sounds are followed by 2 to 9 and then 11, 27 in all. The numbers 1 and
    // 10 are left out, which is why 11 is joined on separately instead of widening the range.
    lists["spa"].sounds = joined(
        {
            "sfx/spa/p1_bubble on face.mp3",
            "sfx/spa/p1_p2_p4_shower.mp3",
            "sfx/spa/p1_sponge select.mp3",
            "sfx/spa/p2_facial scrub on face.mp3",
            "sfx/spa/p2_scrub select.mp3",
            "sfx/spa/p3_forcep sound on eyebrow.mp3",
            "sfx/spa/p3_forcept select.mp3",
            "sfx/spa/p3_pimple tool select.mp3",
            "sfx/spa/p3_steam face.mp3",
            "sfx/spa/p3_steam machine select.mp3",
            "sfx/spa/p4_cucumber eye mask on & off eyes.mp3",
            "sfx/spa/p4_facial mask on face.mp3",
            "sfx/spa/p4_facial mask tool select.mp3",
            "sfx/spa/p5_sun oil on face.mp3",
            "sfx/spa/p6_powder on face 3.mp3",
            "sfx/spa/p6_powder on face 4.mp3",
            "sfx/spa/p6_powder sponge select.mp3",
            "sfx/spa/p6_powder tool select.mp3",
        },
        joined(numbered("sfx/spa/", 2, 9), {"sfx/spa/11.mp3"}));
    lists["spa"].musics = kBackgroundMusic;

    lists["makeup"].sounds = {"sfx/makeup/1.mp3", "sfx/makeup/2.mp3", "sfx/makeup/3.mp3",
                              "sfx/makeup/p1_makeup tool select.mp3"};
    lists["makeup"].musics = kBackgroundMusic;

    lists["dress"].sounds = {"sfx/dress/1.mp3"};
    lists["dress"].musics = kBackgroundMusic;

    lists["show"].sounds = {"sfx/show/1.mp3"};
    lists["show"].musics = {"sfx/bgs/1.mp3", "sfx/bgs/2.mp3", "sfx/bgs/3.mp3"};

    lists["ladybro"].sounds = numbered("sfx/man/", 1, 10);
    lists["ladybro"].musics = {"sfx/bgs/2.mp3"};
    return lists;
}

// Keeps each list's name and copies its paths, so the result doesn't depend on the lists passed
// in.
shell::PreloadTable toTable(const PathLists& lists) {
    shell::PreloadTable table;
    // The braces fill the shell's entry by position, so images, sounds and musics must stay in the
    // order in which it takes them.
    for (const auto& [name, paths] : lists)
        table.lists[name] = {paths.images, paths.sounds, paths.musics};
    return table;
}

namespace {

// Built once, when the module loads.
shell::PreloadTable load() {
    // The data module must have filled database::images before this point, since the pictures are
    // read from it once and later changes to the tables don't reach the lists. Each assignment
    // below replaces the images of its list, so a picture written out for "home" in writtenLists()
    // would be lost here. "global" keeps its written pictures, and "ladybro" gets none.
    PathLists lists = writtenLists();
    lists["home"].images = imagesOf("home");
    // The characters and selection screens both preload the pictures of the "selection" sub-table.
    lists["characters"].images = imagesOf("selection");
    lists["selection"].images = imagesOf("selection");
    lists["map"].images = imagesOf("map");
    lists["spa"].images = imagesOf("spa");
    lists["makeup"].images = imagesOf("makeup");
    lists["dress"].images = imagesOf("dress");
    // The name differs here: the show's pictures come from the "background" sub-table.
    lists["show"].images = imagesOf("background");
    return toTable(lists);
}

// Registration passes a function, not a finished table, because the image tables are still
// unfilled during static initialisation. The std::any holds a shell::PreloadTable, and a reader
// has to cast to exactly that type, not to PathLists.
const bool registered =
    shell::registerModule(shell::kPreloadListsModule, [] { return std::any(load()); });

}  // namespace

}  // namespace config_preload
