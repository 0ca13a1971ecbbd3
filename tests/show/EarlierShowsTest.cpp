// The two earlier shows ("second" and "particles" of scene_show): their places, scales,
// z orders and priorities per device, the partner's states and toggle, the touch order
// of a figure over a button, the particle menu and its colour bars, the snow and the
// photo, and every way out (pressed twice) with its carry slots.

#include <algorithm>

#include "../common/TestNames.h"
#include "ShowFixture.h"
#include "core/Canvas.h"
#include "native/AdsPopupManager.h"
#include "scenes/figure/Wardrobe.h"
#include "scenes/show/EarlierShows.h"

namespace show_test {
namespace {

// The variant name shared by the registrations below and the selections in startVariant. Both must
// use the same string, or the two dress-partner targets would not resolve to the recorders.
constexpr const char* kRecord = "show-test:record";

// The scenes the dress-partner buttons lead to, recorded.
const bool targetsRecorded = [] {
    // The bool exists only to give this lambda somewhere to run: it is evaluated once, during
    // static initialisation, so both recorders are registered before a test body starts.
    shell::ModuleOptions options;
    options.variant = kRecord;
    for (const char* module : {module_names::kSceneDressLadybro, module_names::kSceneSelection2})
        shell::registerScene(
            module,
            [module](const shell::SceneArgs& args) {
                map_test::recorders().scenes.push_back({module, args});
                return recording::recordedScene(module);
            },
            options);
    return true;
}();

class EarlierShowTest : public ShowTest {
  protected:
    // Runs first in each test or loop pass. Globals such as G::sceneId, G::DressupGirl or a
    // carried figure are set after it and before visit(), which builds the show from them.
    void startVariant(const Device& device, const std::string& variant) {
        startShow(device);
        shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
        modules.select(module_names::kSceneShow, variant);
        modules.select(module_names::kSceneDressLadybro, kRecord);
        modules.select(module_names::kSceneSelection2, kRecord);
        variant_ = variant;
    }
    // Any name other than "second" gives the particle look, so startVariant must have set variant_
    // before this is asked.
    const show::ShowLook& variantLook() const {
        return variant_ == "second" ? show::secondShowLook() : show::particleShowLook();
    }
    // These three look their button up by tag at each call and keep no pointer, so after a second
    // visit or another variant they give the current show's button.
    ButtonLayer* next() const { return button(0); }
    ButtonLayer* toggle() const { return button(30); }
    ButtonLayer* dress() const { return button(31); }
    // Dereferences the menu pointer directly, so it may be called only after visit() has built the
    // particle variant.
    const show::ShowParticleMenu& particles() const { return *show()->particleMenu(); }
    // Presses and releases a button and lets its bounce and click run.
    void click(ButtonLayer* b) {
        // The 0.3 s that follows is part of the timing in the tests below: two clicks in a row
        // begin 0.3 s apart, and a click followed by advance(0.6) leaves 0.9 s since the tap.
        tap(centreOf(b));
        advance(0.3);
    }
    // Moves a figure so that a point of its body lies on the point.
    static void bodyOnto(engine::Node* figure, const engine::Vec2& point) {
        // The figure is shifted by the gap between its body point and the target, since its
        // position need not lie on an opaque part. With a body point at (200, 500) and a target of
        // (585, 315) it moves by (385, -185).
        figure->setPosition(figure->getPosition() + (point - onBody(figure)));
    }
    // A dressed partner carried in from a wardrobe: a girl's model stands in for him,
    // with nothing in her hand, which would lie over the partner buttons and take their
    // taps.
    engine::RefPtr<SpriteLayer> carryDressedPartner() {
        // The slot and G::DressupMan have to be set together: the flag without a carried figure
        // gives the placeholder, and a carried figure without the flag is let go. The caller keeps
        // the returned reference, so it can compare pointers after the visit.
        engine::RefPtr<SpriteLayer> partner = buildGirl(3);
        partner->getChildByTag(wardrobe::girl().tagOf("cloth9"))->setVisible(false);
        G::AnotherModel.carry(partner.get());
        G::DressupMan = true;
        G::characterId = 1;
        return partner;
    }

    // Kept by startVariant for variantLook and for the tests that branch on the variant.
    std::string variant_;
};

// Corners are given rather than centres, and a button's centre lies 55 further on both axes: the
// iPhone 5 corner (530, 384) is the centre (585, 439) that taps use. Positions are for a visit
// with nothing carried in.
struct Expected {
    const char* name;
    const char* variant;
    Device device;
    engine::Vec2 showPartnerCorner, nextStageCorner;
    engine::Vec2 girlAt, partnerAt;
    double scale;  // of the girl and of the placeholder
    int girlZ, partnerZ;
    // Compared with the buttons' priority of 1, where the higher number is asked first: figures at
    // 200 take a touch before a button beneath them, figures at 0 come after it.
    int stagePriority, figurePriority;
    double clickInterval;
    bool partnerShown;
};

// A failing case names itself in the test output.
void PrintTo(const Expected& e, std::ostream* out) {
    *out << e.name;
}

// The rows are filled by position, so a new field in Expected needs a value at the same place in
// all eight. On each device the next-stage corner lies 124 below the show-partner corner, as in
// 384 - 260, and the Android rows repeat the iPhone 5 numbers.
const Expected kExpected[] = {
    {"second_iphone4",
     "second",
     kIphone4,
     {530, 354},
     {530, 230},
     {240, 409},
     {459, 419},
     0.85,
     6,
     5,
     10,
     200,
     1,
     false},
    {"second_iphone5",
     "second",
     kIphone5,
     {530, 384},
     {530, 260},
     {228, 534},
     {476, 565},
     0.9,
     6,
     5,
     10,
     200,
     1,
     false},
    {"second_ipad",
     "second",
     kIpad,
     {660, 354},
     {660, 230},
     {243, 488},
     {496, 505},
     0.95,
     6,
     5,
     10,
     200,
     1,
     false},
    {"second_android",
     "second",
     kAndroid,
     {530, 384},
     {530, 260},
     {228, 534},
     {476, 565},
     0.9,
     6,
     5,
     10,
     200,
     1,
     false},
    {"particles_iphone4",
     "particles",
     kIphone4,
     {530, 354},
     {530, 230},
     {200, 429},
     {419, 259},
     0.85,
     7,
     6,
     0,
     0,
     0,
     true},
    {"particles_iphone5",
     "particles",
     kIphone5,
     {530, 384},
     {530, 260},
     {188, 554},
     {436, 405},
     0.9,
     7,
     6,
     0,
     0,
     0,
     true},
    {"particles_ipad",
     "particles",
     kIpad,
     {660, 354},
     {660, 230},
     {213, 488},
     {491, 345},
     0.95,
     7,
     6,
     0,
     0,
     0,
     true},
    {"particles_android",
     "particles",
     kAndroid,
     {530, 384},
     {530, 260},
     {188, 554},
     {436, 405},
     0.9,
     7,
     6,
     0,
     0,
     0,
     true},
};

// Joins the fixture's helpers to gtest's parameter interface, so the test body can use both
// startVariant and GetParam.
class EarlierShowPerDevice : public EarlierShowTest,
                             public ::testing::WithParamInterface<Expected> {};

TEST_P(EarlierShowPerDevice, PlacesScalesZOrdersPrioritiesAndClickIntervals) {
    const Expected& e = GetParam();
    startVariant(e.device, e.variant);
    show::ShowLayer* root = visit();
    ASSERT_NE(root, nullptr);

    // The stage's z order of -1000 draws it and its figures below the buttons, and the menu's 1000
    // lies above them. In the second show touches are therefore offered to the figures (200), the
    // menu (20), the stage (10) and the buttons (1) in that order.
    Layer* stage = root->stageLayer();
    EXPECT_EQ(stage->getLocalZOrder(), -1000);
    EXPECT_EQ(stage->getTouchPriority(), e.stagePriority);
    EXPECT_EQ(root->menu()->getTouchPriority(), 20);
    EXPECT_EQ(root->menu()->getLocalZOrder(), 1000);

    struct ButtonCase {
        int tag, z;
        engine::Vec2 corner;
    };
    // The dress-partner button stands out by 124 when the partner is shown at entry.
    const engine::Vec2 out{0, e.partnerShown ? 124.0 : 0.0};
    // While the partner is hidden, buttons 30 and 31 share a corner and z order 2 keeps the toggle
    // on top. With the partner shown on iPhone 5, the dress-partner corner is 384 + 124 = 508.
    for (const ButtonCase& b :
         {ButtonCase{30, 2, e.showPartnerCorner}, ButtonCase{31, 1, e.showPartnerCorner + out},
          ButtonCase{0, 1, e.nextStageCorner}}) {
        SCOPED_TRACE(b.tag);
        ButtonLayer* layer = button(b.tag);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getLocalZOrder(), b.z);
        EXPECT_EQ(cornerOf(layer), b.corner);
        EXPECT_EQ(layer->getTouchPriority(), 1);
        EXPECT_DOUBLE_EQ(layer->minClickInterval, e.clickInterval);
    }

    SpriteLayer* girl = root->girl();
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->getPosition(), e.girlAt);
    EXPECT_DOUBLE_EQ(girl->getScaleX(), e.scale);
    EXPECT_EQ(girl->getLocalZOrder(), e.girlZ);
    EXPECT_EQ(girl->getTouchPriority(), e.figurePriority);
    EXPECT_TRUE(girl->touchThroughTransparentStrict());
    EXPECT_TRUE(girl->moveOnTouch);

    // Nothing was carried in, so this is the placeholder. It exists in both variants even while
    // hidden, which lets the toggle show it later without building it.
    SpriteLayer* partner = root->partner();
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->getPosition(), e.partnerAt);
    EXPECT_DOUBLE_EQ(partner->getScaleX(), e.scale);
    EXPECT_EQ(partner->getLocalZOrder(), e.partnerZ);
    EXPECT_EQ(partner->getTouchPriority(), e.figurePriority);
    // Four signs of one state that must agree: the figure's visibility, the show's own flag, the
    // dress-partner button's visibility and the toggle's picture, which offers to send him back
    // while he is out.
    EXPECT_EQ(partner->isVisible(), e.partnerShown);
    EXPECT_EQ(root->partnerShown(), e.partnerShown);
    EXPECT_EQ(dress()->isVisible(), e.partnerShown);
    EXPECT_EQ(buttonPicture(toggle()),
              e.partnerShown ? "menu/common/manback.png" : "menu/common/manadd.png");

    // None of the live show's stage effects or hints.
    for (int tag : {22222, 1333, 2200, 15161314}) EXPECT_EQ(stageChild(tag), nullptr) << tag;
    for (int tag : {223345, 223346, 2233451, 2233461}) EXPECT_EQ(rootChild(tag), nullptr) << tag;
}

// Runs the test once per row of kExpected, so a new device or variant needs only another row.
INSTANTIATE_TEST_SUITE_P(Variants, EarlierShowPerDevice, ::testing::ValuesIn(kExpected),
                         test_names::ByCaseName());

TEST_F(EarlierShowTest, TheParticleMenuStandsBelowTheNextStageButtonOnEveryDevice) {
    struct Case {
        Device device;
        engine::Vec2 corner;
    };
    // Each corner lies another 124 below that device's next-stage corner, as in 230 - 106 and 260
    // - 136. The world is started again for each device, as places are picked when the show is
    // built.
    for (const Case& c : {Case{kIphone4, {530, 106}}, Case{kIphone5, {530, 136}},
                          Case{kIpad, {660, 106}}, Case{kAndroid, {530, 136}}}) {
        SCOPED_TRACE(c.device.name);
        startVariant(c.device, "particles");
        visit();
        struct Node {
            int tag, z;
            std::string picture;
            bool shown;
        };
        // All five buttons start on the same corner. The menu button covers the other four through
        // its higher z order, and those are also hidden and untouchable, so a tap there can only
        // reach the menu button.
        for (const Node& n : {Node{200, 2, "images/dress/showmenu/1.png", true},
                              Node{201, 1, "images/dress/showmenu/2.png", false},
                              Node{202, 1, "images/dress/showmenu/3.png", false},
                              Node{203, 1, "images/dress/showmenu/4.png", false},
                              Node{204, 1, "images/dress/showmenu/5.png", false}}) {
            SCOPED_TRACE(n.tag);
            ButtonLayer* b = button(n.tag);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(cornerOf(b), c.corner);
            EXPECT_EQ(b->getLocalZOrder(), n.z);
            EXPECT_EQ(buttonPicture(b), n.picture);
            EXPECT_EQ(b->isVisible(), n.shown);
            EXPECT_EQ(b->isTouchEnabled(), n.shown);
            // The menu button has no rest between clicks and may be closed right after opening,
            // while the four it fans out wait a second between theirs.
            EXPECT_DOUBLE_EQ(b->minClickInterval, n.tag == 200 ? 0.0 : 1.0);
            EXPECT_EQ(b->defaultTouchSound,
                      std::optional<std::string>("sfx/common/menu-item-click.mp3"));
        }
        // The bars at the canvas's top centre, in the stage layer, stopped; the snow in the
        // root between the buttons and the menu.
        for (int i = 1; i <= 5; ++i) {
            // Bars are numbered from 1, so bar 1 has tag 2509 and bar 5 has tag 2513. Being
            // inactive here shows that entering the show starts none of them.
            engine::ParticleSystem* bar = particles().bar(i);
            ASSERT_NE(bar, nullptr) << i;
            EXPECT_EQ(bar, stageChild(2508 + i));
            EXPECT_EQ(bar->getLocalZOrder(), 5);
            EXPECT_EQ(bar->getPosition(),
                      engine::Vec2(G::canvasSize.width / 2, G::canvasSize.height));
            EXPECT_FALSE(bar->isActive());
        }
        // The snow's parent is the root and not the stage layer. That places it over the whole
        // stage, whose z order is -1000, and over the buttons at 1 and 2, but under the menu at
        // 1000.
        engine::Node* snow = particles().snow();
        ASSERT_NE(snow, nullptr);
        EXPECT_EQ(snow->getParent(), show());
        EXPECT_EQ(snow->getLocalZOrder(), 8);
    }
}

TEST_F(EarlierShowTest, ADefaultGirlIsBuiltOnceBlinksAndIsShownAgainOnTheNextVisit) {
    for (const char* variant : {"second", "particles"}) {
        SCOPED_TRACE(variant);
        startVariant(kIphone5, variant);
        // With the flag off the show has to build a girl itself. It must then set the flag and
        // fill G::Model, because the next visit decides by these whether to build or to reuse.
        G::DressupGirl = false;
        show::ShowLayer* root = visit();
        SpriteLayer* girl = root->girl();
        ASSERT_NE(girl, nullptr);
        EXPECT_TRUE(G::DressupGirl);
        EXPECT_EQ(G::Model.get(), girl);
        engine::Node* eyes = girl->getChildByTag(35);
        ASSERT_NE(eyes, nullptr);
        bool closed = false, open = false;
        // The node with tag 35 shows the closed eyes, so visible counts as closed. Sixty samples
        // 0.1 s apart cover 6 s, in which both states must turn up at least once.
        for (int i = 0; i < 60; ++i) {
            advance(0.1);
            (eyes->isVisible() ? closed : open) = true;
        }
        EXPECT_TRUE(closed && open) << "she blinks";

        // Leaving by the map carries her out, and the two steps let the old show go before the
        // next visit. Comparing pointers then proves she was reused and not rebuilt to look alike.
        root->menu()->onMap(root->menu());
        step(2);
        EXPECT_EQ(visit()->girl(), girl) << "the same girl, carried";
    }
}

TEST_F(EarlierShowTest, ADefaultGirlWearsTheCarriedFaceOnlyOnceTheMakeupStationWasPlayed) {
    for (const char* variant : {"second", "particles"}) {
        for (bool makeupPlayed : {false, true}) {
            SCOPED_TRACE(std::string(variant) + (makeupPlayed ? " after makeup" : ""));
            startVariant(kIphone5, variant);
            engine::RefPtr<Layer> station(Layer::create());
            // The face is built inside a throwaway layer and carried before it is removed from it:
            // the slot's reference is what keeps it alive once its parent lets go.
            SpriteLayer* face = makeup_layer::buildMakeupLayer(station.get());
            G::MakeupLayer.carry(face);
            station->removeChild(face, true);
            // The face lies in its slot in both passes, so this flag alone decides whether the
            // girl wears it.
            G::MakupGirl = makeupPlayed;
            show::ShowLayer* root = visit();
            EXPECT_EQ(root->girl()->getChildByTag(G::tagLayerMakeup),
                      makeupPlayed ? face : nullptr);
        }
    }
}

TEST_F(EarlierShowTest, ACarriedGirlMissingFromHerSlotIsBuiltInHerDefaultOutfit) {
    startVariant(kIphone5, "second");
    // The opposite mismatch to the flag being off: she is said to be dressed but the slot is
    // empty. The show must log this, fall back to a default girl and put her into the slot.
    G::DressupGirl = true;  // and no G::Model
    show::ShowLayer* root = visit();
    ASSERT_NE(root->girl(), nullptr);
    EXPECT_EQ(G::Model.get(), root->girl());
    EXPECT_TRUE(loggedContaining("no dressed girl is carried"));
}

TEST_F(EarlierShowTest, TheStagesCycleThroughTheirPicturesFromTheStageLastShown) {
    for (const char* variant : {"second", "particles"}) {
        SCOPED_TRACE(variant);
        startVariant(kIphone5, variant);
        // Starting at the last stage separates entering from stepping: the visit must show stage 3
        // unchanged, and the first press must wrap round to 1.
        G::sceneId = 3;
        visit();
        // Reads the picture afresh at each call and gives an empty string when the sprite is
        // absent, so a missing background fails the comparison instead of crashing the test.
        auto picture = [&] {
            auto* p = dynamic_cast<SpriteLayer*>(stageChild(10));
            return p && p->getSprite() ? p->getSprite()->picturePath() : "";
        };
        EXPECT_EQ(picture(), "images/show/background/show3_iphone5.png");
        for (int stage : {1, 2, 3}) {
            advance(1.1);  // past the second show's click interval
            // Pressed and stepped without a release, so that the stage is seen to change when the
            // touch begins. The release comes after the checks and ends the touch before the next
            // round.
            press(centreOf(next()));
            step();
            EXPECT_EQ(G::sceneId, stage) << "at the touch's beginning";
            EXPECT_EQ(picture(),
                      "images/show/background/show" + std::to_string(stage) + "_iphone5.png");
            release(centreOf(next()));
        }
    }
}

TEST_F(EarlierShowTest, MusicBeginSoundAndBannerAsEachVariantTimesThem) {
    struct Case {
        const char* variant;
        std::string music, begin;
        double bannerAfter;
    };
    for (const Case& c : {Case{"second", "sfx/bgs/2.mp3", "sfx/show/1.mp3", 0},
                          Case{"particles", "sfx/bgs/show.mp3", "sfx/show/show.mp3", 2}}) {
        SCOPED_TRACE(c.variant);
        startVariant(kIphone5, c.variant);
        G::sceneId = 1;
        // The world's reset makes a new manager: asked for afresh each time.
        auto ads = [] { return native::AdsPopupManager::sharedManager(); };
        // Clears the banner and the recorded calls before the visit, so that whatever is found
        // afterwards was caused by the visit itself.
        ads()->hideBannerAd();
        engine::AudioEngine::instance().clearCalls();
        visit();
        EXPECT_EQ(ads()->bannerIsShowing(), c.bannerAfter == 0);
        // Brackets the particle show's 2 s delay: still no banner at 1.9 s, and one at 2.1 s. The
        // second show has its banner from the start and must keep it.
        advance(1.9);
        EXPECT_EQ(ads()->bannerIsShowing(), c.bannerAfter == 0);
        advance(0.2);
        EXPECT_TRUE(ads()->bannerIsShowing());
        // Three stage changes: the begin sound once, the music never started again.
        for (int i = 0; i < 3; ++i) {
            // The wait is longer than the second show's 1 s interval, so all three taps count
            // there too. From stage 1 they go through 2 and 3 back to 1, and even that return must
            // not sound the beginning again.
            advance(1.1);
            tap(centreOf(next()));
        }
        const auto& calls = engine::AudioEngine::instance().calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "playMusic " + c.music + " loop"), 1);
        const std::vector<std::string> effects = effectsPlayed();
        EXPECT_EQ(std::count(effects.begin(), effects.end(), c.begin), 1);
        // Another visit sounds it again.
        visit();
        // The recorded calls were not cleared between the visits, so the expected count of 2 is
        // the sum of both.
        const std::vector<std::string> again = effectsPlayed();
        EXPECT_EQ(std::count(again.begin(), again.end(), c.begin), 2);

        // Never a banner in the desktop player.
        startVariant(kIphone5, c.variant);
        G::isDesktopPlayer = true;
        ads()->hideBannerAd();
        visit();
        // Waits past the 2 s delay, so that a banner that is merely late would still be caught.
        advance(2.5);
        EXPECT_FALSE(ads()->bannerIsShowing());
    }
}

TEST_F(EarlierShowTest, TheSecondShowsPartnerToggleFromHiddenShowsTheManAndRaisesTheButton) {
    startVariant(kIphone5, "second");
    show::ShowLayer* root = visit();
    SpriteLayer* man = root->partner();
    ASSERT_NE(man, nullptr);
    EXPECT_GT(man->getChildrenCount(), 0u) << "a man in his default outfit";
    // Read while the button rests behind the toggle. It is 439 on iPhone 5, so the raised button
    // stands at 559 and must come back to 439 exactly.
    const double y0 = dress()->getPositionY();

    click(toggle());
    EXPECT_TRUE(root->partnerShown());
    EXPECT_TRUE(man->isVisible());
    EXPECT_EQ(buttonPicture(toggle()), "menu/common/manback.png");
    EXPECT_TRUE(dress()->isVisible());
    // The click has let 0.3 s pass and the button is still on its way. Touch is enabled by a
    // delayed step at the end of the rise, which the next 0.6 s must reach.
    EXPECT_FALSE(dress()->isTouchEnabled()) << "not while it rises";
    advance(0.6);
    EXPECT_DOUBLE_EQ(dress()->getPositionY(), y0 + 120);
    EXPECT_TRUE(dress()->isTouchEnabled());

    // The first release is 0.9 s back, 0.3 s in the click and 0.6 s waited, so this click falls
    // inside the 1 s interval and must change nothing.
    click(toggle());  // within 1 s of the release: nothing
    EXPECT_TRUE(root->partnerShown());
    advance(1.0);
    click(toggle());
    EXPECT_FALSE(root->partnerShown());
    EXPECT_FALSE(man->isVisible());
    // Hiding is not the mirror image of showing: touch goes at once, so the sinking button cannot
    // be pressed, while visibility lasts until the button is down.
    EXPECT_FALSE(dress()->isTouchEnabled());
    EXPECT_TRUE(dress()->isVisible()) << "hidden once it is down";
    advance(0.6);
    EXPECT_FALSE(dress()->isVisible());
    EXPECT_DOUBLE_EQ(dress()->getPositionY(), y0);
}

TEST_F(EarlierShowTest, APartnerCarriedInStandsOutAtEntryAndHidingLeavesTheButton4Up) {
    for (const char* variant : {"second", "particles"}) {
        SCOPED_TRACE(variant);
        startVariant(kIphone5, variant);
        engine::RefPtr<SpriteLayer> carried = carryDressedPartner();
        // Entry raises the button by 124 but the toggle moves it by 120. From 439 it starts at
        // 563, sinks to 443 when he is hidden, 4 above its corner, and rises to 563 again.
        const double y0 = 384 + 55;  // the button's centre at its corner
        show::ShowLayer* root = visit();
        EXPECT_EQ(root->partner(), carried.get());
        EXPECT_TRUE(carried->isVisible());
        EXPECT_EQ(carried->getPosition(), variantLook().dressedPartner.position.pick());
        // A dressed partner has his own place and scale in each look. In the particle show he
        // stands at 0.70, where the placeholder has 0.9 on this device.
        EXPECT_DOUBLE_EQ(carried->getScaleX(), variant_ == "second" ? 0.9 : 0.70);
        EXPECT_TRUE(root->partnerShown());
        EXPECT_EQ(buttonPicture(toggle()), "menu/common/manback.png");
        EXPECT_DOUBLE_EQ(dress()->getPositionY(), y0 + 124) << "at once";
        EXPECT_TRUE(dress()->isVisible());
        EXPECT_TRUE(dress()->isTouchEnabled());

        advance(1.1);
        click(toggle());
        EXPECT_FALSE(carried->isVisible());
        advance(0.6);
        EXPECT_DOUBLE_EQ(dress()->getPositionY(), y0 + 4);
        EXPECT_FALSE(dress()->isVisible());
        advance(1.1);
        click(toggle());
        advance(0.6);
        EXPECT_DOUBLE_EQ(dress()->getPositionY(), y0 + 124);
        EXPECT_TRUE(carried->isVisible());
    }
}

TEST_F(EarlierShowTest, AToggleReversedWithinItsTimeLeavesTheDressButtonAsTheLastToggleSays) {
    // The particle show's toggle has no click interval, so it can be reversed mid-way.
    startVariant(kIphone5, "particles");
    show::ShowLayer* root = visit();
    ASSERT_TRUE(root->partnerShown());
    // The second click comes 0.3 s after the first, while the hide's delayed step is still
    // waiting. If the show did not cancel it, the button would vanish although the partner is out.
    click(toggle());  // hide: the button goes down
    click(toggle());  // show again before it is down
    advance(0.6);
    EXPECT_TRUE(dress()->isVisible()) << "the hide's delayed step is dropped";
    EXPECT_TRUE(dress()->isTouchEnabled());
    click(toggle());  // hide
    EXPECT_FALSE(dress()->isTouchEnabled());
    advance(0.2);
    click(toggle());  // show
    click(toggle());  // hide before the show's step
    advance(0.6);
    EXPECT_FALSE(dress()->isTouchEnabled()) << "the show's delayed step is dropped";
    EXPECT_FALSE(dress()->isVisible());
}

TEST_F(EarlierShowTest, AFigureOverAButtonTakesItsTouchOnlyInTheSecondShow) {
    for (const char* variant : {"second", "particles"}) {
        SCOPED_TRACE(variant);
        startVariant(kIphone5, variant);
        G::sceneId = 1;
        show::ShowLayer* root = visit();
        SpriteLayer* girl = root->girl();
        const engine::Vec2 at = centreOf(next());
        // Puts an opaque part of the girl over the button's centre, since touches pass through her
        // transparent parts and would reach the button in either variant.
        bodyOnto(girl, at);
        const engine::Vec2 placed = girl->getPosition();
        advance(1.1);
        press(at);
        engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved,
                                                   at + engine::Vec2(-30, 10));
        release(at + engine::Vec2(-30, 10));
        // One drag, two outcomes. At priority 200 the girl is asked before the button and follows
        // the finger by (-30, 10) while the stage stays 1; at priority 0 the button wins, the
        // stage becomes 2 and she does not move.
        if (variant_ == "second") {
            EXPECT_EQ(G::sceneId, 1) << "the button never saw the touch";
            EXPECT_EQ(girl->getPosition(), placed + engine::Vec2(-30, 10));
        } else {
            EXPECT_EQ(G::sceneId, 2) << "the button is asked first";
            EXPECT_EQ(girl->getPosition(), placed);
        }
    }
}

TEST_F(EarlierShowTest, TheSecondShowsButtonsRestForASecondAfterARelease) {
    startVariant(kIphone5, "second");
    G::sceneId = 1;
    visit();
    tap(centreOf(next()));
    EXPECT_EQ(G::sceneId, 2);
    advance(0.5);
    tap(centreOf(next()));
    EXPECT_EQ(G::sceneId, 2);
    // Long enough however the rest is counted: 1.55 s after the tap that worked and still 1.05 s
    // after the one that was ignored.
    advance(1.05);
    tap(centreOf(next()));
    EXPECT_EQ(G::sceneId, 3);

    // The particle show's next-stage button takes every touch.
    startVariant(kIphone5, "particles");
    G::sceneId = 1;
    visit();
    // No time passes between these four taps, so an interval of any length would swallow the later
    // ones. From stage 1 they give 2, 3, 1 and 2.
    for (int stage : {2, 3, 1, 2}) {
        tap(centreOf(next()));
        EXPECT_EQ(G::sceneId, stage);
    }
}

TEST_F(EarlierShowTest, TheParticleMenuFansOutAndItsButtonsWaitHalfASecond) {
    startVariant(kIphone5, "particles");
    visit();
    ButtonLayer* menu = particles().menuButton();
    const double x0 = menu->getPositionX();
    click(menu);
    EXPECT_TRUE(particles().isOpen());
    EXPECT_EQ(buttonPicture(menu), "menu/common/close.png");
    ButtonLayer* four = particles().button(4);
    EXPECT_TRUE(four->isVisible());
    EXPECT_FALSE(four->isTouchEnabled());
    click(four);  // 0.3 s after the opening
    EXPECT_FALSE(particles().bar(1)->isActive()) << "too early";
    advance(0.3);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        // Button k slides k steps of 124 to the left. From the menu's 585 they stop at 461, 337,
        // 213 and 89.
        EXPECT_DOUBLE_EQ(particles().button(k)->getPositionX(), x0 - 124 * k);
        EXPECT_TRUE(particles().button(k)->isTouchEnabled());
    }
    // This follows the early click by 0.6 s, less than the button's own 1 s interval, and must
    // still work: a click on an untouchable button starts no interval.
    click(four);
    EXPECT_TRUE(particles().bar(1)->isActive());

    click(menu);
    EXPECT_FALSE(particles().isOpen());
    EXPECT_EQ(buttonPicture(menu), "images/dress/showmenu/1.png");
    // As with the dress-partner button, touch ends as soon as the menu starts closing, while the
    // buttons stay visible until they have slid home.
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(particles().button(k)->isTouchEnabled()) << k;
    advance(0.6);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(particles().button(k)->getPositionX(), x0);
        EXPECT_FALSE(particles().button(k)->isVisible());
    }
    // Opened and closed again within the slide: they stay closed and untouchable.
    click(menu);
    click(menu);
    advance(0.6);
    // The opening's delayed step, which makes the buttons touchable, was still waiting when the
    // menu closed. It has to be dropped, or hidden buttons would take touches.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(particles().button(k)->isTouchEnabled()) << k;
        EXPECT_FALSE(particles().button(k)->isVisible()) << k;
    }
}

TEST_F(EarlierShowTest, TheColourBarsToggleAtEachPressAndAgainTwelveSecondsLater) {
    startVariant(kIphone5, "particles");
    visit();
    click(particles().menuButton());
    advance(0.6);
    ButtonLayer* four = particles().button(4);
    // Bars 1 and 3 run out after 4 s and 8 s, bar 5 after 20 s; bars 2 and 4 never do.
    auto running = [&] {
        // Index 0 holds bar 1, so the rows of the marks below read from bar 1 to bar 5.
        std::vector<bool> on;
        for (int i = 1; i <= 5; ++i) on.push_back(particles().bar(i)->isActive());
        return on;
    };
    using Bars = std::vector<bool>;
    struct Mark {
        double at;  // seconds after the first click
        Bars bars;
    };
    click(four);  // the first press: all start
    double now = 0.3;
    const Mark marks[] = {
        {1, Bars{true, true, true, true, true}},
        {4.7, Bars{false, true, true, true, true}},  // bar 1 has run out
    };
    // Advances by the difference from the last mark, so the marks must be listed in rising order
    // and begin after the current time.
    for (const Mark& m : marks) {
        advance(m.at - now);
        now = m.at;
        EXPECT_EQ(running(), m.bars) << m.at;
    }
    click(four);  // the second press, 5 s after the first: the running ones stop
    now += 0.3;
    // The second press began with the clock at 4.7, so its repeat falls near 16.7, between the
    // marks at 16.5 and 17.6. Each toggle flips the bars singly: bar 1, out since 16, starts while
    // the other four stop, and it has run out again well before 30.
    const Mark later[] = {
        {6, Bars{true, false, false, false, false}},  // bar 1 had run out: it starts
        {11.5, Bars{false, false, false, false, false}},
        {12.5, Bars{true, true, true, true, true}},  // the first press's 12 s mark
        {16.5, Bars{false, true, true, true, true}},
        {17.6, Bars{true, false, false, false, false}},  // the second press's mark
        {30, Bars{false, false, false, false, false}},
    };
    for (const Mark& m : later) {
        advance(m.at - now);
        now = m.at;
        EXPECT_EQ(running(), m.bars) << m.at;
    }
}

TEST_F(EarlierShowTest, ThePhotoHoldsTheBarsButNeverTheSnowOrTheButtons) {
    startVariant(kIphone5, "particles");
    show::ShowLayer* root = visit();
    // The menu photographs a single layer, the stage, so whether something is in the picture
    // depends on where it hangs in the tree and not on its z order.
    engine::Node* photo = root->menu()->screenshotLayer.get();
    ASSERT_EQ(photo, root->stageLayer());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(particles().bar(i)->getParent(), photo) << i;
    // Climbs from the snow to the root, so the check also holds if the snow were nested deeper
    // inside the photographed layer.
    for (engine::Node* n = particles().snow(); n; n = n->getParent()) EXPECT_NE(n, photo);
    for (int tag : {0, 30, 31, 200, 201, 204}) EXPECT_NE(button(tag)->getParent(), photo) << tag;
}

// --- ways out ----------------------------------------------------------------------------

TEST_F(EarlierShowTest, EachMenuWayOutHandsBothFiguresOverOnceHoweverOftenItIsAsked) {
    struct Case {
        const char* name;
        void (*ask)(MenuLayer*);
        std::string module;
    };
    // The lambdas capture nothing and so convert to the plain function pointers of the table. The
    // menu passes itself as the sender.
    const Case cases[] = {
        {"map", [](MenuLayer* m) { m->onMap(m); }, "scene_map"},
        {"backward", [](MenuLayer* m) { m->onBackward(m); }, "scene_dress"},
        {"forward", [](MenuLayer* m) { m->onForward(m); }, "scene_dress"},
    };
    for (const char* variant : {"second", "particles"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(variant) + " " + c.name);
            startVariant(kIphone5, variant);
            engine::RefPtr<SpriteLayer> girl = buildGirl(2);
            G::Model.carry(girl.get());
            G::DressupGirl = true;
            engine::RefPtr<Layer> station(Layer::create());
            SpriteLayer* face = makeup_layer::buildMakeupLayer(station.get());
            G::MakeupLayer.carry(face);
            station->removeChild(face, true);
            G::MakupGirl = true;
            shell::SceneArgs args;
            // The show must hand this number on unchanged: the next scene's arguments are checked
            // for the same 2.
            args.characterId = 2;
            engine::Director::instance().replaceScene(
                shell::createScene(module_names::kSceneShow, args));
            step();
            show::ShowLayer* root = show();
            // Held weakly, so the test's own handle does not keep him alive. Once he is off the
            // stage, the carry slot has to do that.
            engine::WeakRef<SpriteLayer> placeholder(root->partner());
            // Asked twice without a step between, as a double tap would. The second call must
            // neither start another loading nor carry the figures again.
            c.ask(root->menu());
            c.ask(root->menu());
            ASSERT_EQ(map_test::recorders().loadings.size(), 1u);
            const auto& call = map_test::recorders().loadings[0];
            EXPECT_EQ(call.adType, "");
            EXPECT_EQ(G::Model.get(), girl.get());
            EXPECT_TRUE(G::Model.holdsCarry());
            // The two figures leave differently: the girl is carried while still a child of the
            // stage, so she stays in view, but the partner is taken out of it at once.
            EXPECT_EQ(girl->getParent(), root->stageLayer()) << "she stays until the show goes";
            EXPECT_EQ(G::AnotherModel.get(), placeholder.get()) << "even a placeholder";
            EXPECT_TRUE(G::AnotherModel.holdsCarry());
            EXPECT_EQ(placeholder->getParent(), nullptr);
            EXPECT_TRUE(G::MakeupLayer.holdsCarry());
            step(2);
            if (c.module == "scene_map") continue;  // the map is not recorded here
            // The loading is only recorded, so the test runs its continuation by hand. That is
            // what creates the target scene and records its arguments.
            call.next();
            ASSERT_FALSE(map_test::recorders().scenes.empty());
            const map_test::MadeScene& made = map_test::recorders().scenes.back();
            EXPECT_EQ(made.module, c.module);
            EXPECT_EQ(made.args.characterId, std::optional<int>(2));
            EXPECT_EQ(made.args.layerModel, girl.get());
            EXPECT_EQ(made.args.layerMakeup, nullptr);
        }
    }
}

TEST_F(EarlierShowTest, TheDressPartnerButtonHandsOverOnceAndLeadsToTheVariantsTarget) {
    struct Case {
        const char* variant;
        std::string module;
        std::optional<int> argument;
    };
    for (const Case& c : {Case{"second", "scene_dress_ladybro", 1},
                          Case{"particles", "scene_selection2", std::nullopt}}) {
        SCOPED_TRACE(c.variant);
        startVariant(kIphone5, c.variant);
        // An earlier partner, parked by another scene and not dressed.
        engine::WeakRef<SpriteLayer> earlier;
        {
            // The inner scope drops the test's own reference, leaving the slot as the one holder.
            // Filling the slot with the show's partner must then free this figure, which the weak
            // reference reports further down.
            engine::RefPtr<SpriteLayer> parked(SpriteLayer::create());
            G::AnotherModel.carry(parked.get());
            earlier = parked.get();
        }
        show::ShowLayer* root = visit();
        // The second show enters with the partner hidden and the dress-partner button untouchable,
        // so it is brought out first. The particle show has it out already.
        if (!root->partnerShown()) {
            click(toggle());
            advance(0.6);
        }
        engine::WeakRef<SpriteLayer> girl(root->girl());
        engine::WeakRef<SpriteLayer> partner(root->partner());
        // In the second show the man, asked first, covers the button: he is led aside.
        root->partner()->setPosition({-2000, 0});
        const engine::Vec2 at = centreOf(dress());
        // No time passes between the two presses. The second show's interval would swallow the
        // second one anyway, but in the particle show the hand-over itself has to refuse it.
        press(at);
        release(at);
        press(at);  // during the bounce: no interval in the particle show
        release(at);
        advance(0.5);
        ASSERT_EQ(map_test::recorders().loadings.size(), 1u);
        const auto& call = map_test::recorders().loadings[0];
        EXPECT_EQ(call.adType, "TP");
        EXPECT_EQ(call.musics, std::vector<std::string>{"sfx/bgs/2.mp3"}) << "the ladybro list";
        EXPECT_EQ(G::Model.get(), girl.get());
        EXPECT_TRUE(G::Model.holdsCarry());
        EXPECT_EQ(G::AnotherModel.get(), partner.get());
        EXPECT_EQ(partner->getParent(), nullptr);
        step(2);
        ASSERT_TRUE(girl) << "the show is gone; her slot keeps her";
        // Exact only because the test holds her weakly and the show is gone after the two steps:
        // the remaining reference is the slot's.
        EXPECT_EQ(girl->getReferenceCount(), 1) << "one carry reference";
        EXPECT_TRUE(earlier.expired()) << "the earlier partner is let go";
        call.next();
        ASSERT_FALSE(map_test::recorders().scenes.empty());
        EXPECT_EQ(map_test::recorders().scenes.back().module, c.module);
        // The second show names character 1 for the wardrobe, while the particle show passes no
        // character at all to the chooser.
        EXPECT_EQ(map_test::recorders().scenes.back().args.characterId, c.argument);
    }
}

TEST_F(EarlierShowTest, TripsToDressThePartnerAndBackDoNotPileUpTheGirlsReferences) {
    startVariant(kIphone5, "particles");
    // The value -1 marks that nothing was measured yet: the first trip sets the count to compare
    // with, and the next two must match it.
    int refs = -1;
    for (int trip = 0; trip < 3; ++trip) {
        SCOPED_TRACE(trip);
        show::ShowLayer* root = visit();
        engine::WeakRef<SpriteLayer> girl(root->girl());
        click(dress());
        map_test::recorders().loadings.clear();
        // The partner comes back dressed, as a wardrobe would send him.
        G::DressupMan = true;
        // An empty scene replaces the show, so that the count is taken without the stage's own
        // reference to her.
        engine::Director::instance().replaceScene(engine::Scene::create());
        step(2);
        ASSERT_TRUE(girl);
        if (refs >= 0) {
            EXPECT_EQ(girl->getReferenceCount(), refs);
        }
        refs = girl->getReferenceCount();
    }
}

TEST_F(EarlierShowTest, APartnerFlagWithoutACarriedPartnerTakesThePlaceholder) {
    for (const char* variant : {"second", "particles"}) {
        SCOPED_TRACE(variant);
        startVariant(kIphone5, variant);
        G::DressupMan = true;  // and no G::AnotherModel
        show::ShowLayer* root = visit();
        ASSERT_NE(root->partner(), nullptr);
        EXPECT_TRUE(loggedContaining("no dressed partner is carried"));
        // The fallback must be the whole placeholder state, with its position, scale and entry
        // visibility: hidden in the second show, shown in the particle show.
        EXPECT_EQ(root->partner()->getPosition(), variantLook().placeholderPartner.position.pick());
        EXPECT_DOUBLE_EQ(root->partner()->getScaleX(), 0.9);
        EXPECT_EQ(root->partnerShown(), variant_ == "particles");
    }
}

TEST_F(EarlierShowTest, TheParticleShowsEmptyPlaceholderNeverTakesATouch) {
    startVariant(kIphone5, "particles");
    show::ShowLayer* root = visit();
    SpriteLayer* empty = root->partner();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    EXPECT_TRUE(empty->isVisible());
    // He counts as shown but has no children, so there is no opaque part to hit. A touch has to
    // pass through him or an invisible figure would be dragged about.
    EXPECT_TRUE(empty->touchThroughTransparent());
    const engine::Vec2 at = empty->getPosition();
    press(at);
    // A drag of 40 would carry him along had he taken the press, so an unchanged position proves
    // that he did not.
    engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved, at + engine::Vec2(40, 0));
    release(at + engine::Vec2(40, 0));
    EXPECT_EQ(empty->getPosition(), at);
}

}  // namespace
}  // namespace show_test
