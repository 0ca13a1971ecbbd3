#pragma once
// The whole game started afresh as one device with the single-model chooser running. The
// loading scene and the wardrobe it leads to are replaced by recorders (variants selected
// in the module registry), so a test reads what the confirm hands on.

#include <string>
#include <vector>

#include "../common/SceneRecorders.h"
#include "../home/GameFixture.h"
#include "core/Database.h"
#include "core/GameState.h"
#include "core/ModuleRegistry.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "layers/SpriteLayer.h"
#include "scenes/variants/SingleModelChooser.h"

namespace single_model_test {

using home_test::Device;
using recording::LoadingCall;
using recording::MadeScene;

inline constexpr const char* kRecordVariant = "single-model-test:record";
inline const std::vector<std::string> kRecordedScenes = {"scene_dress_ladybro"};

struct Recorders {
    std::vector<LoadingCall> loadings;
    std::vector<MadeScene> scenes;
};
Recorders& recorders();

class SingleModelTest : public home_test::GameTest {
  protected:
    void TearDown() override {
        home_test::GameTest::TearDown();
        shell::ModuleRegistry::instance().clearSelections();
        recorders() = Recorders{};
    }

    // Starts the game as the device with the recorders in place and enters the chooser;
    // the clock then counts from its entry.
    void enter(const Device& device = home_test::kIphone5) {
        start(device, [] {
            shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
            modules.select(scene_loading::kModule, kRecordVariant);
            for (const std::string& name : kRecordedScenes) modules.select(name, kRecordVariant);
        });
        recorders() = Recorders{};
        runScene("scene_selection2");
        t0 = now();
    }
    void at(double seconds) { advanceTo(t0 + seconds); }
    void step() { engine::Director::instance().step(); }

    single_model::SingleModelLayer* layer() const {
        return dynamic_cast<single_model::SingleModelLayer*>(root());
    }
    static const single_model::SingleModelLook& look() { return single_model::selection2Look(); }

    std::string pictureOf(int tag) const {
        auto* holder = dynamic_cast<SpriteLayer*>(child(tag));
        return holder && holder->getSprite() ? holder->getSprite()->picturePath() : "";
    }
    static std::string girlPicture(int n) { return G::selection["model1"][n].text("image"); }
    static std::string platePicture(int n) { return G::selection["brand1"][n].text("image"); }
    static std::string voiceOf(int n) {
        return "playEffect sfx/baby/b" + std::to_string(n) + ".mp3";
    }

    // The girl on show as the screen has it: picture and plate agree with her number.
    void expectShown(int n) const {
        ASSERT_NE(layer(), nullptr);
        EXPECT_EQ(layer()->shown(), n);
        EXPECT_EQ(pictureOf(single_model::kPictureTag), girlPicture(n));
        EXPECT_EQ(pictureOf(single_model::kPlateTag), platePicture(n));
    }

    void move(const engine::Vec2& to) {
        engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved, to);
    }
    // A point of the girl's picture that no arrow or plate covers.
    engine::Vec2 onPicture() const {
        const engine::Rect box = child(single_model::kPictureTag)->boundingBoxInWorld();
        return {box.minX() + box.size.width / 2, box.minY() + 40};
    }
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
        const engine::Vec2 at = centreOf(child(single_model::kPlateTag));
        press(at);
        step();
        release(at);
        step();
    }

    double t0 = 0;
};

}  // namespace single_model_test
