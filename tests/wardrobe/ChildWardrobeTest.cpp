// The child partner's wardrobe: its places per device class, its opening, a pick's
// timeline with sparkles and cheers, the child rules as a table of picks, the reset and
// the ways out with the partner handed over.

#include <algorithm>
#include <optional>
#include <ostream>

#include "ChildWardrobeFixture.h"
#include "core/Canvas.h"
#include "core/DeviceClass.h"
#include "engine/ArmatureData.h"
#include "engine/Sprite.h"
#include "native/AdsPopupManager.h"
#include "native/CountCenter.h"
#include "native/Utils.h"
#include "shell/DesktopAdStub.h"

namespace wardrobe_test {
namespace {

// Counts whole-string matches, so a longer text that merely contains `item` doesn't count, and an
// item that is absent gives 0. The cast lets the result be compared with plain int literals.
int count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// --- places per device class ----------------------------------------------------------------

// The places each device class gives, written out here rather than read from the look.
struct ChildPlaceCase {
    // The terms are added to values taken from the live canvas, so a row holds differences and not
    // final places. The iPhone 4 row shows how two of them work together: the bench is 40 narrower
    // than the canvas, and its x is origin + (width - 40) / 2 + 20, which is the canvas's middle
    // again.
    Device device;
    engine::Vec2 modelOffset;
    double modelScale;
    double benchWidthTerm, benchHeight, benchXTerm, benchYTerm;
    engine::Size sidebarView;
    engine::Vec2 sidebarAt;
    engine::Vec2 benchBarAt, sidebarBarAt, showBenchAt;
    double sparkleUp;
    // Both terms are added to the same half travel h, so their difference is the gap between bar
    // and bench at the end of a slide. On iPhone 5, -91 and -66 leave the bench 25 above the bar.
    double barTerm, benchTerm;  // of the bench slide
};

// GoogleTest finds this function by its name and prints the device's name for a failing case;
// without it the parameter would appear as raw bytes.
void PrintTo(const ChildPlaceCase& c, std::ostream* out) {
    *out << c.device.name;
}

// The rows are filled by position in the order of the struct's fields, so a field added or moved
// there has to be added or moved in each row too.
const ChildPlaceCase kChildPlaces[] = {
    {kIphone4,
     {-10, 15},
     1,
     -40,
     231,
     20,
     -95,
     {141, 510},
     {569.5, 366.5},
     {-64, 0},
     {533, 94},
     {7, 137},
     0,
     -94,
     -81},
    {kIphone5,
     {5, 20},
     1.1,
     0,
     231,
     0,
     -83,
     {141, 380},
     {569.5, 516.5},
     {-64, 0},
     {533, 234},
     {7, 157},
     120,
     -91,
     -66},
    {kIpad,
     {-20, -60},
     1,
     0,
     263,
     0,
     -75,
     {170, 390},
     {569.5, 442.5},
     {0, 0},
     {597, 174},
     {11, 167},
     0,
     -94,
     -47.5},
    // Android takes the iPhone 5 values on any frame.
    {kAndroid,
     {5, 20},
     1.1,
     0,
     231,
     0,
     -83,
     {141, 380},
     {569.5, 516.5},
     {-64, 0},
     {533, 234},
     {7, 157},
     120,
     -91,
     -66},
};

// The parameter interface comes on top of the child's fixture, so a TEST_P body can use openChild
// and the canvas helpers as well as GetParam.
class ChildPlaces : public ChildWardrobeTest,
                    public ::testing::WithParamInterface<ChildPlaceCase> {};

// Checks the places twice: first as they stand right after opening, then after a slide to the
// sidebar and back. The expected values are computed from the canvas that the device's start has
// set up, so start must come before the first read of G::canvasSize.
TEST_P(ChildPlaces, EveryPieceStandsWhereTheDeviceClassPutsIt) {
    const ChildPlaceCase& c = GetParam();
    start(c.device);
    openChild(1);
    const engine::Vec2 centre =
        G::canvasOrigin + engine::Vec2(G::canvasSize.width / 2, G::canvasSize.height / 2);
    SpriteLayer* partner = wardrobe()->model();
    EXPECT_EQ(partner->getPosition(), centre + c.modelOffset);
    EXPECT_DOUBLE_EQ(partner->getScaleX(), c.modelScale);
    EXPECT_EQ(partner->getLocalZOrder(), 10001);
    EXPECT_EQ(partner->getTag(), 10001);

    DressBench* bench = wardrobe()->bench();
    // The bench's own width, which also enters its x below: the position is that of the bench's
    // middle, so half of this width is added to the canvas origin.
    const double width = G::canvasSize.width + c.benchWidthTerm;
    EXPECT_EQ(bench->viewSize(), engine::Size(width, c.benchHeight));
    EXPECT_DOUBLE_EQ(bench->getPositionX(), G::canvasOrigin.x + width / 2 + c.benchXTerm);
    EXPECT_DOUBLE_EQ(bench->getPositionY(), G::canvasOrigin.y + c.benchHeight / 2 + c.benchYTerm);
    EXPECT_EQ(bench->itemCount(), 9);

    Layer* sideBar = wardrobe()->piece(6);
    // The sidebar opens shifted to the right by its bar's width plus 18. The list and the bar get
    // the same shift, so they stay aligned with each other; a bar 142 wide would put both 160 to
    // the right of their places in the table.
    const double shift = sideBar->getContentSize().width + 18;
    EXPECT_EQ(wardrobe()->sidebar()->viewSize(), c.sidebarView);
    EXPECT_EQ(wardrobe()->sidebar()->getPosition(), c.sidebarAt + engine::Vec2(shift, 0));
    EXPECT_EQ(cornerOf(sideBar), c.sidebarBarAt + engine::Vec2(shift, 0));
    EXPECT_EQ(cornerOf(wardrobe()->piece(5)), c.benchBarAt);
    EXPECT_EQ(cornerOf(wardrobe()->piece(8)), c.showBenchAt);
    // The sparkles wait at the canvas's middle in x and sparkleUp above its bottom edge, 120 on
    // iPhone 5 and 0 on iPad. From here on the name hides the fixture's start(), which has already
    // been called above.
    const engine::Vec2 start{G::canvasCenter.x, G::canvasOrigin.y + c.sparkleUp};
    EXPECT_EQ(wardrobe()->sparkle(888901)->getPosition(), start);
    EXPECT_EQ(wardrobe()->sparkle(888911)->getPosition(), start);
    EXPECT_EQ(wardrobe()->sparkle(888911)->getLocalZOrder(), 10011);

    // A category tap: the bench down, the sidebar in, by the child's terms.
    advance(2);
    // Half of the bench's travel is h, so the bar goes from origin + h + barTerm down to origin -
    // h + barTerm. The whole way is the bar's height plus 150; a bar 100 high gives h = 125 and a
    // way of 250.
    Layer* benchBar = wardrobe()->piece(5);
    const double h = (benchBar->getContentSize().height + 150) / 2;
    // Half of the sidebar's travel, built like h: the whole way is the opening shift, the bar's
    // width plus 18. The inward slide subtracts w and the outward one adds it, with the constants
    // 17 and 40 the same in both directions.
    const double w = shift / 2;
    wardrobe()->categoryTapped(child::kCape);
    advance(0.3);
    EXPECT_DOUBLE_EQ(benchBar->getPositionY(), G::canvasOrigin.y - h + c.barTerm);
    EXPECT_DOUBLE_EQ(bench->getPositionY(), G::canvasOrigin.y - h + c.benchTerm);
    EXPECT_DOUBLE_EQ(sideBar->getPositionX(), G::canvasSize.width - w + 17);
    EXPECT_DOUBLE_EQ(wardrobe()->sidebar()->getPositionX(), G::canvasSize.width - w + 40);
    // The way back must end at the mirrored places, with +h and +w in place of -h and -w. The 0.3
    // s that follow let the slides finish, since a read in the middle of one would give a place
    // between the two ends.
    wardrobe()->showBench();
    advance(0.3);
    EXPECT_DOUBLE_EQ(benchBar->getPositionY(), G::canvasOrigin.y + h + c.barTerm);
    EXPECT_DOUBLE_EQ(wardrobe()->sidebar()->getPositionX(), G::canvasSize.width + w + 40);
}

// The last argument turns the device's name into the test's suffix. GoogleTest accepts only
// letters, digits and underscores there and needs each suffix to be unique, which a new device's
// name has to respect.
INSTANTIATE_TEST_SUITE_P(Devices, ChildPlaces, ::testing::ValuesIn(kChildPlaces),
                         [](const auto& info) { return std::string(info.param.device.name); });

// --- entering -------------------------------------------------------------------------------

TEST_F(ChildWardrobeTest, TheBedroomOpensWithItsSoundsScanAndTouchPause) {
    start();
    // Clears the recorded calls after the start and before the opening, so the music and the
    // single greeting counted below can only come from openChild.
    engine::AudioEngine::instance().clearCalls();
    openChild(2);
    const auto& calls = engine::AudioEngine::instance().calls();
    // The music is looked for inside each recorded call, because a call's text may hold more than
    // the path. The effects further down are compared as whole paths.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
        return call.find("sfx/bgs/girlbedroom.mp3") != std::string::npos;
    }));
    EXPECT_EQ(count(effectsPlayed(), "sfx/man/1.mp3"), 1);
    EXPECT_NE(wardrobe()->background()->getChildByTag(0), nullptr) << "the animated room";
    DressBench* bench = wardrobe()->bench();
    const double start = bench->scanStartOffsetX();
    // The scan starts from an offset that depends on the bench's content: a container 1500 wide
    // would give 640 - 1500 + 1300 = 440. From there it runs to offset 0, the bench's resting
    // place.
    EXPECT_DOUBLE_EQ(start, 640 - bench->containerSize->width + 1300);
    // The reads add up from the opening: 0.45 s, with the bench still at its start offset, then
    // 1.1 s, with the scan over, then 1.6 s, with touches still blocked although nothing moves any
    // more.
    advance(0.45);
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, start);
    advance(0.65);
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, 0) << "in by 1.0 s";
    advance(0.5);
    EXPECT_TRUE(wardrobe()->touchesBlocked()) << "no touch at 1.6 s";
    // A real tap on the first category icon, sent while touches are blocked. workingCategory
    // staying 0 shows that the tap was dropped and not merely delayed.
    tap(centreOf(bench->container->getChildByTag(1)));
    EXPECT_EQ(wardrobe()->workingCategory, 0);
    advance(0.15);
    EXPECT_FALSE(wardrobe()->touchesBlocked()) << "touches back at 1.7 s";
    EXPECT_FALSE(native::AdsPopupManager::sharedManager()->bannerIsShowing());
    // This brings the clock to about 2.05 s, just past the banner's moment; the check before it,
    // at about 1.75 s, shows that the banner doesn't come together with the touches.
    advance(0.3);
    EXPECT_TRUE(native::AdsPopupManager::sharedManager()->bannerIsShowing()) << "at 2 s";
}

// --- a pick -------------------------------------------------------------------------------------

TEST_F(ChildWardrobeTest, APickFliesLandsAndSparklesAtTheVisibleCentre) {
    // Follows one pick along its timeline: the copy in flight, the landing at about half a second
    // with its sound and sparkle, and the end of the blink.
    start();
    openChild(1);
    pastEntry();
    engine::AudioEngine::instance().clearCalls();
    auto* hat = dynamic_cast<SpriteLayer*>(child(kChildHead));
    // Place and size are read before the pick, while the layer still wears its first hat, and the
    // expected sparkle position is built from these values.
    const engine::Vec2 p = hat->getPosition();
    const engine::Size s = hat->getContentSize();
    wardrobe()->itemPicked(child::kHeadwear, 3, 300, 500);
    // Direct calls don't pass through the sidebar, so isEat can't stop this second pick. The later
    // one wins: hat 4 is worn at the end, and the landing sound is heard once and not twice.
    wardrobe()->itemPicked(child::kHeadwear, 4, 300, 500);
    EXPECT_TRUE(wardrobe()->sidebar()->isEat) << "the sidebar drops a second tap";
    engine::Node* copy = child(garment_effects::kFlyInTag);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getLocalZOrder(), 9000);
    EXPECT_EQ(count(effectsPlayed(), "sfx/common/right side icon click.mp3"), 0)
        << "the sidebar plays the tap sound itself";
    EXPECT_FALSE(loggedContaining("enter.x is ")) << "the child's scene logs nothing";
    // At 0.45 s the copy is still flying and the sparkle rests; 0.1 s later the copy is gone and
    // the hat is worn. The two reads enclose the landing.
    advance(0.45);
    EXPECT_FALSE(wardrobe()->sparkle(888901)->isActive());
    advance(0.1);
    EXPECT_EQ(child(garment_effects::kFlyInTag), nullptr);
    EXPECT_EQ(count(effectsPlayed(), "sfx/spa/p6_powder on face 3.mp3"), 1);
    EXPECT_EQ(worn(kChildHead), childGarment("headwear", 4));
    EXPECT_EQ(partner_wardrobe::partnerFade().garment(), nullptr) << "no grey fade here";
    // Works out the expected centre independently of the wardrobe by running the same counter over
    // the same picture. The references keep the sprite and the counter alive until their values
    // have been read.
    engine::RefPtr<engine::Sprite> probe(engine::Sprite::create(childGarment("headwear", 4)));
    engine::RefPtr<native::CountCenter> counter(native::CountCenter::create());
    ASSERT_TRUE(counter->initWithSprite(probe.get()));
    // The counter's centre is measured from the picture's lower left corner, so half the size is
    // taken off the layer's place first. With p (100, 200), s (80, 60) and c (50, 20) the sparkle
    // belongs at (110, 220), the extra 30 included.
    const engine::Vec2 c = counter->getCenter();
    // iPhone 5: the headwear's own offset (0, 30).
    EXPECT_EQ(wardrobe()->sparkle(888901)->getPosition(),
              engine::Vec2(p.x - s.width / 2 + c.x, p.y - s.height / 2 + c.y + 30));
    EXPECT_TRUE(wardrobe()->sparkle(888901)->isActive());
    EXPECT_TRUE(wardrobe()->blink()->isActive());
    // The waits add up to 2.05 s from the tap, so the blink's 2 s count from the tap and not from
    // the landing.
    advance(1.5);
    EXPECT_FALSE(wardrobe()->blink()->isActive()) << "the blink stops 2 s after the tap";
}

// The tail's sparkle, tag 888911, is placed from the layer's position and height alone, without
// the visible centre that the headwear uses.
TEST_F(ChildWardrobeTest, TheTailSparklesFarBelowItsMiddle) {
    start();
    openChild(1);
    pastEntry();
    SpriteLayer* tail = dynamic_cast<SpriteLayer*>(child(kChildTail));
    const engine::Vec2 p = tail->getPosition();
    const double h = tail->getContentSize().height;
    pick(child::kTail, 4);
    // In x the two terms leave 15 to the right. In y a fifth of the height is added and 300 taken
    // off, so a tail 500 high sparkles 200 below its position.
    EXPECT_EQ(wardrobe()->sparkle(888911)->getPosition(),
              engine::Vec2(p.x - 25 + 40, p.y + h / 5 - 300));
}

// The count of picks outlives a wardrobe: two picks in the first visit and one in the second make
// the third, which cheers. A count kept in the scene would start again at partner 3 and stay
// silent here.
TEST_F(ChildWardrobeTest, EveryThirdPickCheersFromElevenSoundsAcrossVisits) {
    start();
    openChild(1);
    pastEntry();
    const std::vector<std::string>& list = wardrobe()->look().cheers;
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(count(list, "sfx/common/12.mp3"), 1);
    EXPECT_EQ(count(list, "sfx/common/4.mp3"), 0);
    // Sums the matches over the whole cheer list, so the test holds whichever of the eleven sounds
    // is played.
    auto cheers = [&list, this] {
        int n = 0;
        for (const std::string& e : effectsPlayed()) n += count(list, e);
        return n;
    };
    engine::AudioEngine::instance().clearCalls();
    pick(child::kGloves, 2);
    pick(child::kGloves, 3);
    EXPECT_EQ(cheers(), 0);
    openChild(3);
    pastEntry();
    // Cleared again after the second opening, so that a sound played on entering can't pass for
    // the cheer of the third pick.
    engine::AudioEngine::instance().clearCalls();
    pick(child::kGloves, 4);
    EXPECT_EQ(cheers(), 1) << "pick 3, in a later visit";
}

// --- the child rules --------------------------------------------------------------------------

// One step of a case: a pick (id > 0), the no-dress item (id 0) or a confirmed reset
// (bench 0).
struct RuleStep {
    int bench = 0, id = 0;
};

// A case lists only what it wants checked: a tag missing from shown and hidden is not looked at,
// and empty lists check nothing. Tests of z order and picture also work on hidden garments, as
// they read the layer whether or not it shows.
struct RuleCase {
    const char* name;
    int partner;
    std::vector<RuleStep> steps;
    std::vector<int> shown, hidden;
    std::vector<std::pair<int, int>> z;              // tag, z order
    std::vector<std::pair<int, std::string>> wears;  // tag, picture
};

void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

// These strings are built at start-up, and within one source file that happens in the order of
// definition. They have to stay above kRules, whose rows join them with file names.
const std::string kBack = "images/dresschild/clothes_layer/capedown/";
const std::string kClothes = "images/dresschild/clothes_layer/";

// Back pieces have numbers of their own: capes 2, 7, 9 and 10 bring pieces 2, 4, 5 and 6, while
// cape 5 brings none. Z orders carry over between steps. In TheResetKeepsTheCapesLastZ, cape 3
// goes to 9 and stays there when the reset puts cape 2 back on, whereas the top returns to 102.
// Cape 2 picked by hand goes to 111, so the same cape can lie at either depth.
const RuleCase kRules[] = {
    {"Partner1StartsInDress6",
     1,
     {},
     {kChildDress, kChildNeck},
     {kChildTop, kChildBottom, kChildCape, child::kTagCapeDown},
     {{kChildCape, 111}},
     {{kChildDress, kClothes + "dress/6.png"}}},
    {"ATopShowsTheBottomAndTakesTheDressOff",
     1,
     {{child::kTop, 3}},
     {kChildTop, kChildBottom},
     {kChildDress},
     {{kChildTop, 102}},
     {{kChildTop, kClothes + "top/3.png"}, {kChildBottom, kClothes + "bottom/1.png"}}},
    {"NoDressOfTheDressBringsDress6Back",
     1,
     {{child::kTop, 3}, {child::kDress, 0}},
     {kChildDress},
     {kChildTop, kChildBottom},
     {},
     {{kChildDress, kClothes + "dress/6.png"}}},
    {"ADressTakesTopAndBottomOff",
     4,
     {{child::kDress, 5}},
     {kChildDress},
     {kChildTop, kChildBottom},
     {},
     {{kChildDress, kClothes + "dress/5.png"}}},
    {"Partner3sCape2ComesInFrontWithItsBackPiece",
     3,
     {{child::kCape, 2}},
     {kChildCape, child::kTagCapeDown},
     {},
     {{kChildCape, 111}, {child::kTagCapeDown, 9}},
     {{child::kTagCapeDown, kBack + "2.png"}}},
    {"Partner3StartsWithCape3BehindTheBody",
     3,
     {},
     {kChildCape},
     {child::kTagCapeDown},
     {{kChildCape, 9}},
     {}},
    {"Partner2sDefaultCapeHasNoBackPiece",
     2,
     {},
     {kChildCape, kChildTop, kChildBottom},
     {child::kTagCapeDown, kChildDress},
     {},
     {{kChildCape, kClothes + "capeon/2.png"}}},
    {"Cape10BringsTheSixthBackPiece",
     2,
     {{child::kCape, 10}},
     {child::kTagCapeDown},
     {},
     {},
     {{child::kTagCapeDown, kBack + "6.png"}}},
    {"Cape5HidesTheBackPiece",
     2,
     {{child::kCape, 1}, {child::kCape, 5}},
     {kChildCape},
     {child::kTagCapeDown},
     {{kChildCape, 111}},
     {}},
    {"NoDressOfTheCapeHidesCapeAndBackPiece",
     2,
     {{child::kCape, 1}, {child::kCape, 0}},
     {},
     {kChildCape, child::kTagCapeDown},
     {},
     {}},
    {"Top7LiesOverTheBottom", 2, {{child::kTop, 7}}, {kChildTop}, {}, {{kChildTop, 104}}, {}},
    {"AnyNoDressPutsTheTopUnderAgain",
     2,
     {{child::kTop, 7}, {child::kHeadwear, 0}},
     {},
     {kChildHead},
     {{kChildTop, 102}},
     {}},
    {"TheResetKeepsTheCapesLastZ",
     2,
     {{child::kCape, 3}, {child::kTop, 8}, {0, 0}},
     {kChildCape, kChildTop},
     {child::kTagCapeDown},
     {{kChildCape, 9}, {kChildTop, 102}},
     {{kChildCape, kClothes + "capeon/2.png"}, {kChildTop, kClothes + "top/10.png"}}},
    {"Necklace16AndGloves16Exist",
     4,
     {{child::kNecklace, 16}, {child::kGloves, 16}},
     {kChildNeck, kChildGloves},
     {},
     {},
     {{kChildNeck, kClothes + "necklace/16.png"}, {kChildGloves, kClothes + "gloves/16.png"}}},
    {"NoDressOfTheTailShowsItsDefault",
     3,
     {{child::kTail, 9}, {child::kTail, 0}},
     {kChildTail},
     {},
     {},
     {{kChildTail, kClothes + "tail/3.png"}}},
};

class ChildRules : public ChildWardrobeTest, public ::testing::WithParamInterface<RuleCase> {};

// Plays a case's steps in order on one wardrobe and looks at the garments only after the last, so
// a row describes the final state and not the states between.
TEST_P(ChildRules, ThePicksLeaveTheGarmentsSo) {
    const RuleCase& c = GetParam();
    start();
    openChild(c.partner);
    pastEntry();
    for (const RuleStep& s : c.steps) {
        // The bench is asked about first because a reset step is {0, 0} and would otherwise pass
        // for a no-dress item. {kCape, 0} has a bench and goes on to noDressPicked; {kCape, 3} has
        // both and is a pick.
        if (s.bench == 0)
            wardrobe()->answerReset("alertViewYes");
        else if (s.id == 0)
            wardrobe()->noDressPicked(s.bench);
        else
            pick(s.bench, s.id);
    }
    for (int tag : c.shown) EXPECT_TRUE(shown(tag)) << "tag " << tag;
    for (int tag : c.hidden) EXPECT_FALSE(shown(tag)) << "tag " << tag;
    for (const auto& [tag, z] : c.z) EXPECT_EQ(zOf(tag), z) << "tag " << tag;
    for (const auto& [tag, picture] : c.wears) EXPECT_EQ(worn(tag), picture) << "tag " << tag;
}

// The case's name becomes part of the test's name, so it has to be unique in the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Picks, ChildRules, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChildWardrobeTest, ACapeWithABackPieceHidesItAtTheTapAndShowsItAtTheLanding) {
    start();
    openChild(2);
    pastEntry();
    // The first cape only brings a back piece into view, so that the next pick has one to hide.
    pick(child::kCape, 1);
    ASSERT_TRUE(shown(child::kTagCapeDown));
    // With false the pick returns before the landing. The back piece already has its new picture,
    // 4.png, but is hidden, so the new piece isn't seen while its cape is still in the air.
    pick(child::kCape, 7, false);
    EXPECT_FALSE(shown(child::kTagCapeDown));
    EXPECT_EQ(worn(child::kTagCapeDown), kBack + "4.png");
    advance(0.55);
    EXPECT_TRUE(shown(child::kTagCapeDown));
}

// --- the reset -----------------------------------------------------------------------------------

TEST_F(ChildWardrobeTest, TheResetAsksAndOnlyYesRedressesAndClearsTheGirlsPicks) {
    start();
    openChild(1);
    pastEntry();
    // Top 7 changes two things the reset must undo: it takes dress 6 off and raises the top to z
    // 104.
    pick(child::kTop, 7);
    // Values that no pick in this wardrobe sets here. They show that the reset reaches beyond the
    // child's own garments, and that Cancel leaves them alone.
    G::Head = 2;
    G::Earring = 3;
    native::Alerts& alerts = native::Alerts::instance();
    wardrobe()->menu()->onReset(wardrobe()->menu());
    ASSERT_EQ(alerts.open().size(), 1u);
    EXPECT_EQ(alerts.open().back().title, "Reset");
    EXPECT_EQ(alerts.open().back().message, "Are you sure you want to reset and start over?");
    alerts.answer(native::AlertAnswer::Cancel);
    // Waits longer than the 0.2 s an answer needs to act, so a Cancel that wrongly redressed the
    // partner would be noticed.
    advance(0.3);
    EXPECT_TRUE(shown(kChildTop));
    EXPECT_EQ(G::Head, 2);
    wardrobe()->menu()->onReset(wardrobe()->menu());
    alerts.answer(native::AlertAnswer::Yes);
    // The two reads enclose the delay: at 0.15 s the top is still on, at 0.45 s the partner is
    // back in the dress.
    advance(0.15);
    EXPECT_TRUE(shown(kChildTop)) << "the answer acts 0.2 s later";
    advance(0.3);
    EXPECT_FALSE(shown(kChildTop));
    EXPECT_TRUE(shown(kChildDress));
    // The top is hidden by now, but its z order must still fall from 104 to 102, or the next top
    // put on would lie over the bottom.
    EXPECT_EQ(zOf(kChildTop), 102);
    EXPECT_FALSE(G::Head);
    EXPECT_FALSE(G::Earring);
}

// --- ways out
// --------------------------------------------------------------------------------------

TEST_F(ChildWardrobeTest, TheMapButtonParksThePartnerWithFullAdAndLetsAnEarlierOneGo) {
    start();
    // A weak reference doesn't keep the layer alive, so it can tell at the end whether the carried
    // one was released.
    engine::WeakRef<SpriteLayer> earlier(SpriteLayer::create());
    G::AnotherModel.carry(earlier.get());
    openChild(1);
    // Weak for the opposite reason: the test must not hold the partner itself, so that a partner
    // still there after the scene change is held by G::AnotherModel.
    engine::WeakRef<SpriteLayer> partner(wardrobe()->model());
    pastEntry();
    wardrobe()->menu()->onMap(wardrobe()->menu());
    step(2);
    // The way out is recorded here instead of run: one entry per request for the loading scene,
    // with the ad type it was given. Exactly one entry means the button asked once.
    ASSERT_EQ(map_test::recorders().loadings.size(), 1u);
    EXPECT_EQ(map_test::recorders().loadings[0].adType, "FULLAD");
    EXPECT_EQ(G::AnotherModel.get(), partner.get());
    EXPECT_TRUE(G::AnotherModel.holdsCarry());
    EXPECT_FALSE(earlier.get()) << "the earlier partner is let go";
    EXPECT_TRUE(G::DressupMan);
    EXPECT_EQ(engine::ArmatureDataManager::instance().find(child::kBackground), nullptr)
        << "the room's animation data is dropped at exit";
}

// Through the live loading scene on Android, where ads apply: the next button's "TP"
// asks for an interstitial, the map button's "FULLAD" asks for none and the map opens
// for the chosen girl with the partner carried.
struct LiveWayOutCase {
    // The name becomes the test's suffix; toMap chooses the button, and the other two fields are
    // what that way out must lead to.
    const char* name;
    bool toMap;
    const char* nextModule;
    bool asksInterstitial;
};

void PrintTo(const LiveWayOutCase& c, std::ostream* out) {
    *out << c.name;
}

const LiveWayOutCase kLiveWaysOut[] = {
    {"MapAsksNoAd", true, "scene_map", false},
    {"NextAsksAnInterstitial", false, "scene_show", true},
};

class ChildLiveWaysOut : public ChildWardrobeTest,
                         public ::testing::WithParamInterface<LiveWayOutCase> {};

TEST_P(ChildLiveWaysOut, TheLiveLoadingSceneAsksForTheAdOfTheWayOut) {
    const LiveWayOutCase& c = GetParam();
    startAs(kAndroid, false);
    // The girl's number differs from the partner's, 3 against 1, so a map opened with the wrong
    // one of the two would fail the last check.
    G::characterId = 3;
    openChild(1);
    engine::WeakRef<SpriteLayer> partner(wardrobe()->model());
    pastEntry();
    auto* ads = dynamic_cast<native::SimulatedAds*>(native::AdsPopupManager::sharedManager());
    ASSERT_NE(ads, nullptr);
    // The ad calls are not cleared, so the test remembers how many there were. With 3 before and 5
    // after, only the last 2 belong to the way out.
    const size_t before = ads->calls().size();
    MenuLayer* menu = wardrobe()->menu();
    if (c.toMap)
        menu->onMap(menu);
    else
        menu->onForward(menu);
    step();
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getModuleName(), "scene_loading");
    // Long enough for the loading scene to run out although nobody answers its request for an ad.
    advance(8);
    engine::Scene* running = engine::Director::instance().getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->getModuleName(), c.nextModule);
    const std::vector<std::string> asked(ads->calls().begin() + static_cast<long>(before),
                                         ads->calls().end());
    // Unanswered, the loading scene asks once more before it goes on.
    EXPECT_EQ(count(asked, "showInterstitial") > 0, c.asksInterstitial);
    // Neither way out may ask for these two kinds of ad, so the checks don't depend on the case.
    EXPECT_EQ(count(asked, "showInterstitialCrossPromote"), 0);
    EXPECT_EQ(count(asked, "showNewsBlast"), 0);
    EXPECT_EQ(G::AnotherModel.get(), partner.get());
    if (c.toMap) {
        ASSERT_NE(map(), nullptr);
        // Compared as an optional, so a map opened without any character fails here instead of
        // being read as a number.
        EXPECT_EQ(map()->characterId(), std::optional<int>(3)) << "the map opens for the girl";
    }
}

INSTANTIATE_TEST_SUITE_P(Android, ChildLiveWaysOut, ::testing::ValuesIn(kLiveWaysOut),
                         [](const auto& info) { return std::string(info.param.name); });

// The desktop player puts its placeholder banner in the running scene's root whenever
// the banner is asked for; the bedroom never asks.
TEST_F(ChildWardrobeTest, TheDesktopPlayerNeverShowsTheBanner) {
    // A device of its own for this one test, on the desktop system with the iPhone target and a
    // 640 by 1136 frame.
    const Device desktop{
        "desktop", engine::OsKind::Desktop, engine::IosTarget::Iphone, {640, 1136}};
    start(desktop);
    ASSERT_TRUE(G::isDesktopPlayer);
    openChild(1);
    // Goes past the 2 s at which the banner appears in the opening test, so its absence isn't just
    // a matter of looking too early.
    advance(3);
    EXPECT_EQ(wardrobe()->getChildByTag(shell::kPlaceholderBannerTag), nullptr);
    // The counter-check: an explicit request makes the placeholder appear under the same tag in
    // the same root, which proves that the search above would have found it.
    native::AdsPopupManager::sharedManager()->showBannerAd();
    EXPECT_NE(wardrobe()->getChildByTag(shell::kPlaceholderBannerTag), nullptr)
        << "an asked banner would have shown there";
}

TEST_F(ChildWardrobeTest, LeavingWithinHalfASecondOfAPickCompletesIt) {
    start();
    openChild(2);
    engine::WeakRef<SpriteLayer> partner(wardrobe()->model());
    pastEntry();
    // The pick is left in flight, and 0.2 s is well before the landing at about 0.55 s, so the
    // wardrobe is left with the garment not yet put on.
    pick(child::kCape, 9, false);
    advance(0.2);
    DressBench* bench = wardrobe()->bench();
    // The bench holds nine categories with tags from 1, and the next button follows them as child
    // 10. Its end-of-touch handler is called directly, so no touch has to find its place on the
    // screen.
    auto* next = dynamic_cast<Layer*>(bench->container->getChildByTag(10));
    ASSERT_NE(next, nullptr);
    next->touchHandlers().ended(next, 0, 0);
    step(2);
    ASSERT_EQ(map_test::recorders().loadings.size(), 1u);
    EXPECT_EQ(map_test::recorders().loadings[0].adType, "TP");
    ASSERT_TRUE(partner.get());
    // Leaving must finish the pick on the partner that goes along: no flying copy remains, cape 9
    // is worn, and its back piece, number 5, is visible.
    EXPECT_EQ(partner->getChildByTag(garment_effects::kFlyInTag), nullptr);
    EXPECT_EQ(pictureOf(partner.get(), kChildCape), kClothes + "capeon/9.png");
    EXPECT_TRUE(partner->getChildByTag(child::kTagCapeDown)->isVisible());
    EXPECT_EQ(pictureOf(partner.get(), child::kTagCapeDown), kBack + "5.png");
    // Runs what the loading scene would do when it is done, so that the scene it leads to is
    // recorded and can be checked.
    map_test::recorders().loadings[0].next();
    ASSERT_EQ(map_test::recorders().scenes.size(), 1u);
    EXPECT_EQ(map_test::recorders().scenes[0].module, "scene_show");
}

}  // namespace
}  // namespace wardrobe_test
