#pragma once
// A fresh game started as one device, with the generated resources, and the map scene
// running. The loading scene and the stations' scene modules are replaced by recorders
// (variants selected in the module registry), so a test reads what the map hands to
// the loading scene and what the next scene is made with.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../common/SceneRecorders.h"
#include "core/Canvas.h"
#include "core/GameState.h"
#include "core/LoadResources.h"
#include "core/ModuleRegistry.h"
#include "core/SceneModule.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "layers/LayerServices.h"
#include "native/AdsPopupManager.h"
#include "native/NativeHost.h"
#include "native/Utils.h"
#include "scenes/map/MapLayer.h"
#include "scenes/map/MapStations.h"
#include "shell/Startup.h"

namespace map_test {

struct Device {
    const char* name;
    engine::OsKind os;
    engine::IosTarget target;
    engine::Size frame;
};

// A failing case names itself in the test output.
inline void PrintTo(const Device& c, std::ostream* out) {
    *out << c.name;
}

inline const Device kIphone4{"iphone4", engine::OsKind::Ios, engine::IosTarget::Iphone, {640, 960}};
inline const Device kIphone5{
    "iphone5", engine::OsKind::Ios, engine::IosTarget::Iphone, {640, 1136}};
inline const Device kIpad{"ipad", engine::OsKind::Ios, engine::IosTarget::Ipad, {1536, 2048}};
inline const Device kAndroid{
    "android", engine::OsKind::Android, engine::IosTarget::Iphone, {1080, 1920}};

// What the map handed to the loading scene, and the next scenes made.
using LoadingCall = recording::LoadingCall;
using MadeScene = recording::MadeScene;

struct Recorders {
    std::vector<LoadingCall> loadings;
    std::vector<MadeScene> scenes;
    std::vector<std::pair<engine::Node*, engine::Node*>> modelBuilderCalls;
    // When set, the recording model builder puts the makeup layer on the model.
    bool builderAttaches = true;
};
Recorders& recorders();

inline constexpr const char* kRecordVariant = "map-test:record";
inline constexpr const char* kAbsentVariant = "map-test:absent";

class MapTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the game as the device with the recorders selected (the real loading
    // scene when recordLoading is false, and the modules named in `absent` missing);
    // runs no map yet.
    // The modules named in `live` keep their live entries.
    void startAs(const Device& device, bool recordLoading = true,
                 const std::vector<std::string>& absent = {},
                 const std::vector<std::string>& live = {});
    // Makes the map scene (through its module, as the loading scene does) and runs it,
    // stepping once so that it has entered.
    scene_map::MapLayer* runMap(const shell::SceneArgs& args = {});
    scene_map::MapLayer* map() const;

    void step(int n = 1);
    // Steps until `seconds` of game time have passed since now.
    void advance(double seconds);
    void tap(const engine::Vec2& world);
    void press(const engine::Vec2& world);
    void release(const engine::Vec2& world);
    // The world centre of the map layer's child with the tag.
    engine::Vec2 worldCentreOf(int tag) const;
    // The station's touch area centre, in the world.
    engine::Vec2 stationPoint(const std::string& brandKey) const;
    const scene_map::Station& station(const std::string& brandKey) const;

    std::vector<std::string> logLines();
    bool logged(const std::string& line);
    int countLogged(const std::string& line);
    bool loggedContaining(const std::string& part);
    void clearLog();
    // The effects played since the last clear of the audio calls.
    std::vector<std::string> effectsPlayed() const;

  private:
    std::mutex logMutex_;
    std::vector<std::string> log_;
};

}  // namespace map_test
