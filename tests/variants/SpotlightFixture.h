#pragma once
// The whole game started afresh as one device with a spotlight chooser running. The
// loading scene and the scenes the choosers lead to are replaced by recorders (variants
// selected in the module registry), so a test reads what the confirm hands on.

#include <ostream>
#include <string>
#include <vector>

#include "../common/SceneRecorders.h"
#include "../home/GameFixture.h"
#include "core/Database.h"
#include "core/GameState.h"
#include "core/ModuleRegistry.h"
#include "engine/Director.h"
#include "layers/SpriteLayer.h"
#include "scenes/variants/Spotlight.h"

namespace spotlight_test {

using home_test::Device;
using home_test::Triple;
using recording::LoadingCall;
using recording::MadeScene;

inline constexpr const char* kRecordVariant = "spotlight-test:record";
inline const std::vector<std::string> kRecordedScenes = {"scene_dress_man", "scene_map"};

struct Recorders {
    std::vector<LoadingCall> loadings;
    std::vector<MadeScene> scenes;
};
Recorders& recorders();

// One spotlight chooser and what the game says of it.
struct Look {
    const char* name;
    const char* module;   // the module a test makes
    const char* variant;  // selected for it, or ""
    bool partner;         // writes G::partnerId, else G::characterId
    const char* voice;    // of choice n, "%d" for n
    const char* plateGroup;
    double threshold;      // of the swipe
    double clickInterval;  // of the arrows
    bool effect;           // "lizi" is built
    bool plateFromStart;   // else shown at 1 s
    Triple modelScale;     // as built
    Triple confirmScale;
    const char* nextModule;
    const char* adType;
};

inline void PrintTo(const Look& look, std::ostream* out) {
    *out << look.name;
}

inline const Look kSpotlight{"spotlight",
                             "scene_characters10",
                             "",
                             false,
                             "sfx/charactor/c%d.mp3",
                             "brand",
                             50,
                             1,
                             true,
                             false,
                             {1, 1.1, 1.03},
                             {1, 1.1, 1},
                             "scene_map",
                             ""};
inline const Look kEarlier{"earlier",
                           "scene_characters10",
                           "scene_charcters10-1",
                           false,
                           "sfx/charactor/c%d.mp3",
                           "brand",
                           50,
                           0,
                           false,
                           false,
                           {1, 1.1, 1.03},
                           {1, 1.1, 1},
                           "scene_map",
                           ""};
inline const Look kGrowing{"growing",
                           "scene_characters12",
                           "",
                           false,
                           "sfx/charactor/c%d.mp3",
                           "brand",
                           100,
                           1,
                           false,
                           false,
                           {0.3, 0.3, 0.3},
                           {1, 1.1, 1},
                           "scene_map",
                           ""};
inline const Look kBeams{"beams",
                         "scene_characters6",
                         "",
                         false,
                         "sfx/charactor/c%d.mp3",
                         "brand",
                         0,
                         0,
                         false,
                         true,
                         {1, 1, 0.9},
                         {1, 1.1, 1},
                         "scene_map",
                         ""};
inline const Look kPartner{"partner",
                           "scene_characters11",
                           "",
                           true,
                           "sfx/baby/b%d.mp3",
                           "brand1",
                           0,
                           0,
                           false,
                           false,
                           {1, 1.1, 1},
                           {1, 1.1, 1},
                           "scene_dress_man",
                           "TP"};

inline const Look kLooks[] = {kSpotlight, kEarlier, kGrowing, kBeams, kPartner};

inline std::string filled(const std::string& pattern, int n) {
    std::string text = pattern;
    text.replace(text.find("%d"), 2, std::to_string(n));
    return text;
}

class SpotlightTest : public home_test::GameTest {
  protected:
    void TearDown() override {
        home_test::GameTest::TearDown();
        shell::ModuleRegistry::instance().clearSelections();
        recorders() = Recorders{};
    }

    // Starts the game as the device with the recorders in place and enters the
    // chooser; the clock then counts from its entry.
    void enter(const Look& look, const Device& device = home_test::kIphone5) {
        look_ = &look;
        start(device, [&look] {
            shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
            modules.select(scene_loading::kModule, kRecordVariant);
            for (const std::string& name : kRecordedScenes) modules.select(name, kRecordVariant);
            if (*look.variant) modules.select(look.module, look.variant);
        });
        recorders() = Recorders{};
        runScene(look.module);
        t0 = now();
    }
    void at(double seconds) { advanceTo(t0 + seconds); }
    void step() { engine::Director::instance().step(); }

    spotlight::SpotlightLayer* layer() const {
        return dynamic_cast<spotlight::SpotlightLayer*>(root());
    }
    int& chosen() const { return look_->partner ? G::partnerId : G::characterId; }

    // The models shown, in number order.
    std::vector<int> shownModels() const {
        std::vector<int> shown;
        for (int n = 1; n <= 4; ++n)
            if (engine::Node* model = child(spotlight::modelTag(n)); model && model->isVisible())
                shown.push_back(n);
        return shown;
    }
    std::string platePicture() const {
        auto* plate = dynamic_cast<SpriteLayer*>(child(spotlight::kPlateTag));
        return plate && plate->getSprite() ? plate->getSprite()->picturePath() : "";
    }
    std::string plateOf(int n) const { return G::selection[look_->plateGroup][n].text("image"); }
    std::string voiceOf(int n) const { return "playEffect " + filled(look_->voice, n); }

    void move(const engine::Vec2& to) {
        engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved, to);
    }
    // A point on the stage where no arrow and no plate lies.
    static engine::Vec2 stage() { return {320, 200}; }
    // A press, one move to each point in turn (a step between), and the release.
    void swipe(const engine::Vec2& from, const std::vector<engine::Vec2>& moves) {
        press(from);
        step();
        for (const engine::Vec2& to : moves) {
            move(to);
            step();
        }
        release(moves.empty() ? from : moves.back());
        step();
    }
    // A tap on an arrow, and the steps until its click has made its step.
    void clickArrow(int tag) {
        tapNode(tag);
        advanceBy(0.25);
    }
    void touchPlate() {
        const engine::Vec2 at = centreOf(child(spotlight::kPlateTag));
        press(at);
        step();
        release(at);
    }

    const Look* look_ = &kSpotlight;
    double t0 = 0;
};

}  // namespace spotlight_test
