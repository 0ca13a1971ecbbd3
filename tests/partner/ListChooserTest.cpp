// Both list choosers on the simulated clock: the opening's timeline and the taps it
// refuses, a choice replacing another, the click interval, the confirm that leaves
// exactly once with the global read when the loading scene goes on, a second visit,
// what the exit unloads, and what becomes of the carried layers.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../common/CarriedFace.h"
#include "ListChooserFixture.h"
#include "engine/ParticleSystem.h"
#include "engine/TextureCache.h"
#include "layers/Layer.h"
#include "native/NativeHost.h"
#include "scenes/choosers/list/ListChooser.h"

using namespace list_test;

namespace {

constexpr double kEps = 1e-6;

// SetUp enters the chooser, so each test begins at 0 s of the opening, and the times in the look
// count from there.
class ListChooserBehaviour : public ListChooserTest, public ::testing::WithParamInterface<Look> {
  protected:
    void SetUp() override { enter(GetParam()); }
    const Look& look() const { return GetParam(); }
    // Every button listens and the root takes touches.
    double allListening() const { return std::max(look().touchBackAt, look().respondersAt) + 0.1; }
    // Null when the node is missing or is not a particle system, so tests assert on it before use.
    engine::ParticleSystem* sparkle() const {
        return dynamic_cast<engine::ParticleSystem*>(child(kSparkleTag));
    }
    // Tells just whether the button is in the responder list. A tap also needs the root to take
    // touches, which the opening switches separately.
    bool responds(int n) const {
        auto* root = dynamic_cast<Layer*>(this->root());
        const std::vector<Layer*> all = root->getTouchResponders();
        return std::find(all.begin(), all.end(), child(buttonTag(n))) != all.end();
    }
};

// The two looks order their events differently: the partner's buttons join at 0.5 s but touch
// returns at 2.8 s, while the girl's touch returns at 2.5 s and her buttons join at 3.0 s. The
// checks are therefore collected with their times, sorted and then run along one clock.
TEST_P(ListChooserBehaviour, OpeningSlidesTheListInAndTakesNoTouchUntilItsTime) {
    const Look& l = look();
    EXPECT_FALSE(G::showBannerAd);
    EXPECT_FALSE(rootTakesTouches());
    EXPECT_EQ(
        audioCalls("playMusic " +
                   std::string(l.partner ? "sfx/bgs/girlbedroom.mp3" : "sfx/bgs/dressup.mp3") +
                   " loop"),
        1);
    // The thumbnails share one starting x, so the first one's serves for the four.
    const double startX = child(thumbnailTag(1))->getPositionX();
    const double panelX = child(kPanelTag)->getPositionX();

    // The checks of the timeline, each at its time from entering.
    std::vector<std::pair<double, std::function<void()>>> checks;
    // A tap on a drawn button or on the plate before touch is back does nothing.
    checks.push_back({l.touchBackAt - 0.25, [&] {
                          // This check also moves the clock, by 0.2 s and the taps. It ends before
                          // touch returns, but the partner's checks due at 2.6 and 2.72 s run
                          // after their time, so they have to hold a little later too.
                          tapNode(buttonTag(1));
                          tapNode(kPlateTag);
                          advanceBy(0.2);
                          EXPECT_EQ(chosen(), 1);
                          EXPECT_EQ(audioCalls(voiceOf(1)), 0);
                          EXPECT_TRUE(recorders().loadings.empty());
                      }});
    for (int n = 1; n <= 4; ++n) {
        // The slides start half a second apart; the partner's third starts at 0.8 + 0.5 · 2 = 1.8
        // s.
        const double slideStart = l.thumbnailsAt + 0.5 * (n - 1);
        // n is captured by value because the checks run after the loop has ended; the rest is
        // captured by reference and outlives them.
        checks.push_back({slideStart - 0.02, [&, n] {
                              EXPECT_NEAR(child(thumbnailTag(n))->getPositionX(), startX, kEps)
                                  << "thumbnail " << n << " before its slide";
                          }});
        checks.push_back(
            {slideStart + 0.42, [&, n] {
                 EXPECT_NEAR(child(thumbnailTag(n))->getPositionX(), startX - 250, kEps)
                     << "thumbnail " << n << " after its slide";
             }});
    }
    // The partner's panel has finished its 250 point slide by now, while the girl's has not moved.
    checks.push_back({0.82, [&] {
                          EXPECT_NEAR(child(kPanelTag)->getPositionX(),
                                      panelX - (l.partner ? 250 : 0), kEps);
                      }});
    checks.push_back(
        {l.respondersAt - 0.02, [&] { EXPECT_FALSE(responds(2) || responds(3) || responds(4)); }});
    checks.push_back({l.respondersAt + 0.02, [&] {
                          EXPECT_TRUE(responds(2) && responds(3) && responds(4));
                          // These buttons lie above the plate's 100, so where they overlap a
                          // button is asked first.
                          EXPECT_EQ(priority(buttonTag(2)), 112);
                          EXPECT_EQ(priority(buttonTag(3)), 112);
                          EXPECT_EQ(priority(buttonTag(4)), 113);
                      }});
    checks.push_back({l.previewAt - 0.02, [&] { EXPECT_TRUE(previewsShown().empty()); }});
    checks.push_back({l.previewAt + 0.1, [&] {
                          EXPECT_EQ(previewsShown(), std::vector<int>{1});
                          // The fade takes 0.5 s for the partner and 1 s for the girl, so 0.1 s in
                          // it cannot be complete.
                          EXPECT_LT(child(previewTag(1))->getOpacity(), 255) << "fading in";
                      }});
    checks.push_back({l.previewAt + l.previewFade + 0.02,
                      [&] { EXPECT_EQ(child(previewTag(1))->getOpacity(), 255); }});
    checks.push_back({l.touchBackAt - 0.02, [&] { EXPECT_FALSE(rootTakesTouches()); }});
    checks.push_back({l.touchBackAt + 0.02, [&] { EXPECT_TRUE(rootTakesTouches()); }});

    // The clock only moves forward, so the order of time matters; the sort is stable to keep
    // checks of equal time as they were added.
    std::stable_sort(checks.begin(), checks.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [time, check] : checks) {
        SCOPED_TRACE("at " + std::to_string(time) + " s");
        at(time);
        check();
    }
}

// The partner's plate stays tiny until its pulse starts at 2.5 s. The girl's grows from 2.8 s, and
// the pulse interrupts that at 3.0 s, so both looks reach the pulse with different scales.
TEST_P(ListChooserBehaviour, PlateGrowsOrPulsesFromItsTinyStart) {
    const Look& l = look();
    engine::Node* plate = child(kPlateTag);
    // The earlier of the pulse and the girl's growth at 2.8 s: the check falls at 2.48 s for the
    // partner and at 2.78 s for the girl.
    at(std::min(l.pulseAt, 2.8) - 0.02);
    EXPECT_NEAR(plate->getScale(), 0.01, kEps);
    at(l.pulseAt);
    // The girl's plate has grown for 0.2 s of its 1 s when the pulse takes over.
    const double from = l.grows ? 0.01 + 0.99 * 0.2 : 0.01;
    // For the girl this is 0.01 + 0.99 · 0.2 = 0.208, and the wide tolerance leaves room for a
    // frame either way.
    EXPECT_NEAR(plate->getScale(), from, 0.02);
    at(l.pulseAt + 0.3);
    EXPECT_NEAR(plate->getScale(), l.firstPulseStep, 0.02) << "the first pulse step";
    at(l.pulseAt + 1.2);
    EXPECT_NEAR(plate->getScale(), 1.0, 0.02) << "one round of the pulse";
    // A round takes 1.2 s, so 1.5 s is 0.3 s into the second one, where the first step ends again.
    at(l.pulseAt + 1.5);
    EXPECT_NEAR(plate->getScale(), l.firstPulseStep, 0.02) << "it loops";
}

TEST_P(ListChooserBehaviour, ALaterChoiceReplacesTheEarlierOne) {
    // 2.9 s for the partner and 3.1 s for the girl.
    at(allListening());
    choose(3);
    EXPECT_EQ(chosen(), 3);
    EXPECT_EQ(previewsShown(), std::vector<int>{3});
    ASSERT_NE(sparkle(), nullptr);
    EXPECT_TRUE(sparkle()->isActive());
    // Kept to show that the next choice does not move the sparkle to another place.
    const engine::Vec2 sparkleAt = sparkle()->getPosition();

    advanceBy(1.0);
    choose(2);
    // Taken after choose, so it lies close to the click that ends the button's bounce, which is
    // what the sparkle's two seconds count from.
    const double secondChoice = now();
    EXPECT_EQ(chosen(), 2);
    EXPECT_EQ(previewsShown(), std::vector<int>{2});
    EXPECT_EQ(child(previewTag(2))->getOpacity(), 255) << "shown at once";
    EXPECT_EQ(audioCalls(voiceOf(3)), 1);
    EXPECT_EQ(audioCalls(voiceOf(2)), 1);
    EXPECT_EQ(audioCalls("playEffect sfx/common/menu-item-click.mp3"), 2);
    EXPECT_EQ(sparkle()->getPosition(), sparkleAt) << "one place for every choice";

    // The first choice's stop does not cut the second sparkle short.
    advanceTo(secondChoice + 1.9);
    // The two choices are about 1.25 s apart, so the first one's stop would have come about 0.75 s
    // after the second and must have been dropped or replaced by now.
    EXPECT_TRUE(sparkle()->isActive());
    advanceTo(secondChoice + 2.05);
    EXPECT_FALSE(sparkle()->isActive());

    // Within a second of its release the button does not react; after it, it does.
    choose(2);
    // More than two seconds have passed since the last click on this button, so it counts, even
    // though the same number is already chosen.
    EXPECT_EQ(audioCalls(voiceOf(2)), 2);
    advanceBy(0.5);
    choose(2);
    // The voice shows whether the click got through; the chosen number would be 2 either way.
    EXPECT_EQ(audioCalls(voiceOf(2)), 2) << "pressed 0.5 s after its release";
    advanceBy(1.0);
    choose(2);
    EXPECT_EQ(audioCalls(voiceOf(2)), 3);
}

// The confirm has three stages, each checked apart: the touch at once closes the root and plays
// the voice, the scene change follows 0.5 s later, and the next scene is made when the loading
// scene goes on. The number is read from the global in that last stage and is not fixed at the
// touch.
TEST_P(ListChooserBehaviour, ConfirmLeavesOnceAndTheNextSceneReadsTheGlobalWhenMade) {
    const Look& l = look();
    at(allListening());
    choose(3);
    // A button pressed just before the plate clicks after the confirm: it changes nothing.
    tapNode(buttonTag(4));
    // The pulse keeps changing the scale, so the bounce is measured against the value at this
    // moment.
    const double plateScale = child(kPlateTag)->getScale();
    touchPlate();
    // One frame is taken off because the clock has moved on by a frame when touchPlate returns;
    // the times below count from the touch itself.
    const double touched = now() - engine::Director::instance().getAnimationInterval();
    EXPECT_FALSE(rootTakesTouches());
    EXPECT_EQ(audioCalls(voiceOf(3)), 2) << "the choice's voice, then the confirm's";
    advanceTo(touched + 0.1);
    EXPECT_GT(child(kPlateTag)->getScale(), plateScale * 1.1) << "the bounce";
    advanceBy(0.2);
    // 0.3 s after the touch the bounce of button 4 has had time to end, yet its click changed
    // nothing.
    EXPECT_EQ(chosen(), 3);
    EXPECT_EQ(audioCalls(voiceOf(4)), 0);

    // Nothing reacts any more: no button, no second plate touch.
    tapNode(buttonTag(1));
    touchPlate();
    advanceTo(touched + 0.45);
    EXPECT_TRUE(recorders().loadings.empty());
    advanceTo(touched + 0.55);
    // The change falls between 0.45 and 0.55 s after the touch.
    ASSERT_EQ(recorders().loadings.size(), 1u);
    advanceBy(2);
    // A second plate touch that had been accepted would show up here as another entry.
    ASSERT_EQ(recorders().loadings.size(), 1u) << "exactly one scene change";
    EXPECT_EQ(chosen(), 3);

    expectOneLoading("map", l.adType);

    // The loading scene goes on later; the scene it makes reads the global then.
    const MadeScene* next = goOnWithFourChosen();
    // The helper sets the global to 4 before the scene is made, so reading 4 and not the confirmed
    // 3 proves the late read.
    ASSERT_NE(next, nullptr);
    const MadeScene& made = *next;
    EXPECT_EQ(made.module, l.nextModule);
    EXPECT_EQ(l.partner ? made.args.partnerId : made.args.characterId, 4);
    // The chooser passes the one number it is responsible for; the other stays unset and is not
    // sent as some default.
    EXPECT_EQ(l.partner ? made.args.characterId : made.args.partnerId, std::nullopt);
}

// On the second visit nothing is tapped but the plate, so the number 3 can come only from the
// global left by the first visit.
TEST_P(ListChooserBehaviour, ASecondVisitPreviewsAndConfirmsTheChoiceMadeLast) {
    at(allListening());
    choose(3);
    touchPlate();
    // Longer than the 0.5 s from the plate touch to the scene change.
    advanceBy(0.6);
    ASSERT_EQ(recorders().loadings.size(), 1u);

    visit();
    at(look().previewAt + 0.05);
    EXPECT_EQ(previewsShown(), std::vector<int>{3});
    at(look().touchBackAt + 0.02);
    touchPlate();
    advanceBy(0.6);
    // The recorders keep their entries across visits, so the first visit's loading is still
    // counted.
    ASSERT_EQ(recorders().loadings.size(), 2u);
    // Plays the part of the loading scene going on, which makes the recorded scene.
    recorders().loadings.back().next();
    // There is just one, because the first visit's loading was never told to go on.
    ASSERT_EQ(recorders().scenes.size(), 1u);
    const shell::SceneArgs& args = recorders().scenes.front().args;
    EXPECT_EQ(look().partner ? args.partnerId : args.characterId, 3);
}

TEST_P(ListChooserBehaviour, LeavingUnloadsExactlyItsEightFilesAndASecondVisitWorks) {
    // The files loaded before the visit, with this visit's own gone again.
    std::vector<std::string> before = loadedAnimationFiles();
    // The paths come from the chooser's own series type, so the test names the files in the same
    // way as the code that loads them.
    const list_chooser::AnimationSeries thumbnails{
        look().partner ? "images/animation/choosepartner/partnerchoose%d/partnerchoose%d"
                       : "images/animation/mainmodel/mainchoose%d/mainchoose%d",
        ""};
    const list_chooser::AnimationSeries previews{
        look().partner ? "images/animation/choosepartner/partnerchoose%d%d/partnerchoose%d%d"
                       : "images/animation/mainmodel/mainmodel%d/mainmodel%d",
        ""};
    std::vector<std::string> own;
    // Four numbers with a thumbnail and a preview each make the eight files.
    for (int n = 1; n <= 4; ++n) {
        own.push_back(thumbnails.exportJson(n));
        own.push_back(previews.exportJson(n));
    }
    // Each file must be loaded beforehand, or its absence after leaving would prove nothing.
    for (const std::string& path : own)
        ASSERT_NE(std::find(before.begin(), before.end(), path), before.end()) << path;
    std::vector<std::string> expected;
    // What remains keeps its order, which matters because the lists are compared element by
    // element.
    for (const std::string& path : before)
        if (std::find(own.begin(), own.end(), path) == own.end()) expected.push_back(path);

    const int musicStops = audioCalls("stopMusic release");
    // An empty scene loads nothing of its own, so what is left afterwards is the chooser's doing.
    engine::Director::instance().replaceScene(engine::Scene::create());
    engine::Director::instance().step();
    EXPECT_EQ(loadedAnimationFiles(), expected);
    // The texture cache is emptied whole, unlike the animation files, which are unloaded by name.
    EXPECT_EQ(engine::TextureCache::instance().size(), 0u);
    EXPECT_EQ(audioCalls("stopMusic release"), musicStops + 1);
    if (!look().partner) {
        EXPECT_NE(std::find(expected.begin(), expected.end(),
                            "images/animation/bg_selections/bg_selections.ExportJson"),
                  expected.end())
            << "the background animation's file stays";
    }

    // The unloaded files have to be loaded again for this visit, and a choice must work with them.
    visit();
    for (int n = 1; n <= 4; ++n) {
        EXPECT_NE(child(thumbnailTag(n)), nullptr);
        EXPECT_NE(child(previewTag(n)), nullptr);
    }
    at(allListening());
    choose(4);
    EXPECT_EQ(previewsShown(), std::vector<int>{4});
}

INSTANTIATE_TEST_SUITE_P(Looks, ListChooserBehaviour, ::testing::Values(kPartnerLook, kGirlLook),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             return std::string(info.param.name);
                         });

// --- the girl's chooser alone ------------------------------------------------------------

using GirlListChooser = ListChooserTest;

// The girl's root takes touches from 2.5 s, but buttons 2 to 4 join the responders at 3.0 s. In
// the half second between, the first button and the plate are alone in answering.
TEST_F(GirlListChooser, BetweenTouchBackAndThreeSecondsOnlyTheFirstButtonAndThePlateAnswer) {
    enter(kGirlLook);
    G::characterId = 2;  // chosen on an earlier visit
    // Visited again so that the opening runs with 2 as the current choice; both the ignored tap
    // and the accepted one then show as a clear result.
    visit();
    at(2.55);
    choose(3);
    EXPECT_EQ(G::characterId, 2);
    EXPECT_EQ(audioCalls(voiceOf(3)), 0);
    // This tap comes close to 2.8 s, when the opening shows its own preview, so the two meet.
    choose(1);
    EXPECT_EQ(G::characterId, 1);
    EXPECT_EQ(previewsShown(), std::vector<int>{1});
    at(2.9);
    EXPECT_EQ(previewsShown(), std::vector<int>{1}) << "the opening leaves the choice on show";
    // Full opacity shows that the opening's one-second fade was not applied to the preview already
    // chosen.
    EXPECT_EQ(child(previewTag(1))->getOpacity(), 255);
}

// --- the Android back key -----------------------------------------------------------------

class ListChooserBackKey : public ListChooserTest, public ::testing::WithParamInterface<Look> {};

// The key is sent right after entering, while the root still refuses touches, so it must not
// depend on touch being back.
TEST_P(ListChooserBackKey, OnAndroidAsksWhetherToQuitEvenDuringTheOpening) {
    enter(GetParam(), home_test::kAndroid);
    engine::Director::instance().dispatchKey("backClicked");
    const auto& open = native::Alerts::instance().open();
    // The alert is indexed below, so its presence is asserted first.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].message,
              "Are you sure you want to quit the game? Your current progress will be lost.");
}

INSTANTIATE_TEST_SUITE_P(Looks, ListChooserBackKey, ::testing::Values(kPartnerLook, kGirlLook),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             return std::string(info.param.name);
                         });

// --- the carried layers -------------------------------------------------------------------

using CarriedCase = chooser_test::CarriedCase<Look>;
using ListChooserCarriedLayers = chooser_test::CarriedLayersTest<ListChooserTest, Look>;

// Both choosers run the same steps up to the scene change and part there: the partner's must hand
// the model and makeup layers on as they are, the girl's must let the makeup layer go.
TEST_P(ListChooserCarriedLayers, OnlyTheGirlsChooserLetsTheMakeupLayerGo) {
    const CarriedCase& c = GetParam();
    enter(*c.look);
    // Made after entering, because entering starts the game afresh and would not keep layers put
    // into the globals earlier.
    const carried_test::CarriedFace carried(c.onModel);
    // The baseline for the partner's case: an equal count afterwards means no reference was added
    // or dropped on the way.
    const int faceRefs = carried.makeup->getReferenceCount();

    at(std::max(c.look->touchBackAt, c.look->respondersAt) + 0.1);
    // A press without a release is enough, since the plate confirms on touch.
    press(centreOf(child(kPlateTag)));
    advanceBy(0.6);
    // One more step lets the scene change and the old scene's exit run their course.
    engine::Director::instance().step();
    ASSERT_EQ(recorders().loadings.size(), 1u);

    if (c.look->partner) {
        EXPECT_TRUE(G::Model == carried.model) << "the model layer passes through untouched";
        EXPECT_TRUE(G::MakeupLayer == carried.makeup);
        EXPECT_TRUE(G::MakeupLayer.holdsCarry());
        ASSERT_TRUE(carried.face.get());
        EXPECT_EQ(carried.makeup->getReferenceCount(), faceRefs);
        // The check after this block is for the girl's chooser and would contradict the partner's
        // result.
        return;
    }
    carried.expectLetGo();
}

// Each look is tried with the face alone and with the face on the model, as the layer is held
// differently in the two.
INSTANTIATE_TEST_SUITE_P(
    Looks, ListChooserCarriedLayers,
    ::testing::Values(CarriedCase{"girl_face_alone", &kGirlLook, false},
                      CarriedCase{"girl_face_on_model", &kGirlLook, true},
                      CarriedCase{"partner_face_alone", &kPartnerLook, false},
                      CarriedCase{"partner_face_on_model", &kPartnerLook, true}),
    [](const ::testing::TestParamInfo<CarriedCase>& info) { return std::string(info.param.name); });

// --- standing in for the window chooser ------------------------------------------------------

TEST_F(ListChooserTest, SelectedInPlaceOfTheWindowChooserItIsMadeByItsOwnName) {
    start(home_test::kIphone5);
    // Before anything is selected the name gives its own module, which shows that the change below
    // comes from the selection.
    EXPECT_EQ(shell::createScene("scene_characters14")->getModuleName(), "scene_characters14");
    shell::ModuleRegistry::instance().select("scene_characters14", "scene_characters9");
    // The call above has already loaded the module of that name; it is dropped so that the next
    // lookup follows the new selection.
    shell::ModuleRegistry::instance().unloadAll();
    // Set to true first, so that the clearing on entry can be seen.
    G::showBannerAd = true;
    runScene("scene_characters14");
    // The scene is asked for by one name and reports that of the module that made it.
    EXPECT_EQ(sceneName(), "scene_characters9");
    EXPECT_NE(dynamic_cast<list_chooser::ListChooserLayer*>(root()), nullptr);
    EXPECT_FALSE(G::showBannerAd) << "cleared on entering";
}

}  // namespace
