// The three-girl tray: darkened girls behind, the girl in front greeting at once (also
// while the scene is built), a plate per girl grown from 0.2 s to 0.5 s after she comes
// to the front and shrunk away after she leaves, a plate at scale 0 never hit, and the
// choice that leads at once to the spa with the girl in front when the chooser is left.

#include <algorithm>
#include <string>

#include "../common/SimulatedClock.h"
#include "TrayFixture.h"
#include "core/GameState.h"
#include "core/ModuleRegistry.h"
#include "core/PreloadLists.h"
#include "layers/ButtonLayer.h"

using namespace tray_test;

namespace {

// Checks the chooser against the clock: tests start it, move simulated time to chosen moments
// after entering or after a drag, and read plate scales, logged calls and G::characterId. All
// three plates share one place, so which of them a tap can hit depends only on their scales at
// that moment. A tap that chooses is recorded as a loading call, and calling its next() records
// the spa scene with the girl handed on.
constexpr const char* kModule = "scene_select_character";

// Girls 1 to 3 give tags 21 to 23; the arrows follow directly with 24 and 25, so a fourth girl
// would collide with them.
int plateTag(int girl) {
    return 20 + girl;
}

class SelectThree : public TrayTest {
  protected:
    void startThree(const Device& d = kIphone5) { startTray(d, kModule, "three"); }
    // Returns -1 for a missing plate, so that it cannot pass for one shrunk to 0.
    double plateScale(int girl) const {
        engine::Node* plate = child(plateTag(girl));
        return plate ? plate->getScale() : -1;
    }
    // The plates' common place: the centre of their unscaled box.
    engine::Vec2 plateCentre() const { return child(plateTag(1))->getPosition(); }
};

class SelectThreeLayout : public SelectThree, public ::testing::WithParamInterface<Device> {};

TEST_P(SelectThreeLayout, GirlOneInTheMiddleTheOthersDarkened) {
    const Device& d = GetParam();
    startThree(d);
    const engine::Vec2 c = canvasCentre();
    const std::string model = "images/home/home_model/";
    // Items are numbered by place, not by girl: item 2 in the middle holds girl 1, item 1 on the
    // left girl 2 and item 3 on the right girl 3. That is why a drag of +200 brings girl 2 to the
    // front and -200 brings girl 3.
    expectItem(1, {c.x - 200, c.y, 0.8, 0, model + "4.png"});
    expectItem(2, {c.x - 50, c.y, 0.9, 150, model + "1.png"});
    expectItem(3, {c.x + 100, c.y, 0.8, 0, model + "6.png"});
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(item(i)->getContentSize(), engine::Size(666, 966));
    EXPECT_EQ(G::characterId, 1);
    for (int girl = 1; girl <= 3; ++girl) {
        SCOPED_TRACE(girl);
        auto* plate = dynamic_cast<ButtonLayer*>(child(plateTag(girl)));
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->getScale(), 0.0);
        const engine::Vec2 corner = home_test::GameTest::bottomLeftOf(plate);
        EXPECT_NEAR(corner.x, (home_test::Triple{250, 250, 315}).of(d), 1e-9);
        EXPECT_NEAR(corner.y, (home_test::Triple{450, 500, 450}).of(d), 1e-9);
    }
    engine::Node* stage = trayLayer()->getChildByTag(99);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getLocalZOrder(), -999);
    engine::Node* light = trayLayer()->getChildByTag(101);
    ASSERT_NE(light, nullptr);
    EXPECT_NEAR(light->getPosition().x, (home_test::Triple{351, 351, 415}).of(d), 1e-9);
    EXPECT_NEAR(light->getPosition().y, 465, 1e-9);
    for (int tag : {24, 25}) EXPECT_NE(child(tag), nullptr) << "arrow " << tag;
    EXPECT_EQ(child(kHomeTag), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Devices, SelectThreeLayout,
                         ::testing::Values(kIphone4, kIphone5, kIpad, kAndroid),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectThree, GreetingAtCreationIsHeardAndThePlateGrowsAfterEntering) {
    startThree();
    const std::vector<std::string> calls = audioSince(enterAudio_);
    const auto greeting =
        std::find(calls.begin(), calls.end(), "playEffect sfx/home/01_Hi, I am Velsa.mp3");
    ASSERT_NE(greeting, calls.end());
    // Searches from the greeting onwards: stopping effects before it does no harm, but a stop
    // after it would cut the greeting off.
    EXPECT_EQ(std::find(greeting, calls.end(), "stopAllEffects"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "playMusic sfx/bgs/bg01.mp3 loop"),
              calls.end());
    EXPECT_GE(countLogged("ID is 1 .."), 1);
    EXPECT_EQ(countLogged("error1......."), 0);

    // Samples the growth just before it starts, half way and after its end. At 0.35 s, half of the
    // 0.3 s growth is over; the wide bounds only ask that the plate is clearly between its two
    // ends.
    advanceTo(enteredAt_ + 0.19);
    EXPECT_EQ(plateScale(1), 0.0);
    advanceTo(enteredAt_ + 0.35);
    EXPECT_GT(plateScale(1), 0.2);
    EXPECT_LT(plateScale(1), 0.8);
    advanceTo(enteredAt_ + 0.55);
    EXPECT_DOUBLE_EQ(plateScale(1), 1.0);
    EXPECT_EQ(plateScale(2), 0.0);
    EXPECT_EQ(plateScale(3), 0.0);

    // Girl 2 to the front: her plate grows while girl 1's shrinks, over the same time.
    dragOnePlace(200);
    const double changedAt = now();
    EXPECT_EQ(G::characterId, 2);
    advanceTo(changedAt + 0.35);
    EXPECT_GT(plateScale(2), 0.0);
    EXPECT_LT(plateScale(1), 1.0);
    // Growth and shrinking run over the same time, so the two scales add up to about 1 on the way,
    // with 0.1 allowed for a difference of a few steps.
    EXPECT_NEAR(plateScale(1) + plateScale(2), 1.0, 0.1);
    advanceTo(changedAt + 0.6);
    EXPECT_DOUBLE_EQ(plateScale(2), 1.0);
    EXPECT_DOUBLE_EQ(plateScale(1), 0.0);
}

TEST_F(SelectThree, PlateAtScaleZeroIsNeverHit) {
    startThree();
    // Pressed right after the start, before the 0.2 s at which the plate begins to grow. The wait
    // that follows is long enough for a click, about 0.2 s after a press, to have led on.
    tap(plateCentre());
    simulated::advance(0.5);
    EXPECT_TRUE(records().loadings.empty());
}

TEST_F(SelectThree, PlateLeadsAtOnceToTheSpaWithoutAnAd) {
    startThree();
    // Lets the plate reach full scale first, since a tap on it at scale 0 is not taken.
    simulated::advance(0.6);
    const double pressedAt = now();
    tap(plateCentre());
    while (records().loadings.empty() && now() < pressedAt + 0.5) simulated::steps(1);
    ASSERT_EQ(records().loadings.size(), 1u);
    // Only the button's own click delay lies between the press and the loading. The loop above
    // gives up after 0.5 s, so a choice that never comes fails the test instead of hanging it.
    EXPECT_NEAR(now() - pressedAt, 0.2, 0.04);
    const LoadingCall& call = records().loadings.front();
    EXPECT_EQ(call.adType, "");
    const shell::PreloadList& spa =
        shell::ModuleRegistry::instance().table<shell::PreloadTable>("config_preload")["spa"];
    EXPECT_EQ(call.images, spa.images.list());
    EXPECT_EQ(call.sounds, spa.sounds.list());
    call.next();
    ASSERT_EQ(records().made.size(), 1u);
    EXPECT_EQ(records().made[0].module, "scene_spa");
    EXPECT_EQ(records().made[0].args.characterId, 1);
}

TEST_F(SelectThree, ShrinkingPlateStillHandsTheGirlInFrontToTheSpa) {
    startThree();
    simulated::advance(0.6);
    dragOnePlace(-200);  // girl 3 to the front
    simulated::advance(0.1);
    // Guards the timing: if girl 1's plate were already small, the tap below would no longer show
    // what happens when the plate of a girl who has left the front is hit.
    ASSERT_GT(plateScale(1), 0.5);  // girl 1's plate is still shrinking
    tap(plateCentre());
    simulated::advance(0.3);
    ASSERT_EQ(records().loadings.size(), 1u);
    records().loadings.front().next();
    ASSERT_EQ(records().made.size(), 1u);
    // The number comes from the tray, not from the plate touched: girl 1's plate takes the tap,
    // yet girl 3 is handed on.
    EXPECT_EQ(records().made[0].args.characterId, 3);
}

TEST_F(SelectThree, LaterVisitGrowsThePlateOfTheGirlWhereTheTrayWasLeft) {
    startThree();
    dragOnePlace(200);
    leave();
    visitAgain();
    EXPECT_EQ(G::characterId, 2);
    // The kept place does not bring a grown plate with it: girl 2's starts again from 0 and its
    // 0.2 s to 0.5 s count from the new entering.
    EXPECT_EQ(plateScale(2), 0.0);
    advanceTo(enteredAt_ + 0.6);
    EXPECT_DOUBLE_EQ(plateScale(2), 1.0);
    EXPECT_EQ(plateScale(1), 0.0);
    EXPECT_EQ(countLogged("error1......."), 0);
}

}  // namespace
