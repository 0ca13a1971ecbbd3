/*
 * Builds the girl's wardrobe table and derives from it her default outfit, the hair's layer and
 * the sparkle systems. When the module loads, loadGirl joins the fixed category rows with picture
 * and icon records from the data module; girl() then gives the other functions read access to that
 * table. Girl numbers count from 1 and become array indexes through girlIndex. Tags and z orders
 * are found by name, and an unknown name throws.
 */
#include "scenes/figure/Wardrobe.h"

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/Log.h"
#include "core/ModuleRegistry.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "kit/NumberedPath.h"
#include "scenes/figure/ModelBuilder.h"

namespace wardrobe {

namespace {

// The nine categories in bench order. The tags do not follow that order: shoes carry
// 18, headwear to bracelet 14 to 17.
const CategoryDesign kDesigns[] = {
    {"shortdress",
     "cloth1",
     11,
     {106, 106, 106, 106},
     25,
     {13, 1, 2, 15},
     {false, false, true, false},
     true},
    {"longdress",
     "cloth2",
     12,
     {108, 108, 108, 108},
     35,
     {29, 23, 23, 19},
     {true, true, false, true},
     true},
    {"capeon",
     "cloth3",
     13,
     {154, 154, 131, 131},
     16,
     {14, 2, 4, 7},
     {false, false, false, false},
     false},
    {"shoes",
     "cloth4",
     18,
     {107, 107, 107, 107},
     16,
     {16, 14, 5, 12},
     {true, true, true, true},
     false},
    {"headwear",
     "cloth5",
     14,
     {1130, 1130, 1130, 1130},
     16,
     {15, 6, 5, 10},
     {true, true, true, true},
     false},
    {"earring",
     "cloth6",
     15,
     {10003, 10003, 10003, 10003},
     16,
     {12, 6, 1, 7},
     {true, true, true, true},
     false},
    {"necklace",
     "cloth7",
     16,
     {130, 130, 130, 130},
     16,
     {6, 2, 4, 8},
     {true, true, true, true},
     false},
    {"bracelet",
     "cloth8",
     17,
     {130, 130, 130, 130},
     16,
     {10, 3, 6, 1},
     {false, false, false, false},
     false},
    {"handstuff",
     "cloth9",
     19,
     {199, 199, 199, 199},
     16,
     {15, 7, 16, 13},
     {true, true, true, true},
     false},
};

constexpr PerCharacter<int> kDefaultHair{1, 19, 23, 10};

PerCharacter<int> same(int z) {
    return {z, z, z, z};
}

// Turns a girl's number into an array index: 3 gives 2, while 0 or 5 is logged and gives 0, so
// callers can index without a check of their own.
int girlIndex(int characterId) {
    if (characterId >= 1 && characterId <= kCharacters) return characterId - 1;
    cclog("++++++[wardrobe] no girl %d: girl 1's defaults are used ++++++", characterId);
    return 0;
}

Wardrobe loadGirl() {
    const data::Table& dress = database::images["dress"];
    Wardrobe w;
    for (const CategoryDesign& d : kDesigns) {
        // The category points at its row in kDesigns, which has static lifetime and so outlives
        // the table. The first picture's record supplies both the place and the pattern for the
        // whole category.
        Category c{&d, data::recordOf(dress["clothes_layer"][d.dataKey][1]), "", ""};
        c.format = c.picture.format;
        c.iconFormat = dress["icon"][d.dataKey][1].text("format");
        w.benchOrderTable.push_back(c);
        // Tag and z order go in under the same key, so one name serves both tagOf and zOf.
        w.tag[d.tagKey] = d.tag;
        w.zorder[d.tagKey] = d.startZ;
    }
    w.tag["cloth13"] = kTagBody;
    w.tag["ClosedEye"] = kTagClosedEye;
    w.tag["Eyebrow"] = kTagEyebrow;
    w.tag["Hair"] = kTagHair;
    w.tag["capedown"] = kTagCapeDown;
    w.tag["flyIn"] = kTagFlyIn;
    // These values fix the layering: the cape's back piece (1) lies under the body (2) and the
    // eyebrow (3), and the closed eyes (101) lie just above the face, which is added at kMakeupZ
    // (100).
    w.zorder["cloth13"] = same(2);
    w.zorder["ClosedEye"] = same(101);
    w.zorder["Eyebrow"] = same(3);
    w.zorder["Hair"] = {80, 80, 135, 135};
    w.zorder["capedown"] = same(1);
    w.zorder["flyIn"] = same(9000);
    // The hair numbers that hairZ places behind the garments.
    w.hairlowTocape = {1, 4, 11, 14, 30, 33};
    w.music = "sfx/bgs/dressup.mp3";
    w.begin = "sfx/dress/1.mp3";
    w.carriage = "sfx/dress/carriage.mp3";
    w.landing = "sfx/spa/p6_powder on face 3.mp3";
    // The fourth cheer is 12: no cheer file is numbered 4 or 11.
    for (int n : {1, 2, 3, 12, 5, 6, 7, 8, 9, 10})
        w.randsound.push_back("sfx/common/" + std::to_string(n) + ".mp3");
    // Systems may share a particle file, as the two ears do, but each needs its own tag to be
    // found in the background layer.
    w.sparkles = {
        {"particles/strangle111.plist", 88890},           // item
        {"particles/add/strangle_earring.plist", 88893},  // left ear
        {"particles/add/strangle_earring.plist", 88894},  // right ear
        {"particles/dressParticle1.plist", 88891},        // cloth
        {"particles/strangle111.plist", 121213},          // first wrist
        {"particles/strangle111.plist", 121314},          // second wrist
    };
    w.pickEmitter =
        G::iOSValue2<std::string>("particles/dressblink.plist", "particles/dressblink-ipad.plist");
    w.ambientStars = "particles/starlight.plist";
    return w;
}

// Registers the loader at start-up; the data module is read only when the wardrobe is loaded.
const bool registered = shell::registerModule(kModule, [] { return loadGirl(); });

}  // namespace

int Wardrobe::tagOf(const std::string& name) const {
    return tag.at(name);
}

int Wardrobe::zOf(const std::string& name, int characterId) const {
    return zorder.at(name)[girlIndex(characterId)];
}

const Wardrobe& girl() {
    return shell::ModuleRegistry::instance().table<Wardrobe>(kModule);
}

int defaultHairNumber(int characterId) {
    return kDefaultHair[girlIndex(characterId)];
}

// Fills in the pictures of all four girls but the visibility of one. For girl 3 the index is 2:
// short dress 2 is visible and long dress 23 is hidden, though the record names both pictures.
DefaultOutfit configDefaultTable(int characterId) {
    const int girl = girlIndex(characterId);
    const Wardrobe& w = wardrobe::girl();
    const data::Table& dress = database::images["dress"];
    const std::string hairFormat = dress["hair"][1].text("format");
    DefaultOutfit outfit;
    for (int c = 0; c < kCharacters; ++c) {
        // The array counts girls from 0 and the data table from 1, hence c + 1.
        outfit.eyebrow[c] = dress["eyebrow"][c + 1].text("image");
        outfit.hairNum[c] = kDefaultHair[c];
        outfit.hair[c] = numberedPath(hairFormat, kDefaultHair[c]);
    }
    // The second limit keeps the loop inside the record's nine garments should the bench list be
    // longer.
    for (size_t n = 0; n < w.benchOrderTable.size() && n < outfit.garments.size(); ++n) {
        const Category& category = w.benchOrderTable[n];
        DefaultGarment& garment = outfit.garments[n];
        for (int c = 0; c < kCharacters; ++c)
            garment.picture[c] = numberedPath(category.format, category.design->defaultId[c]);
        garment.visible = category.design->defaultVisible[girl];
        // Only the short and long dress rows set keepsNumber; for the other categories the number
        // stays empty, so test it before reading.
        if (category.design->keepsNumber) garment.number = category.design->defaultId;
    }
    return outfit;
}

// The girl matters only while no hair is picked: girl 3 then gets 135. Picked hair 14 is in the
// list and gets 80; picked hair 19 is not and gets 155.
int hairZ(std::optional<int> pickedHair, int characterId) {
    const Wardrobe& w = girl();
    if (!pickedHair) return w.zOf("Hair", characterId);
    return model_builder::isValueInTable(*pickedHair, w.hairlowTocape) ? kZHairBehind : kZHairFront;
}

void setStrangleParticle(engine::Node* backgroundLayer) {
    if (!backgroundLayer) {
        cclog("++++++[wardrobe] no background layer for the sparkles ++++++");
        return;
    }
    // All the systems share this start, centred across the canvas and at its bottom edge or 120
    // above it, depending on the device.
    const engine::Vec2 start(G::canvasCenter.x, G::canvasOrigin.y + G::iOSValue(0, 120, 0));
    for (const Sparkle& s : girl().sparkles) {
        engine::ParticleSystem* system = engine::ParticleSystem::create(s.file);
        if (!system) continue;  // the missing file is logged; the station goes on
        system->setPosition(start);
        backgroundLayer->addChild(system, 1001, s.tag);
        // Stopped as soon as it is added, so that it does not sparkle at the start place before it
        // is needed.
        system->stopSystem();
    }
}

}  // namespace wardrobe
