// The four-girl tray with grey girls behind: the layout per device class, the voices
// of the first seconds, the girl in front changing during a drag, the pulsing plate's
// choice that freezes the tray and leads to the map with an interstitial, and a later
// visit that starts where the last one left the tray.

#include <algorithm>
#include <string>

#include "../common/SimulatedClock.h"
#include "TrayFixture.h"
#include "core/GameState.h"
#include "core/ModuleRegistry.h"
#include "core/PreloadLists.h"
#include "layers/ButtonLayer.h"
#include "native/NativeHost.h"

using namespace tray_test;

namespace {

// Place 3 of the tray is in front on a first visit; the tests tell places (item(i), from 1) from
// girls (G::characterId), which are numbered differently.
constexpr const char* kModule = "scene_characters2";

bool contains(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}
int count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

class Characters2 : public TrayTest {
  protected:
    // A node of another type gives null here, which pictureOf reports as "no layer", so a picture
    // check fails with a readable message.
    ButtonLayer* plate() const { return dynamic_cast<ButtonLayer*>(child(kPlateTag)); }
};

class Characters2Layout : public Characters2, public ::testing::WithParamInterface<Device> {};

TEST_P(Characters2Layout, GirlThreeStandsInFrontAndTheOthersGreyBehind) {
    const Device& d = GetParam();
    startTray(d, kModule);
    const engine::Vec2 c = canvasCentre();
    const double w = c.x * 2, h = c.y * 2;
    // Tray order: girls 2, 1, 3, 4.
    const struct {
        int girl;
        // x is the distance from the canvas middle, in steps of 150, and depth is 500 less its
        // size. Item 1 at -300 has depth 200, hence z 200 and scale 0.6 + 200 / 1500, about 0.733;
        // the front item reaches 0.933.
        double x, scale;
        int z;
    } items[] = {{2, -300, 0.6 + 200.0 / 1500, 200},
                 {1, -150, 0.6 + 350.0 / 1500, 350},
                 {3, 0, 0.6 + 500.0 / 1500, 500},
                 {4, 150, 0.6 + 350.0 / 1500, 350}};
    // i is the place in the tray, not the girl: item(1) shows girl 2.
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        SpriteLayer* layer = item(i);
        ASSERT_NE(layer, nullptr);
        EXPECT_NEAR(layer->getPosition().x, w / 2 + items[i - 1].x, 1e-9);
        EXPECT_NEAR(layer->getPosition().y, h * 4 / 9, 1e-9);
        EXPECT_NEAR(layer->getScale(), items[i - 1].scale, 1e-9);
        EXPECT_EQ(layer->getLocalZOrder(), items[i - 1].z);
        EXPECT_EQ(layer->getContentSize(), engine::Size(463, 853));
        EXPECT_EQ(pictureOf(layer),
                  "images/selection/model/" + std::to_string(items[i - 1].girl) + ".png");
        const engine::Color3 tint = layer->getSprite()->getColor();
        const int grey = i == 3 ? 255 : 128;
        EXPECT_TRUE(tint.r == grey && tint.g == grey && tint.b == grey) << tint.r;
    }
    EXPECT_EQ(G::characterId, 3);
    ASSERT_NE(plate(), nullptr);
    EXPECT_EQ(pictureOf(plate()), "images/selection/brand/3.png");
    const engine::Vec2 corner = home_test::GameTest::bottomLeftOf(plate());
    EXPECT_NEAR(corner.x, (home_test::Triple{240, 240, 305}).of(d), 1e-9);
    EXPECT_NEAR(corner.y, (home_test::Triple{450, 500, 450}).of(d), 1e-9);
    // Tag 101 is looked up among the tray layer's own children; the home button, fetched below
    // through child(), has the same number.
    engine::Node* light = trayLayer()->getChildByTag(101);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getLocalZOrder(), 1000);
    EXPECT_NEAR(light->getPosition().x, (home_test::Triple{331, 331, 395}).of(d), 1e-9);
    EXPECT_NEAR(light->getPosition().y, (home_test::Triple{465, 485, 465}).of(d), 1e-9);
    engine::Node* home = child(kHomeTag);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getLocalZOrder(), 40);
    // The light's z of 1000 only orders it inside the tray layer. To be drawn over it, the plate
    // has to stand above that whole layer, so the parent's z is the one to compare.
    EXPECT_GT(plate()->getLocalZOrder(), light->getParent()->getLocalZOrder());
}

INSTANTIATE_TEST_SUITE_P(Devices, Characters2Layout,
                         ::testing::Values(kIphone4, kIphone5, kIpad, kAndroid),
                         [](const auto& info) { return std::string(info.param.name); });

// Voices are checked 0.05 s before and 0.05 s after their moment, so an early one fails as surely
// as a late one: the opening voice at 0.5 s, girl 3's greeting at 3.5 s.
TEST_F(Characters2, OpeningVoiceThenGirlThreeAfterThreeAndAHalfSeconds) {
    startTray(kIphone5, kModule);
    const std::vector<std::string> entering = audioSince(enterAudio_);
    EXPECT_TRUE(contains(entering, "playMusic sfx/bgs/1.mp3 loop"));
    EXPECT_TRUE(contains(entering, "stopAllEffects"));

    size_t mark = audioMark();
    simulated::advance(0.45);
    EXPECT_FALSE(contains(audioSince(mark), "playEffect sfx/charactor/1.mp3"));
    simulated::advance(0.1);
    EXPECT_TRUE(contains(audioSince(mark), "playEffect sfx/charactor/1.mp3"));

    // Another girl before 3.5 s greets at once; girl 3's greeting still comes.
    advanceTo(enteredAt_ + 1.0);
    mark = audioMark();
    dragOnePlace(200);
    EXPECT_EQ(G::characterId, 1);
    EXPECT_EQ(pictureOf(plate()), "images/selection/brand/1.png");
    // Greeting files do not follow the girls' numbers: c3 is girl 1's and c1 is girl 3's, while c4
    // is girl 4's.
    EXPECT_EQ(count(audioSince(mark), "playEffect sfx/home/c3.mp3"), 1);
    advanceTo(enteredAt_ + 3.45);
    // The mark still stands at 1.0 s, so this window also covers the drag, and the count at 3.55 s
    // would show a greeting played twice.
    EXPECT_FALSE(contains(audioSince(mark), "playEffect sfx/home/c1.mp3"));
    advanceTo(enteredAt_ + 3.55);
    EXPECT_EQ(count(audioSince(mark), "playEffect sfx/home/c1.mp3"), 1);

    // Back over the midpoint: girl 3 greets again, at once.
    mark = audioMark();
    // From 150 the moves bring the translation down to 56.5, under the midpoint of 75, so girl 3
    // leads before the snap to 0 ends.
    dragOnePlace(-200);
    EXPECT_EQ(G::characterId, 3);
    EXPECT_EQ(count(audioSince(mark), "playEffect sfx/home/c1.mp3"), 1);
    EXPECT_EQ(count(audioSince(mark), "playEffect sfx/home/c3.mp3"), 0);
}

TEST_F(Characters2, FrontGirlChangesAtTheMidpointBeforeTheRelease) {
    startTray(kIphone5, kModule);
    const engine::Vec2 from = canvasCentre() + engine::Vec2(0, -300);
    // Press, move and release are sent one by one because drag() would release before the front
    // girl could be checked.
    press(from);
    simulated::steps(1);
    // One move of 80 / 0.085 points: t = 80, past the midpoint at 75.
    const size_t mark = audioMark();
    // At 80 item 2 stands at -150 + 80 = -70 and item 3 at 80, so item 2, girl 1, is nearer the
    // middle with the finger still down.
    move(from + engine::Vec2(80 / 0.085, 0));
    simulated::steps(2);
    EXPECT_EQ(G::characterId, 1);
    EXPECT_EQ(count(audioSince(mark), "playEffect sfx/home/c3.mp3"), 1);
    release(from + engine::Vec2(80 / 0.085, 0));
    simulated::advance(0.1);
    EXPECT_NEAR(item(2)->getPosition().x, 320, 1e-9);  // snapped to 150: girl 1 in the middle
}

TEST_F(Characters2, PlateChoiceFreezesTheTrayGrowsTheGirlAndLeadsToTheMap) {
    startTray(kIpad, kModule);
    simulated::advance(0.5);
    const double pressedAt = now();
    tapNode(kPlateTag);
    // The choice comes when the press bounce ends, 0.2 s after the press.
    while (countLogged("3333") == 0 && now() < pressedAt + 0.5) simulated::steps(1);
    // The loop stops on the frame that logs "3333", which dates the choice to within a frame. If
    // the line does not come, the loop gives up after 0.5 s and the next check fails.
    const double chosenAt = now();
    EXPECT_NEAR(chosenAt - pressedAt, 0.2, 0.04);
    EXPECT_EQ(countLogged("3333"), 1);
    EXPECT_FALSE(plate()->isVisible());

    // Frozen: a drag moves nothing on screen and the chosen girl stays.
    const double x = item(3)->getPosition().x;
    // The end of this test depends on this drag: it adds 93.5 to the stored translation although
    // the picture stands still.
    dragOnePlace(200);
    EXPECT_DOUBLE_EQ(item(3)->getPosition().x, x);
    EXPECT_EQ(G::characterId, 3);

    // Both times count from the choice, with the drag's frames included. The girl has grown from
    // 0.933 to about 1.2 before the loading scene is asked for, near 1 s.
    advanceTo(chosenAt + 0.95);
    EXPECT_NEAR(item(3)->getScale(), 1.2, 0.02);
    EXPECT_TRUE(records().loadings.empty());
    advanceTo(chosenAt + 1.05);
    ASSERT_EQ(records().loadings.size(), 1u);
    const LoadingCall& call = records().loadings.front();
    EXPECT_EQ(call.adType, "TP");
    // The expected lists are read from the registry's table, so a change to the map's preload list
    // needs no change here.
    const shell::PreloadList& map =
        shell::ModuleRegistry::instance().table<shell::PreloadTable>("config_preload")["map"];
    EXPECT_EQ(call.images, map.images.list());
    EXPECT_EQ(call.musics, map.musics.list());
    ASSERT_TRUE(call.next);
    // The loading recorder only keeps the continuation. Calling it plays the end of loading, after
    // which the map's recorder notes the scene and its arguments.
    call.next();
    ASSERT_EQ(records().made.size(), 1u);
    EXPECT_EQ(records().made[0].module, "scene_map");
    EXPECT_EQ(records().made[0].args.characterId, 3);

    // The drag after the choice moved the stored tray and started a snap, which the
    // next visit's tick completes: that visit starts with girl 1 in front.
    visitAgain();
    // The stored 93.5 is past 75, so girl 1 leads before the snap has run. Once it reaches 150 her
    // item is in the middle of the 768-point canvas, at 384.
    EXPECT_EQ(G::characterId, 1);
    simulated::advance(0.1);
    EXPECT_NEAR(item(2)->getPosition().x, 384, 1e-9);
}

TEST_F(Characters2, LaterVisitStartsWhereTheTrayWasLeftAndItsGirlIsHeardOnce) {
    startTray(kIphone5, kModule);
    dragOnePlace(-200);
    // The first drag went from 0 to -93.5 and snapped to -150. This one meets the clamp at -180
    // and snaps back to -150, so girl 4, last in the tray, stays in front.
    dragOnePlace(-200);
    EXPECT_EQ(G::characterId, 4);
    leave();
    visitAgain();
    EXPECT_EQ(G::characterId, 4);
    EXPECT_EQ(pictureOf(plate()), "images/selection/brand/4.png");
    EXPECT_NEAR(item(4)->getPosition().x, 320, 1e-9);
    const std::vector<std::string> entering = audioSince(enterAudio_);
    // Counting starts at the stop, because a greeting played before it would be cut off and not
    // heard.
    const auto stop = std::find(entering.begin(), entering.end(), "stopAllEffects");
    ASSERT_NE(stop, entering.end());
    EXPECT_EQ(std::count(stop, entering.end(), "playEffect sfx/home/c4.mp3"), 1);
    const size_t mark = audioMark();
    // Four seconds run past the 3.5 s at which the first visit plays girl 3's greeting, so neither
    // that one nor a repeat of girl 4's is still to come.
    simulated::advance(4);
    EXPECT_EQ(count(audioSince(mark), "playEffect sfx/home/c4.mp3"), 0);
    EXPECT_EQ(count(audioSince(mark), "playEffect sfx/home/c1.mp3"), 0);
}

}  // namespace

namespace {

TEST_F(Characters2, HomeButtonAsksThenGoesHomeAndTheBackKeyAsksToQuit) {
    startTray(kAndroid, kModule);
    simulated::advance(1.1);
    tapNode(kHomeTag);
    simulated::steps(1);
    ASSERT_EQ(native::Alerts::instance().open().size(), 1u);
    EXPECT_EQ(native::Alerts::instance().open().front().message,
              "Are you sure you want to return to the main menu? Your current progress will be "
              "lost.");
    native::Alerts::instance().answer(native::AlertAnswer::Yes);
    simulated::advance(0.3);
    ASSERT_EQ(records().loadings.size(), 1u);
    // Going home passes through the loading scene as the map choice does, but with its own ad
    // type, CBCP instead of TP.
    EXPECT_EQ(records().loadings.front().adType, "CBCP");
    records().loadings.front().next();
    ASSERT_EQ(records().made.size(), 1u);
    EXPECT_EQ(records().made.front().module, "scene_home");

    visitAgain();
    // With the alerts reset, the one found open below can only be the back key's.
    native::Alerts::instance().reset();
    engine::Director::instance().dispatchKey("backClicked");
    ASSERT_EQ(native::Alerts::instance().open().size(), 1u);
    EXPECT_EQ(native::Alerts::instance().open().front().message,
              "Are you sure you want to quit the game? Your current progress will be lost.");
}

}  // namespace
