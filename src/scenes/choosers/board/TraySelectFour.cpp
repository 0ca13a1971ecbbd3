// The four-girl tray chooser, variant "four" of `scene_select_character`: darkened girls
// behind with the one two places on shown dark, nothing spoken while browsing, a plain
// name plate that the tray's own touches test by hand and hide while dragging, and a
// release on it that speaks the girl and, 0.5 s later, chooses her and leads to the map.
// Its root layer, with the arrows and the plate, is built when the module loads and
// kept for the run.

#include <string>

#include "core/ModuleNames.h"
#include "scenes/choosers/board/TrayModule.h"

namespace {

using tray::PerDevice;
using V = engine::Vec2;

tray::TrayGirl girl(int id) {
    const std::string n = std::to_string(id);
    tray::TrayGirl g;
    g.id = id;
    g.picture = "images/charactors/" + n + "/3.png";
    g.darkened = "images/charactors/" + n + "/2.png";
    g.dark = "images/charactors/" + n + "/1.png";
    g.plate = "images/charactors/brand/" + n + ".png";
    g.voice = "sfx/home/c" + n + ".mp3";
    return g;
}

tray::TrayPicture picture(const char* image, int z, V iphone4, V iphone5, V ipad) {
    tray::TrayPicture p;
    p.image = image;
    p.z = z;
    p.tag = 0;
    p.at = PerDevice<V>{iphone4, iphone5, ipad};
    return p;
}

tray::TrayConfig makeConfig() {
    tray::TrayConfig c;
    c.numbers.items = 4;
    c.numbers.middleItem = 1;
    c.numbers.depthAtMiddle = 150;
    c.numbers.minScale = 0.9;
    c.numbers.maxScale = 1.0;
    c.numbers.translationOffset = -50;
    c.numbers.translationMarks = {-450, -300, -150, 0};
    c.numbers.lowestTranslation = -480;
    c.numbers.highestTranslation = 30;
    c.numbers.dragScale = 0.085 * 1.5;
    c.girls = {girl(1), girl(2), girl(3), girl(4)};
    c.itemSize = {582, 870};
    c.itemHeightShare = 0.5;

    c.behind = tray::BehindLook::Darkened;
    c.darkItem = {3, 4, 1, 2};
    c.greetsWhileBrowsing = false;

    c.plate = tray::PlateKind::HandTested;
    c.platePlace = PerDevice<V>{V(313, 476), V(313, 476), V(377, 476)};
    c.firstPlate = "images/charactors/brand/1.png";
    c.plateRectangle = {197, 71};

    c.choice.target = module_names::kSceneMap;
    c.choice.preloadList = "ladybro";
    c.choice.adType = "";
    c.choice.delay = 0.5;
    c.choice.girlFromTrayMark = true;
    c.choice.fromHome = true;

    c.background = PerDevice<std::string>{"images/charactors/other/iphone4.png",
                                          "images/charactors/other/iphone5.png",
                                          "images/charactors/other/ipad.png"};
    c.rootPictures = {
        picture("images/charactors/other/1.png", 32, V(106, 476), V(106, 476), V(170, 476)),
        picture("images/charactors/other/2.png", 33, V(535, 476), V(535, 476), V(599, 476))};
    c.decorations = {
        picture("images/charactors/other/8.png", 1, V(-27, 345), V(-27, 388), V(37, 345)),
        picture("images/charactors/other/12.png", 1, V(-127, -225), V(-127, -225), V(-63, -225))};

    c.music = "sfx/bgs/2.mp3";
    c.hideBannerOnEnter = true;
    c.showBannerOnExit = true;
    c.trayLayerShift = {45, -40};
    c.trayLayerTag = 0;
    c.trayTakesTouchesItself = true;
    c.logsEveryTouch = true;
    c.rootKeptForRun = true;
    return c;
}

const tray::TrayConfig kConfig = makeConfig();

const bool registered = [] {
    shell::ModuleOptions four;
    four.variant = "four";
    return tray::registerTrayModule(kConfig, module_names::kSceneSelectCharacter, four);
}();

}  // namespace
