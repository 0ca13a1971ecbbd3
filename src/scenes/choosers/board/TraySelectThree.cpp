// The three-girl tray chooser, variant "three" of `scene_select_character`: darkened
// girls behind, the girl in front greeting at once, one name plate button per girl
// grown while she is in front, and a press on it that leads at once to the spa.

#include <string>

#include "core/ModuleNames.h"
#include "scenes/choosers/board/TrayModule.h"

namespace {

using tray::PerDevice;
using V = engine::Vec2;

// The picture number comes from the id, two per girl, odd in front and even behind: id 1 takes
// 1.png and 2.png, id 3 takes 5.png and 6.png.
tray::TrayGirl girl(int id, const char* voice) {
    tray::TrayGirl g;
    g.id = id;
    g.picture = "images/home/home_model/" + std::to_string(2 * id - 1) + ".png";
    g.darkened = "images/home/home_model/" + std::to_string(2 * id) + ".png";
    g.plate = "images/home/name_brand/" + std::to_string(id) + ".png";
    g.voice = voice;
    return g;
}

tray::TrayPicture arrow(const char* image, int tag, V iphone4, V iphone5, V ipad) {
    tray::TrayPicture p;
    p.image = image;
    p.z = 21;
    p.tag = tag;
    p.at = PerDevice<V>{iphone4, iphone5, ipad};
    return p;
}

tray::TrayConfig makeConfig() {
    tray::TrayConfig c;
    c.numbers.items = 3;
    c.numbers.middleItem = 2;
    c.numbers.depthAtMiddle = 150;
    c.numbers.minScale = 0.8;
    c.numbers.maxScale = 0.9;
    c.numbers.translationOffset = -50;
    // One mark per girl, 150 apart; the limits below reach 30 past the outer marks.
    c.numbers.translationMarks = {-150, 0, 150};
    c.numbers.lowestTranslation = -180;
    c.numbers.highestTranslation = 180;
    c.numbers.dragScale = 0.085;
    // Tray order, left to right, is not id order: girl 2 stands left, girl 1 in the middle, girl 3
    // right.
    c.girls = {girl(2, "sfx/home/02_Hi, I am Dorith.mp3"),
               girl(1, "sfx/home/01_Hi, I am Velsa.mp3"),
               girl(3, "sfx/home/03_Hi,I am pemmalora.mp3")};
    c.itemSize = {666, 966};
    c.itemHeightShare = 0.5;

    // These girls have no third, darker picture, so darkItem stays empty; an entry there would
    // call for an empty path.
    c.behind = tray::BehindLook::Darkened;
    // Greeting also writes G::characterId, which the next scene reads because girlFromTrayMark
    // stays false.
    c.greetsWhileBrowsing = true;

    c.plate = tray::PlateKind::ButtonPerGirl;
    c.platePlace = PerDevice<V>{V(250, 450), V(250, 500), V(315, 450)};
    // Plates start at no size, and the one of the girl in front grows.
    c.plateLayoutScale = 0;
    c.plateMemoryCarriesOver = true;

    // The delay stays 0, so the scene changes as soon as the press bounce ends.
    c.choice.target = module_names::kSceneSpa;
    c.choice.preloadList = "spa";
    c.choice.adType = "";

    c.background = PerDevice<std::string>{"images/home/background/1_iphone4.png",
                                          "images/home/background/1_iphone5.png",
                                          "images/home/background/1_ipad.png"};
    c.stage = PerDevice<std::string>{"images/charactors/background/1_iphone4.png",
                                     "images/charactors/background/1_iphone5.png",
                                     "images/charactors/background/1_ipad.png"};
    tray::TrayPicture light;
    light.image = "images/charactors/1.png";
    light.at = PerDevice<V>{V(28, -333), V(28, -333), V(92, -333)};
    c.light = light;
    c.lightSize = {646, 1596};
    // This root is not kept for the run, so these places are bottom-left corners, not centres.
    c.rootPictures = {
        arrow("images/home/home_model/Arrow/1.png", 24, V(100, 430), V(100, 480), V(165, 430)),
        arrow("images/home/home_model/Arrow/2.png", 25, V(460, 430), V(460, 480), V(525, 430))};

    c.music = "sfx/bgs/bg01.mp3";
    c.trayLayerTag = 20;
    return c;
}

// Must stand above the registration, which takes its address during static initialization; the run
// is looked up by that address, so a copy would get a tray of its own.
const tray::TrayConfig kConfig = makeConfig();

const bool registered = [] {
    shell::ModuleOptions three;
    three.variant = "three";
    return tray::registerTrayModule(kConfig, module_names::kSceneSelectCharacter, three);
}();

}  // namespace
