#pragma once
// The dressing station's look: every place, picture, tag, z order, time and sound that
// the one live station reads, worked out for the device class in force. The girl's
// carriage is the live entry (`dressLook()`); a later wardrobe is a copy of it with its
// differences set.

#include <string>

#include "engine/Geometry.h"

namespace scene_dress {

struct DressLook {
    // The root layer's pieces.
    std::string benchBar = "images/dress/dress/downbar.png";
    std::string sidebarBar = "images/dress/dress/sidebg.png";
    std::string showBenchButton = "images/dress/dress/30.png";
    engine::Vec2 benchBarAt, sidebarBarAt, showBenchButtonAt;
    double showBenchButtonScale = 1;
    double showBenchButtonInterval = 0.5;
    int benchBarTag = 5, sidebarBarTag = 6, showBenchButtonTag = 8;
    int menuPriority = 20, stripPriority = 30, sidebarPriority = 50, showBenchPriority = 1;
    int menuZ = 1000, stripZ = 1001, sidebarZ = 1002, emitterZ = 100, backgroundZ = -1000;

    // The girl.
    int modelTag = 777, modelZ = 1000;
    engine::Vec2 modelOffset;  // from the canvas centre
    double modelScale = 1;

    // The carriage: the category strip, its wheels and the horse.
    double stripHeight = 236;
    double stripYOffset = 0;  // added to the canvas origin y + half the strip height
    int wheelContainerTag = 121314, wheelZ = 1004;
    engine::Vec2 wheelOffset{-70, -50};
    int wheelCount = 10, wheelNextTag = 11, nextTag = 10;
    std::string horseFile = "images/animation/horse/house.ExportJson";
    std::string horseTexture = "images/animation/horse/house0.png";
    std::string horseSheet = "images/animation/horse/house0.plist";
    std::string horseArmature = "house";
    int horseTag = 11111, horseZ = 1004;
    engine::Vec2 horseAt;
    double horseScale = 1.5;

    // The item sidebar.
    engine::Size sidebarView;
    double sidebarCenterX = -8, sidebarGap = 57;
    engine::Vec2 sidebarAt;
    std::string itemBackground = "images/dress/bg/%d.png";
    int noDressTag = 7;

    // Slides.
    double slideSeconds = 0.2;
    double benchBarDrop = 0, stripDrop = 0;  // d1, d2 of the bench slide

    // Entry.
    std::string stars = "particles/starlight.plist";
    int starsTag = 52005201, starsZ = 1;
    engine::Vec2 starsOffset;  // x from the visible centre; y absolute
    double starsScale = 0.7;
    double bannerDelay = 2, touchesOffFor = 1.7, carriageSoundAt = 0.2;
    double driveInDelay = 1, driveInSeconds = 3, wheelTurn = -480;
    std::string clickSound = "sfx/common/bottom icon click.mp3";

    // Picks.
    double pickSettles = 0.5;  // the swap and the sidebar's release
    double clothSparkleStop = 2, emitterStop = 2;
    double sidebarScanDelay = 0.1, sidebarScanSeconds = 0.3;
    std::string capeDown = "images/dress/clothes_layer/capedown/%d.png";

    // The reset's question.
    std::string resetTitle = "Reset";
    std::string resetMessage = "Are you sure you want to reset and start over?";
    double answerDelay = 0.2;
};

// The girl's carriage for the device class in force.
DressLook dressLook();

}  // namespace scene_dress
