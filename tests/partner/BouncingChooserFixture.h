#pragma once
// The whole game started afresh as one device with the bouncing-model partner chooser
// running. The loading scene and the two wardrobes are replaced by recorders, so a test
// reads what a choice hands on and when.

#include <ostream>
#include <string>
#include <vector>

#include "../common/SceneRecorders.h"
#include "../home/GameFixture.h"
#include "core/ModuleRegistry.h"
#include "engine/Node.h"
#include "layers/Layer.h"
#include "shell/SceneLoading.h"

namespace bouncing_test {

using home_test::Device;
using home_test::Triple;

inline constexpr const char* kRecordVariant = "bouncing-test:record";

struct Recorders {
    std::vector<recording::LoadingCall> loadings;
    std::vector<recording::MadeScene> scenes;
};
Recorders& recorders();

inline void selectRecorders() {
    shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
    modules.select(scene_loading::kModule, kRecordVariant);
    for (const char* name : {"scene_dress_woman", "scene_dress_man"})
        modules.select(name, kRecordVariant);
}

inline int tapAreaTag(int n) {
    return 3300 + n;
}
inline int modelTag(int n) {
    return 1000 + n;
}
inline constexpr int kSparkleTag = 5000;
inline constexpr int kBackgroundTag = 3200;
inline std::string voice(int n) {
    return "playEffect sfx/baby/b" + std::to_string(n) + ".mp3";
}

class BouncingChooserTest : public home_test::GameTest {
  protected:
    void TearDown() override {
        home_test::GameTest::TearDown();
        shell::ModuleRegistry::instance().clearSelections();
        recorders() = Recorders{};
    }
    // Starts the game as the device with the recorders in place and enters the
    // chooser; the clock then counts from its entry.
    void enter(const Device& device = home_test::kIphone5) {
        start(device, selectRecorders);
        recorders() = Recorders{};
        runScene("scene_characters7");
        t0 = now();
    }
    void at(double seconds) { advanceTo(t0 + seconds); }
    Layer* layer(int tag) const { return dynamic_cast<Layer*>(child(tag)); }

    double t0 = 0;
};

}  // namespace bouncing_test
