#pragma once
// The whole game started afresh as one device with the single-model chooser running. The
// loading scene and the wardrobe it leads to are replaced by recorders (variants selected
// in the module registry), so a test reads what the confirm hands on.

#include <string>
#include <vector>

#include "../common/ChooserFixture.h"
#include "engine/Sprite.h"
#include "scenes/choosers/step/SingleModelChooser.h"

namespace single_model_test {

using chooser_test::LoadingCall;
using chooser_test::MadeScene;
using chooser_test::recorders;
using home_test::Device;

// The chooser as the shared chooser fixture reads it.
struct Look {
    const char* name;
    const char* module;
    bool partner;
    const char* voice;  // of girl n, "%d" for n
    const char* plateGroup;
};
inline const Look kSelection2{"selection2", "scene_selection2", false, "sfx/baby/b%d.mp3",
                              "brand1"};

class SingleModelTest : public chooser_test::ChooserTest<Look> {
  protected:
    SingleModelTest() : ChooserTest({"scene_dress_ladybro"}, single_model::kPlateTag) {
        look_ = &kSelection2;
    }

    void enter(const Device& device = home_test::kIphone5) {
        ChooserTest::enter(kSelection2, device);
    }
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

    // The girl on show as the screen has it: picture and plate agree with her number.
    void expectShown(int n) const {
        ASSERT_NE(layer(), nullptr);
        EXPECT_EQ(layer()->shown(), n);
        EXPECT_EQ(pictureOf(single_model::kPictureTag), girlPicture(n));
        EXPECT_EQ(platePicture(), plateOf(n));
    }

    // A point of the girl's picture that no arrow or plate covers.
    engine::Vec2 onPicture() const {
        const engine::Rect box = child(single_model::kPictureTag)->boundingBoxInWorld();
        return {box.minX() + box.size.width / 2, box.minY() + 40};
    }
    // A press, one move to each point in turn (a step between), the release, and a step.
    void swipe(const engine::Vec2& from, const std::vector<engine::Vec2>& moves) {
        swipeThrough(from, moves);
        step();
    }
    // A tap on an arrow, and the steps until its click has made its step.
    void clickArrow(int tag) {
        tapNode(tag);
        advanceBy(0.25);
    }
};

}  // namespace single_model_test
