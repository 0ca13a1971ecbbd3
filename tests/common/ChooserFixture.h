#pragma once
// The whole game started afresh as one device with a chooser running. The loading scene
// and the scenes the chooser leads to are replaced by recorders (variants selected in
// the module registry), so a test reads what a choice hands on, what the next scene is
// made with, and when. The chooser fixtures of each area build on this one with a look
// type of their own (its module, and whether it chooses the partner or the girl).

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../common/GameFixture.h"
#include "CarriedFace.h"
#include "SceneRecorders.h"
#include "core/Database.h"
#include "core/GameState.h"
#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "core/PreloadLists.h"
#include "engine/Director.h"
#include "layers/SpriteLayer.h"
#include "shell/SceneLoading.h"

namespace chooser_test {

using home_test::Device;
using recording::LoadingCall;
using recording::MadeScene;

inline constexpr const char* kRecordVariant = "chooser-test:record";

// What the running chooser handed to the loading scene, and the next scenes made.
struct Recorders {
    std::vector<LoadingCall> loadings;
    std::vector<MadeScene> scenes;
};
Recorders& recorders();

// Puts the recorders in place of the loading scene and the named scene modules.
inline void selectRecorders(const std::vector<std::string>& recorded) {
    shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
    modules.select(scene_loading::kModule, kRecordVariant);
    for (const std::string& name : recorded) modules.select(name, kRecordVariant);
}

inline std::string filled(const std::string& pattern, int n) {
    std::string text = pattern;
    text.replace(text.find("%d"), 2, std::to_string(n));
    return text;
}

// A look names its module, whether it chooses the partner, the voice pattern of its
// choices and, where it has them, a variant to select and the plate's group in
// G::selection.
template <class Look>
class ChooserTest : public home_test::GameTest {
  protected:
    ChooserTest(std::vector<std::string> recorded, int plateTag)
        : recorded_(std::move(recorded)), plateTag_(plateTag) {}

    void TearDown() override {
        home_test::GameTest::TearDown();
        shell::ModuleRegistry::instance().clearSelections();
        recorders() = Recorders{};
    }

    // Starts the game as the device with the recorders in place (and the look's variant
    // selected), and enters the chooser; the clock then counts from its entry.
    void enter(const Look& look, const Device& device = home_test::kIphone5) {
        look_ = &look;
        start(device, [this, &look] {
            selectRecorders(recorded_);
            if constexpr (requires { look.variant; })
                if (*look.variant)
                    shell::ModuleRegistry::instance().select(look.module, look.variant);
        });
        recorders() = Recorders{};
        visit();
    }
    // Enters a fresh chooser of the same look in the running game.
    void visit() {
        runScene(look_->module);
        t0 = now();
    }
    void at(double seconds) { advanceTo(t0 + seconds); }

    int& chosen() const { return look_->partner ? G::partnerId : G::characterId; }
    std::string voiceOf(int n) const { return "playEffect " + filled(look_->voice, n); }
    // The picture the plate shows, and the one it shows for choice n.
    std::string platePicture() const {
        auto* plate = dynamic_cast<SpriteLayer*>(child(plateTag_));
        return plate && plate->getSprite() ? plate->getSprite()->picturePath() : "";
    }
    std::string plateOf(int n) const { return G::selection[look_->plateGroup][n].text("image"); }
    void touchPlate() { tapNode(plateTag_); }

    void move(const engine::Vec2& to) {
        engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved, to);
    }
    // A press, one move to each point in turn (a step after each), and the release at
    // the last point (at `from` when there is none).
    void swipeThrough(const engine::Vec2& from, const std::vector<engine::Vec2>& moves) {
        press(from);
        engine::Director::instance().step();
        for (const engine::Vec2& to : moves) {
            move(to);
            engine::Director::instance().step();
        }
        release(moves.empty() ? from : moves.back());
    }
    void swipe(const engine::Vec2& from, const engine::Vec2& to) { swipeThrough(from, {to}); }

    // The one loading scene asked for, with the preload lists of `list` and the ad kind.
    static void expectOneLoading(const char* list, const std::string& adType) {
        ASSERT_EQ(recorders().loadings.size(), 1u) << "exactly one scene change";
        const LoadingCall& call = recorders().loadings.front();
        const shell::PreloadList& lists =
            shell::ModuleRegistry::instance().table<shell::PreloadTable>(
                module_names::kConfigPreload)[list];
        EXPECT_EQ(call.images, lists.images.list());
        EXPECT_EQ(call.sounds, lists.sounds.list());
        EXPECT_EQ(call.musics, lists.musics.list());
        EXPECT_EQ(call.adType, adType);
    }
    // The loading scene going on later, with the chosen global set to 4 by then: the
    // scene it makes reads the global of that moment. Null unless exactly one was made.
    const MadeScene* goOnWithFourChosen() {
        chosen() = 4;
        if (recorders().loadings.size() != 1) return nullptr;
        const LoadingCall& call = recorders().loadings.front();
        if (!call.next) return nullptr;
        call.next();
        return recorders().scenes.size() == 1 ? &recorders().scenes.front() : nullptr;
    }

    const Look* look_ = nullptr;
    double t0 = 0;

  private:
    std::vector<std::string> recorded_;
    int plateTag_;
};

// A look on one device class.
template <class Look>
struct LookOnDevice {
    const char* name;
    const Look* look;
    const Device* device;
};
template <class Look>
void PrintTo(const LookOnDevice<Look>& c, std::ostream* out) {
    *out << c.name;
}

// A made-up face carried into the chooser, alone or worn by a carried model layer.
template <class Look>
struct CarriedCase {
    const char* name;
    const Look* look;
    bool onModel;  // the face is worn by the carried model layer
};
template <class Look>
void PrintTo(const CarriedCase<Look>& c, std::ostream* out) {
    *out << c.name;
}

// A chooser fixture with a carried face per case, let go of after each test.
template <class Fixture, class Look>
class CarriedLayersTest : public Fixture, public ::testing::WithParamInterface<CarriedCase<Look>> {
  protected:
    void TearDown() override {
        carried_test::CarriedFace::dropAll();
        Fixture::TearDown();
    }
};

}  // namespace chooser_test
