// The show scene: its tree and places per device, the entering timeline, the stages,
// the partner toggle, the figures' touches and the ways out with their carry slots.

#include <algorithm>

#include "../common/TestNames.h"
#include "ShowFixture.h"
#include "engine/TextureCache.h"
#include "native/AdsPopupManager.h"

namespace show_test {
namespace {

// Matches whole strings, so a call logged with other arguments is not counted. The cast keeps
// comparisons with plain int literals free of signed/unsigned mixing.
int countOf(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// Adds the device as a parameter to the common fixture, so the test below runs once for each entry
// of kDevices, with the device's name in the test name.
class ShowPerDevice : public ShowTest, public ::testing::WithParamInterface<Device> {};

TEST_P(ShowPerDevice, TreeAndPlacesOfAFirstVisitWithoutACarriedGirl) {
    const Device& d = GetParam();
    startShow(d);
    // The stage to open on is read from this global, so it has to be set before visit() builds the
    // show.
    G::sceneId = 2;
    show::ShowLayer* root = visit();
    ASSERT_NE(root, nullptr);
    const show::ShowLook& l = look();

    Layer* stage = root->stageLayer();
    EXPECT_EQ(stage->getLocalZOrder(), -1000);
    EXPECT_TRUE(stage->touchThroughTransparent());
    EXPECT_EQ(root->menu()->getLocalZOrder(), 1000);
    EXPECT_EQ(root->menu()->getTouchPriority(), 20);
    // Menu first, the three buttons, then the stage.
    std::vector<Layer*> order = root->getTouchResponders();
    // front() and back() on an empty vector are undefined, so the test has to stop here if there
    // are no responders.
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), root->menu());
    EXPECT_EQ(order.back(), stage);

    struct Node {
        int tag, z;
    };
    // A failed ASSERT leaves the test, so the button pointers used below are known not to be null.
    for (Node n : {Node{30, 2}, Node{31, 10}, Node{0, 10}})
        ASSERT_NE(button(n.tag), nullptr) << n.tag;
    EXPECT_EQ(button(30)->getLocalZOrder(), 2);
    EXPECT_EQ(button(31)->getLocalZOrder(), 10);
    // The dress button belongs to a shown partner. While he is hidden it can neither be seen nor
    // pressed.
    EXPECT_FALSE(button(31)->isVisible());
    EXPECT_FALSE(button(31)->isTouchEnabled());
    for (int tag : {223345, 223346, 2233451, 2233461})
        EXPECT_EQ(rootChild(tag)->getLocalZOrder(), 1110) << tag;

    // A default girl, kept in the scene's tree and named in her slot.
    SpriteLayer* girl = root->girl();
    ASSERT_NE(girl, nullptr);
    EXPECT_TRUE(G::DressupGirl);
    EXPECT_EQ(G::Model.get(), girl);
    // The slot points at her without carrying her: the scene's tree owns her during the show. The
    // slot becomes a carry when the show is left through the map.
    EXPECT_FALSE(G::Model.holdsCarry());
    EXPECT_EQ(girl->getLocalZOrder(), 7);
    EXPECT_TRUE(girl->touchThroughTransparentStrict());
    const engine::Vec2 girlAt = l.girl.position.pick();
    EXPECT_EQ(girl->getPosition(), girlAt);
    EXPECT_DOUBLE_EQ(girl->getScaleX(), l.girl.scale.pick());

    // The partner exists from the start, one z step below the girl (6 against 7). The toggle
    // reveals this node rather than building one.
    SpriteLayer* partner = root->partner();
    ASSERT_NE(partner, nullptr);
    EXPECT_FALSE(partner->isVisible()) << "the placeholder waits hidden";
    EXPECT_EQ(partner->getLocalZOrder(), 6);
    EXPECT_EQ(partner->getPosition(), l.placeholderPartner.position.pick());
    EXPECT_EQ(buttonPicture(button(30)), "menu/common/manadd.png");

    // Hint set 1 runs at its places.
    EXPECT_EQ(rootChild(223346)->getPosition(), l.hint1.finger.pick());
    EXPECT_EQ(rootChild(223345)->getPosition(), l.hint1.bubble.pick());
}

INSTANTIATE_TEST_SUITE_P(Devices, ShowPerDevice, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShowTest, EnteringPlaysTheMusicAndTheBeginSoundOnceAVisitAndShowsTheBannerAt2s) {
    startShow(kIphone5);
    engine::AudioEngine::instance().clearCalls();
    G::sceneId = 1;
    // The banner state sits in a shared manager and can be left over from before, so it is cleared
    // here. Otherwise the later check could pass without this visit showing anything.
    native::AdsPopupManager::sharedManager()->hideBannerAd();
    show::ShowLayer* root = visit();
    const auto& calls = engine::AudioEngine::instance().calls();
    EXPECT_EQ(countOf(calls, "playMusic sfx/bgs/show.mp3 loop"), 1);
    EXPECT_EQ(countOf(effectsPlayed(), "sfx/show/1.mp3"), 1);
    // Stage changes sound the click only.
    ButtonLayer* next = button(0);
    tap(centreOf(next));
    advance(1.2);
    EXPECT_EQ(countOf(effectsPlayed(), "sfx/show/1.mp3"), 1);
    EXPECT_EQ(G::sceneId, 2);
    // The two checks bracket the 2 s mark: after the wait of 1.2 s the banner is still away, and
    // after 1.0 s more, 2.2 s in all, it is up.
    EXPECT_FALSE(native::AdsPopupManager::sharedManager()->bannerIsShowing());
    advance(1.0);
    EXPECT_TRUE(native::AdsPopupManager::sharedManager()->bannerIsShowing());
    (void)root;
    // The next visit plays it again.
    visit();
    // The log is not cleared between the visits, so the count is a running total: one from the
    // first visit and one from this one.
    EXPECT_EQ(countOf(effectsPlayed(), "sfx/show/1.mp3"), 2);
}

TEST_F(ShowTest, NextStageStepsThroughTheStagesWithTheirEffects) {
    startShow(kIphone5);
    G::sceneId = 1;
    show::ShowLayer* root = visit();
    const auto& s = look().stage;
    // Looks the node up afresh at each call, so it holds no pointer across a stage change. A
    // missing picture gives an empty string, in which no key is found, so the check fails instead
    // of crashing.
    auto picture = [&] {
        auto* p = dynamic_cast<SpriteLayer*>(stageChild(s.pictureTag));
        return p && p->getSprite() ? p->getSprite()->picturePath() : "";
    };
    // What one stage must show. The picture key does not follow the stage number: stage 1 shows
    // "show2" and stage 2 shows "show1".
    struct Expect {
        int stage;
        std::string key;
        bool fireworks, animation;
    };
    // The first row checks the stage the visit opened on, so it must not tap. Each later row taps
    // once before its checks.
    bool first = true;
    // The fourth row repeats stage 1 to prove the wrap: a press on stage 3 leads back to 1, with
    // the fireworks on and the animation off again.
    for (const Expect& e : {Expect{1, "show2", true, false}, Expect{2, "show1", false, false},
                            Expect{3, "show3", false, true}, Expect{1, "show2", true, false}}) {
        SCOPED_TRACE(e.stage);
        if (!first) {
            // Past the button's click interval; it acts as the press begins.
            advance(1.05);
            tap(centreOf(button(0)));
        }
        first = false;
        EXPECT_EQ(G::sceneId, e.stage);
        EXPECT_NE(picture().find(e.key), std::string::npos) << picture();
        // The rocket loops exist just while the fireworks stage is up, so leaving stage 1 has to
        // empty them and coming back has to fill them.
        EXPECT_EQ(root->stage().rocketLoops().empty(), !e.fireworks);
        // Rockets B and C start dark; A and the bursts show on the fireworks stage.
        for (int tag : {22222, 1333, 1334, 1335})
            EXPECT_EQ(stageChild(tag)->isVisible(), e.fireworks) << tag;
        EXPECT_EQ(stageChild(s.animationTag)->isVisible(), e.animation);
        EXPECT_NE(stageChild(s.starlightHolderTag), nullptr);
    }
}

TEST_F(ShowTest, RocketsRiseOnTheirOwnDarkTimesFromEachStartOfStageOne) {
    startShow(kIphone5);
    G::sceneId = 1;
    visit();
    // Taken from the look and not from the node, because visit() has already run a step in which
    // rocket A may have left its starting height.
    const double y0 = look().stage.rockets[0].node.y.pick();
    auto* a = stageChild(22222);
    auto* b = stageChild(22223);
    auto* c = stageChild(22224);
    advance(0.2);
    EXPECT_GT(a->getPositionY(), y0) << "A rises at once";
    EXPECT_FALSE(b->isVisible());
    EXPECT_FALSE(c->isVisible());
    advance(0.2);  // 0.4 s: C is lit, B still dark
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(c->isVisible());
    // Now 0.6 s in. With the checks before, C must light between 0.2 and 0.4 s and B between 0.4
    // and 0.6 s.
    advance(0.2);
    EXPECT_TRUE(b->isVisible());
}

TEST_F(ShowTest, ThePartnerToggleMovesTheDressButtonAndIgnoresASecondPressWithin1s) {
    startShow(kIphone5);
    show::ShowLayer* root = visit();
    ButtonLayer* toggle = button(30);
    ButtonLayer* dress = button(31);
    // The resting height of the hidden button. The slide is measured from it, and the button must
    // come back to exactly this value.
    const double y0 = dress->getPositionY();
    tap(centreOf(toggle));
    advance(0.3);  // the press bounce, then the click
    EXPECT_TRUE(root->partnerShown());
    EXPECT_EQ(buttonPicture(toggle), "menu/common/manback.png");
    EXPECT_TRUE(dress->isVisible());
    // During its slide the button can be seen but not pressed. Touch comes on once it has arrived,
    // 120 above its resting place.
    EXPECT_FALSE(dress->isTouchEnabled());
    EXPECT_TRUE(root->partner()->isVisible());
    advance(0.6);
    EXPECT_DOUBLE_EQ(dress->getPositionY(), y0 + 120);
    EXPECT_TRUE(dress->isTouchEnabled());
    EXPECT_EQ(rootChild(2233451)->getPosition(), look().hint2.bubble.pick());
    EXPECT_FALSE(rootChild(223346)->isVisible()) << "set 1 stops";

    // About 0.9 s have been advanced since the first tap (0.3 + 0.6), so this one falls inside the
    // 1 s lock. The next tap comes 1.3 s after this one and is accepted.
    tap(centreOf(toggle));  // within 1 s of the last release: nothing
    advance(0.3);
    EXPECT_TRUE(root->partnerShown());
    advance(1.0);
    tap(centreOf(toggle));
    advance(0.3);
    EXPECT_FALSE(root->partnerShown());
    // Hiding runs in the opposite order: touch goes off at once, while the button stays visible
    // until it has slid back down.
    EXPECT_FALSE(dress->isTouchEnabled());
    advance(0.6);
    EXPECT_FALSE(dress->isVisible());
    EXPECT_DOUBLE_EQ(dress->getPositionY(), y0);
}

TEST_F(ShowTest, ATouchMirrorsAndRaisesAFigureAndATransparentPixelPassesThrough) {
    // Both systems are run because the mirroring differs: a touch flips the girl's horizontal
    // scale on the iPhone but leaves it alone on Android.
    for (const Device& d : {kIphone5, kAndroid}) {
        SCOPED_TRACE(d.name);
        startShow(d);
        show::ShowLayer* root = visit();
        SpriteLayer* girl = root->girl();
        SpriteLayer* partner = root->partner();
        // Shown directly instead of through the toggle, so that no slide, hint or press lock plays
        // a part in this test.
        partner->setVisible(true);
        const double scale = girl->getScaleX();
        // The girl's box corner is clear: nothing takes the touch.
        const engine::Rect box = girl->boundingBoxInWorld();
        tap({box.minX() + 2, box.minY() + 2});
        EXPECT_DOUBLE_EQ(girl->getScaleX(), scale);
        tap(onBody(partner));
        // The figures swap the two z values: the touched one takes 7 and the other drops to 6, so
        // the last touched is in front.
        EXPECT_EQ(partner->getLocalZOrder(), 7);
        EXPECT_EQ(girl->getLocalZOrder(), 6);
        tap(onBody(girl));
        EXPECT_EQ(girl->getLocalZOrder(), 7);
        EXPECT_EQ(partner->getLocalZOrder(), 6);
        EXPECT_DOUBLE_EQ(girl->getScaleX(), d.os == engine::OsKind::Android ? scale : -scale);
        // Mirrored, she still takes a touch on her body.
        tap(onBody(girl));
        // On the iPhone the second turn undoes the first (scale, -scale, scale). On Android the
        // scale never changed, so the same value holds for both.
        EXPECT_DOUBLE_EQ(girl->getScaleX(), scale);
    }
}

TEST_F(ShowTest, ADragStepOutOfTheBandIsDropped) {
    startShow(kIphone5);
    show::ShowLayer* root = visit();
    SpriteLayer* girl = root->girl();
    const engine::Vec2 at = onBody(girl);
    const engine::Vec2 start = girl->getPosition();
    // The touch is held down without a release, so the moves below belong to one drag.
    press(at);
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved, at + engine::Vec2(20, 0));
    EXPECT_DOUBLE_EQ(girl->getPositionX(), start.x + 20);
    // Far left: the girl's x would go below 50.
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved,
                                               at + engine::Vec2(-400, 0));
    // The step is dropped whole and not clamped: the girl stays at start.x + 20, where the last
    // accepted step left her, and is not pushed to the edge at 50.
    EXPECT_DOUBLE_EQ(girl->getPositionX(), start.x + 20);
    release(at);
}

TEST_F(ShowTest, ACarriedGirlIsUnmirroredAndTheMapExitParksBothFigures) {
    startShow(kIphone5);
    engine::RefPtr<SpriteLayer> carried = buildGirl(2);
    // A girl can arrive turned round from an earlier scene. This value differs from the look's in
    // sign, so the check below shows that the visit sets the scale anew.
    carried->setScaleX(-0.7);
    G::Model.carry(carried.get());
    G::DressupGirl = true;
    show::ShowLayer* root = visit();
    EXPECT_EQ(root->girl(), carried.get());
    EXPECT_DOUBLE_EQ(carried->getScaleX(), look().girl.scale.pick());

    // A weak reference, so that the test itself does not keep the placeholder alive and can see
    // when it is destroyed.
    engine::WeakRef<SpriteLayer> placeholder(root->partner());
    root->menu()->onMap(root->menu());
    ASSERT_EQ(map_test::recorders().loadings.size(), 1u);
    EXPECT_EQ(map_test::recorders().loadings[0].adType, "");
    EXPECT_EQ(G::Model.get(), carried.get());
    EXPECT_TRUE(G::Model.holdsCarry());
    EXPECT_EQ(carried->getParent(), root->stageLayer()) << "she stays until the show goes";
    EXPECT_EQ(G::AnotherModel.get(), placeholder.get());
    EXPECT_TRUE(G::AnotherModel.holdsCarry());
    // Unlike the girl, the partner leaves the tree at the exit, so from here the slot's carry is
    // what keeps him alive.
    EXPECT_EQ(placeholder->getParent(), nullptr);
    step(2);

    // A second visit parks a new placeholder: the first one goes.
    visit()->menu()->onMap(show()->menu());
    step(2);
    // The slot was the first placeholder's last holder, so carrying the new one destroys it.
    // Parked partners therefore do not pile up from visit to visit.
    EXPECT_TRUE(placeholder.expired());
    EXPECT_NE(G::AnotherModel.get(), nullptr);
}

TEST_F(ShowTest, TheDressPartnerHandOverRunsOnceAndLeadsToThePartnerChoice) {
    startShow(kIphone5);
    // This flag and the carried partner together make the show open with him already shown. The
    // dress button is then visible and pressable right after the visit, with no toggle press.
    G::DressupMan = true;
    engine::RefPtr<SpriteLayer> dressed(SpriteLayer::create(look().placeholderPartnerPicture));
    G::AnotherModel.carry(dressed.get());
    show::ShowLayer* root = visit();
    EXPECT_TRUE(root->partnerShown());
    EXPECT_TRUE(dressed->isVisible());
    // A dressed partner has a place of his own in the look, separate from the placeholder's.
    EXPECT_EQ(dressed->getPosition(), look().dressedPartner.position.pick());
    ButtonLayer* dress = button(31);
    EXPECT_TRUE(dress->isVisible());
    EXPECT_TRUE(dress->isTouchEnabled());
    EXPECT_EQ(buttonPicture(button(30)), "menu/common/manback.png");

    press(centreOf(dress));
    release(centreOf(dress));
    press(centreOf(dress));  // during the bounce
    release(centreOf(dress));
    advance(0.5);
    // Two full presses were made with no time between them, yet one loading is recorded: the
    // hand-over must not park the figures or start the loading twice.
    ASSERT_EQ(map_test::recorders().loadings.size(), 1u);
    const auto& call = map_test::recorders().loadings[0];
    // The map exit passes an empty ad type, so this value tells the two ways out apart.
    EXPECT_EQ(call.adType, "TP");
    EXPECT_EQ(G::AnotherModel.get(), dressed.get());
    EXPECT_EQ(dressed->getParent(), nullptr);
    EXPECT_TRUE(G::Model.holdsCarry());
    // The recorded loading keeps its continuation without running it. Calling it by hand plays the
    // end of the loading, which is when the next scene is asked for.
    call.next();
    ASSERT_FALSE(map_test::recorders().scenes.empty());
    EXPECT_EQ(map_test::recorders().scenes.back().module, "scene_characters8");
}

TEST_F(ShowTest, ThePhotoRendersTheStageLayerOnly) {
    startShow(kIphone5);
    show::ShowLayer* root = visit();
    // The buttons and hints are children of the root and not of the stage layer, so they stay out
    // of the picture.
    EXPECT_EQ(root->menu()->screenshotLayer.get(), root->stageLayer());
}

TEST_F(ShowTest, ADefaultGirlWearsTheCarriedFaceOnlyOnceTheMakeupStationWasPlayed) {
    for (bool makeupPlayed : {false, true}) {
        SCOPED_TRACE(makeupPlayed);
        startShow(kIphone5);
        engine::RefPtr<Layer> station(Layer::create());
        SpriteLayer* face = makeup_layer::buildMakeupLayer(station.get());
        // The slot must take the face before the station lets it go. In the other order the
        // station's reference could be the last one and the face would be destroyed.
        G::MakeupLayer.carry(face);
        station->removeChild(face, true);
        G::MakupGirl = makeupPlayed;
        show::ShowLayer* root = visit();
        engine::Node* worn = root->girl()->getChildByTag(G::tagLayerMakeup);
        // Compares pointers: she has to wear the carried node itself and not a copy. Without the
        // played flag there is nothing at that tag, although the slot is filled.
        EXPECT_EQ(worn, makeupPlayed ? face : nullptr);
    }
}

TEST_F(ShowTest, TheDesktopPlayerShowsNoBanner) {
    startShow(kIphone5);
    G::isDesktopPlayer = true;
    native::AdsPopupManager::sharedManager()->hideBannerAd();
    visit();
    // Well past the 2 s at which the banner comes up elsewhere, so its absence is not a matter of
    // looking too early.
    advance(2.5);
    EXPECT_FALSE(native::AdsPopupManager::sharedManager()->bannerIsShowing());
}

TEST_F(ShowTest, TheHomeActionLetsTheCarriedGirlGoWithTheShow) {
    startShow(kIphone5);
    engine::RefPtr<SpriteLayer> carried = buildGirl(1);
    G::Model.carry(carried.get());
    G::DressupGirl = true;
    engine::WeakRef<SpriteLayer> girl(carried.get());
    // Drops the test's own reference. From here the girl lives by the carry slot and then by the
    // show, which is what the weak reference observes.
    carried = nullptr;
    show::ShowLayer* root = visit();
    root->menu()->whenHomeBack();
    step(2);
    EXPECT_TRUE(girl) << "the running show still holds her";
    // The home action empties the slot, unlike the map exit, which keeps her there as a carry.
    // That leaves the scene's tree as her holder until the scene is replaced.
    EXPECT_FALSE(G::Model);
    engine::Director::instance().replaceScene(engine::Scene::create());
    step(2);
    EXPECT_FALSE(girl) << "and lets her go with itself";
}

TEST_F(ShowTest, AStageOutsideTheThreeIsShownAsStageOneWithALogLine) {
    startShow(kIphone5);
    G::sceneId = 7;
    visit();
    EXPECT_TRUE(loggedContaining("stage 7 is not one of the 3 stages"));
    auto* picture = dynamic_cast<SpriteLayer*>(stageChild(look().stage.pictureTag));
    EXPECT_NE(picture->getSprite()->picturePath().find("show2"), std::string::npos);
    tap(centreOf(button(0)));
    // The next stage is counted from the stage shown: 7 was treated as 1, so one press gives 2 and
    // not 8.
    EXPECT_EQ(G::sceneId, 2);
}

// A show whose look switches its separable pieces off, as an earlier show would.
const show::ShowLook& plainLook() {
    // Built once, on the first call, as a copy of the live look with just the switches changed, so
    // places and pictures stay those of the live show.
    static const show::ShowLook look = [] {
        show::ShowLook l = show::showLook();
        l.stage.on = false;
        l.hints = false;
        l.mirroring = false;
        l.bandDrag = false;
        l.partner = false;
        return l;
    }();
    return look;
}

// A namespace-scope constant, so the registration runs during static initialisation, before the
// tests start. The variant name keeps it apart from the live show, which the fixture selects with
// an empty name.
const bool plainRegistered = [] {
    shell::ModuleOptions options;
    options.variant = "show-test:plain";
    return shell::registerModule(
        module_names::kSceneShow, [] { return std::any(show::showModule(plainLook())); }, options);
}();

TEST_F(ShowTest, ALookCanSwitchOffTheEffectsHintsMirroringBandAndPartner) {
    startShow(kIphone5);
    // Has to follow startShow(), which selects the live show and would undo this choice.
    shell::ModuleRegistry::instance().select(module_names::kSceneShow, "show-test:plain");
    G::sceneId = 1;
    show::ShowLayer* root = visit();
    ASSERT_NE(root, nullptr);
    // With the effects off the nodes are not created at all, rather than created and hidden. The
    // same goes for the hints and the two partner buttons below.
    for (int tag : {22222, 1333, 2200, 15161314}) EXPECT_EQ(stageChild(tag), nullptr) << tag;
    for (int tag : {223345, 223346, 30, 31}) EXPECT_EQ(rootChild(tag), nullptr) << tag;
    EXPECT_EQ(root->partner(), nullptr);
    EXPECT_NE(button(0), nullptr) << "the stages are still stepped through";

    SpriteLayer* girl = root->girl();
    const double scale = girl->getScaleX();
    const engine::Vec2 at = onBody(girl);
    // One held press serves both checks: first that the touch does not turn her, then that the
    // drag follows it.
    press(at);
    EXPECT_DOUBLE_EQ(girl->getScaleX(), scale) << "no turn";
    // Without the band the girl follows the finger even far to the left.
    const engine::Vec2 start = girl->getPosition();
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved,
                                               at + engine::Vec2(-150, 0));
    // In the live show a step that took her x below 50 would be dropped. Here the full 150 is
    // applied with no such limit.
    EXPECT_DOUBLE_EQ(girl->getPositionX(), start.x - 150);
    release(at + engine::Vec2(-150, 0));
}

}  // namespace
}  // namespace show_test
