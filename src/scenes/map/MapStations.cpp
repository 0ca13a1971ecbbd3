/*
 * Turns a fixed table of station specs into the records the map works with, and answers which
 * scene follows a station and with what arguments. loadStations picks the device's value from each
 * triple, joins it with the brand's data record and replaces one shared list, which stations()
 * hands out by reference. Until the first load that list is empty. nextSceneModule and
 * nextSceneArgs do not use the list: they work from a NextScene value and, for the arguments, from
 * the layers held in G when they are called.
 */
#include "scenes/map/MapStations.h"

#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/ModuleNames.h"

namespace scene_map {

namespace {

// Per-device values, written (iphone4, iphone5, ipad).
struct Triple {
    double iphone4, iphone5, ipad;
    double pick() const { return G::iOSValue(iphone4, iphone5, ipad); }
};

struct StationSpec {
    const char* brandKey;
    int brandTag;
    int brandZ;
    Triple scale;
    Triple offsetX, offsetY;
    double brandDrop;
    const char* sound;
    const char* preloadList;
    CarriedRule rule;
    std::optional<int> stage;
    bool crossFade;
    NextScene next;
};

constexpr Triple kScaleInMap{1.0, 0.9, 0.9};
constexpr Triple kZero{0, 0, 0};
// Brand tags run from 11 to 19, so touch areas get 31 to 39 and the two groups cannot meet among
// the map's children. A new brand tag must keep them apart.
constexpr int kTouchAreaTagOffset = 20;

// The order here becomes the order of stations(). The three shows share one preload list and one
// next scene, and differ on arrival only by the stage number that the touch writes to G::sceneId.
// Brand tags must be unique, since a touched station finds its brand by tag.
const StationSpec kStations[] = {
    {"spa",
     17,
     12,
     kScaleInMap,
     {0, -30, -20},
     kZero,
     0,
     "sfx/map/spa.mp3",
     "spa",
     CarriedRule::None,
     std::nullopt,
     true,
     NextScene::Spa},
    {"makeup",
     14,
     12,
     kScaleInMap,
     kZero,
     {0, 0, 30},
     0,
     "sfx/map/makeup.mp3",
     "makeup",
     CarriedRule::Detach,
     std::nullopt,
     true,
     NextScene::Makeup},
    {"dressup", 15, 12, kScaleInMap, kZero, kZero, 0, "sfx/map/dressup.mp3", "dress",
     CarriedRule::Detach, std::nullopt, true, NextScene::Dress},
    {"scene1",
     11,
     12,
     kScaleInMap,
     kZero,
     {0, 0, 40},
     0,
     "sfx/map/s1.mp3",
     "show",
     CarriedRule::Attach,
     1,
     true,
     NextScene::Show},
    {"scene2",
     12,
     12,
     {1.0, 1.0, 0.9},
     {0, 40, 0},
     {0, 0, -20},
     0,
     "sfx/map/s2.mp3",
     "show",
     CarriedRule::Attach,
     2,
     true,
     NextScene::Show},
    {"scene3",
     19,
     12,
     {1.0, 1.0, 1.0},
     kZero,
     {0, 60, 90},
     5,
     "sfx/map/s3.mp3",
     "show",
     CarriedRule::Attach,
     3,
     false,
     NextScene::Show},
    {"man",
     13,
     13,
     kScaleInMap,
     {0, 0, -30},
     {0, 0, -100},
     0,
     "sfx/map/man.mp3",
     "characters",
     CarriedRule::Attach,
     std::nullopt,
     false,
     NextScene::Partner},
};

// A static inside the function is built on first use, so the list exists even if it is asked for
// while other globals are still being set up.
std::vector<Station>& table() {
    static std::vector<Station> all;
    return all;
}

}  // namespace

double scaleInMap() {
    return kScaleInMap.pick();
}

// Builds the new list aside and moves it in at the end, so a failure part way leaves the old one
// whole. A reload replaces the elements, so pointers or references to single stations must not be
// kept across it.
void loadStations() {
    const data::Table& brands = database::images["map"]["brand"];
    std::vector<Station> built;
    for (const StationSpec& spec : kStations) {
        const data::Table& record = brands[spec.brandKey];
        const data::ImageRecord picture = data::recordOf(record);
        Station station;
        station.brandKey = spec.brandKey;
        station.brandTag = spec.brandTag;
        station.touchAreaTag = spec.brandTag + kTouchAreaTagOffset;
        station.brandZ = spec.brandZ;
        station.brandScale = spec.scale.pick();
        station.offset = {spec.offsetX.pick(), spec.offsetY.pick()};
        // Needs the offset set just above. For scene3 on an iPad it adds (0, 90) to the record's
        // place.
        station.place = database::coordinateInMap(record) + station.offset;
        station.brandDrop = spec.brandDrop;
        station.areaSize = {picture.width, picture.height};
        station.brandImage = picture.image;
        station.sound = spec.sound;
        station.preloadList = spec.preloadList;
        station.rule = spec.rule;
        station.stage = spec.stage;
        station.crossFade = spec.crossFade;
        station.next = spec.next;
        built.push_back(std::move(station));
    }
    table() = std::move(built);
}

const std::vector<Station>& stations() {
    return table();
}

std::string nextSceneModule(NextScene next) {
    switch (next) {
        case NextScene::Spa:
            return module_names::kSceneSpa;
        case NextScene::Makeup:
            return module_names::kSceneMakeup;
        case NextScene::Dress:
            return module_names::kSceneDress;
        case NextScene::Show:
            return module_names::kSceneShow;
        case NextScene::Partner:
            // Partner leaves the switch for the return below, which also gives any value outside
            // the enum a module. With no default label, compilers can warn when a new scene is not
            // handled here.
            break;
    }
    return module_names::kSceneCharacters8;
}

shell::SceneArgs nextSceneArgs(NextScene next, std::optional<int> characterId) {
    shell::SceneArgs args;
    if (next == NextScene::Partner) return args;  // the partner choice takes no arguments
    args.characterId = characterId;
    // Either pointer is null when no such layer is carried, and the flags below are derived from
    // that.
    engine::Node* makeup = G::MakeupLayer.get();
    engine::Node* model = G::Model.get();
    switch (next) {
        case NextScene::Spa:
            args.fromMap = false;
            break;
        case NextScene::Makeup:
            args.layerMakeup = makeup;
            // Here fromMap tells whether a makeup layer comes along, not merely that the player
            // left from the map.
            args.fromMap = makeup != nullptr;
            break;
        case NextScene::Dress:
            args.layerMakeup = makeup;
            args.layerModel = model;
            // The two flags follow different layers: a carried makeup layer sets fromMakeup, a
            // carried model sets fromMap, and both can be true at once.
            args.fromMakeup = makeup != nullptr;
            args.fromMap = model != nullptr;
            break;
        case NextScene::Show:
            // The show is told only that a model exists. The layer itself is not put into the
            // arguments.
            args.fromMap = model != nullptr;
            break;
        case NextScene::Partner:
            break;
    }
    return args;
}

}  // namespace scene_map
