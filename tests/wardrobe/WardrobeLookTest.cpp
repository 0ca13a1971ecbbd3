// The frame reads every difference from its look: a second look, the partner girl's
// with a plain bench, starlight, its own background, a longer touch pause, no shared
// dresses and no fade, run by the same frame.

#include <algorithm>

#include "WardrobeFixture.h"
#include "engine/Scene.h"

namespace wardrobe_test {
namespace {

using woman::kLongDress;
using woman::kShoes;

// The hooks capture this struct by reference, so it has to outlive every scene built from the
// look. Each test therefore declares it before the module and replaces the scene before it
// returns.
struct HookCalls {
    int background = 0, enter = 0, exit = 0;
};

// Starts from a copy of the woman's look and overrides single fields, so whatever is not set here,
// such as the categories, still behaves as in her wardrobe. The shared original is not touched.
std::shared_ptr<const partner_wardrobe::WardrobeLook> plainLook(HookCalls& calls) {
    auto look = std::make_shared<partner_wardrobe::WardrobeLook>(*woman::makeLook());
    look->name = "plain wardrobe";
    // The woman's own look gives her model 10001 for both tag and z; a different number shows that
    // the frame takes it from the look.
    look->modelTag = look->modelZ = 1000;
    look->bench = &ConfigBenchTable::createDressManBench;
    look->wheels.reset();
    look->horse.reset();
    look->carriageSound.clear();
    look->starlight =
        partner_wardrobe::EntryParticles{"particles/dressParticle.plist", 2200, 0, {300, 900}};
    look->scanSeconds = 0.5;
    look->touchesOffFor = 1.7;
    look->sidebarSounds = true;
    look->pickSound.clear();
    look->exclusive.clear();
    look->fadeOnPick = false;
    // Adds one empty layer under tag 4242 and nothing under tag 0, so the test can tell this
    // hook's background from the usual picture.
    look->hooks.buildBackground = [&calls](WardrobeLayer&, Layer* background) {
        ++calls.background;
        background->addChild(Layer::create(), 0, 4242);
    };
    look->hooks.enter = [&calls](WardrobeLayer&) { ++calls.enter; };
    look->hooks.exit = [&calls](WardrobeLayer&) { ++calls.exit; };
    return look;
}

TEST_F(WardrobeTest, ASecondLookIsReadByTheSameFrame) {
    start();
    HookCalls calls;
    const shell::SceneModule module = partner_wardrobe::wardrobeModule(plainLook(calls));
    // Set before the module builds its scene. Partner 2 wears her short dress by default, which
    // the check on dresses that exclude each other relies on further down.
    G::partnerId = 2;
    engine::AudioEngine::instance().clearCalls();
    engine::Director::instance().replaceScene(module.create({}));
    step();
    ASSERT_NE(wardrobe(), nullptr);
    EXPECT_EQ(calls.background, 1);
    EXPECT_EQ(calls.enter, 1);
    Layer* background = wardrobe()->background();
    EXPECT_NE(background->getChildByTag(4242), nullptr);
    EXPECT_EQ(background->getChildByTag(0), nullptr) << "no picture of the look's own";
    EXPECT_EQ(wardrobe()->model()->getTag(), 1000);
    EXPECT_EQ(wardrobe()->wheels(), nullptr);
    EXPECT_EQ(wardrobe()->bench()->container->getChildByTag(11122), nullptr) << "no horse";
    engine::Node* stars = background->getChildByTag(2200);
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->getChildrenCount(), 1u);
    EXPECT_EQ(stars->getChildren().front()->getPosition(), engine::Vec2(300, 900));
    DressBench* bench = wardrobe()->bench();
    // View width less container width is the offset at which the container's right edge meets the
    // view's; the scan later brings the offset to 0.
    EXPECT_DOUBLE_EQ(bench->contentOffset().x,
                     bench->viewSize().width - bench->containerSize->width)
        << "a plain bench starts at its far end";
    advance(0.3);
    const auto played = effectsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "sfx/dress/carriage.mp3"), 0);
    // 0.3 + 1.35 = 1.65 s after the first step, just short of the 1.7 s pause; the next 0.1 s
    // passes it at 1.75 s.
    advance(1.35);
    EXPECT_TRUE(wardrobe()->touchesBlocked()) << "the pause is 1.7 s here";
    advance(0.1);
    EXPECT_FALSE(wardrobe()->touchesBlocked());
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, 0) << "in 0.5 s from 0.5 s";

    advance(0.5);
    engine::AudioEngine::instance().clearCalls();
    wardrobe()->itemPicked(kLongDress, 3, 300, 500);
    EXPECT_EQ(effectsPlayed().size(), 0u) << "the sidebar sounds its own taps here";
    // Longer than the half second a pick takes to land, so the long dress has been swapped in when
    // it is checked.
    advance(0.6);
    EXPECT_TRUE(child(kLongTag)->isVisible());
    EXPECT_TRUE(child(kShortTag)->isVisible()) << "no dresses exclude each other";
    EXPECT_EQ(partner_wardrobe::partnerFade().garment(), nullptr) << "no fade";
    // Full red means the sprite carries no grey tint.
    EXPECT_EQ(dynamic_cast<SpriteLayer*>(child(kLongTag))->getSprite()->getColor().r, 255);
    wardrobe()->itemPicked(kShoes, 3, 300, 500);
    advance(0.6);
    EXPECT_EQ(wardrobe()->run().itemcount, 2);

    // Leaving the scene is what fires the exit hook, and it must happen while the counters still
    // exist.
    engine::Director::instance().replaceScene(engine::Scene::create());
    step(2);
    EXPECT_EQ(calls.exit, 1);
}

// The pick count belongs to the module, not to the process: a second module starts at 0 while the
// first stands at 2, and a repeated start drops the first module's count too.
TEST_F(WardrobeTest, EachModuleKeepsItsOwnRunAndAFreshStartBeginsAgain) {
    start();
    open(1);
    pastEntry();
    pick(kShoes, 2);
    pick(kShoes, 3);
    EXPECT_EQ(wardrobe()->run().itemcount, 2);
    HookCalls calls;
    const shell::SceneModule other = partner_wardrobe::wardrobeModule(plainLook(calls));
    engine::Director::instance().replaceScene(other.create({}));
    step();
    EXPECT_EQ(wardrobe()->run().itemcount, 0) << "another module counts its own picks";
    engine::Director::instance().replaceScene(engine::Scene::create());
    step(2);
    start();
    open(1);
    EXPECT_EQ(wardrobe()->run().itemcount, 0) << "a fresh start loads the module afresh";
    EXPECT_FALSE(wardrobe()->run().lastAccessory);
}

}  // namespace
}  // namespace wardrobe_test
