// The partner wardrobe's frame: its pieces per device class, the opening timeline,
// the category icons, the slides and the sidebar a category fills.

#include <algorithm>
#include <ostream>

#include "WardrobeFixture.h"
#include "core/Canvas.h"
#include "engine/ScrollView.h"
#include "native/AdsPopupManager.h"

namespace wardrobe_test {
namespace {

using woman::kCape;
using woman::kLongDress;
using woman::kShortDress;

// The places each device class gives, written out here rather than read from the look.
struct PlaceCase {
    // Aggregate initialisation fills these fields by position, so a new or moved field must be
    // matched in each row of kPlaces.
    Device device;
    engine::Vec2 modelOffset;
    double modelScale;
    // benchHeight and benchYTerm give the bench's opening height: half the height plus the term,
    // so 260 and -87 put it 43 above the canvas origin. benchDownTerm belongs to the slides
    // instead and is added to both their lower and upper ends.
    double benchHeight, benchYTerm, benchDownTerm;
    engine::Size sidebarView;
    engine::Vec2 sidebarAt;
    engine::Vec2 benchBarAt, sidebarBarAt, showBenchAt;
    double horseY;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlaceCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.device.name;
}

const PlaceCase kPlaces[] = {
    {kIphone4,
     {-10, 15},
     0.86,
     260,
     -95,
     -44.5,
     {141, 510},
     {569.5, 381.5},
     {-64, 0},
     {533, 94},
     {7, 147},
     480},
    {kIphone5,
     {-40, 20},
     1.05,
     260,
     -87,
     -56.5,
     {141, 470},
     {569.5, 551.5},
     {-64, 0},
     {533, 284},
     {-18, 147},
     145},
    {kIpad,
     {-40, -35},
     0.95,
     263,
     -75,
     -43.5,
     {170, 450},
     {569.5, 497.5},
     {0, 0},
     {597, 224},
     {-15, 147},
     145},
    // Android takes the iPhone 5 values on any frame.
    {kAndroid,
     {-40, 20},
     1.05,
     260,
     -87,
     -56.5,
     {141, 470},
     {569.5, 551.5},
     {-64, 0},
     {533, 284},
     {-18, 147},
     145},
};

class WardrobePlaces : public WardrobeTest, public ::testing::WithParamInterface<PlaceCase> {};

// The opening places are read first, before time is advanced, because the second half moves the
// same pieces.
TEST_P(WardrobePlaces, EveryPieceStandsWhereTheDeviceClassPutsIt) {
    const PlaceCase& c = GetParam();
    start(c.device);
    open(1);
    // Includes the canvas origin, since the visible canvas need not start at 0,0.
    const engine::Vec2 centre =
        G::canvasOrigin + engine::Vec2(G::canvasSize.width / 2, G::canvasSize.height / 2);
    SpriteLayer* partner = wardrobe()->model();
    EXPECT_EQ(partner->getPosition(), centre + c.modelOffset);
    EXPECT_DOUBLE_EQ(partner->getScaleX(), c.modelScale);

    DressBench* bench = wardrobe()->bench();
    EXPECT_EQ(bench->viewSize(), engine::Size(G::canvasSize.width, c.benchHeight));
    EXPECT_DOUBLE_EQ(bench->getPositionX(), G::canvasOrigin.x + G::canvasSize.width / 2);
    EXPECT_DOUBLE_EQ(bench->getPositionY(), G::canvasOrigin.y + c.benchHeight / 2 + c.benchYTerm);
    EXPECT_EQ(bench->getLocalZOrder(), 1001);
    engine::Node* horse = bench->container->getChildByTag(11122);
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->getPosition(), engine::Vec2(-50, c.horseY));
    EXPECT_EQ(horse->getLocalZOrder(), 1004);
    EXPECT_EQ(wardrobe()->wheels(), bench->container->getChildByTag(121314));
    EXPECT_EQ(wardrobe()->wheels()->getPosition(), engine::Vec2(-70, -50));
    EXPECT_FALSE(wardrobe()->wheels()->getChildByTag(10)->isVisible());

    // The sidebar and its bar wait off the right edge by the bar's width + 18.
    Layer* sideBar = wardrobe()->piece(6);
    // Taken from the live bar rather than the table, so the expected places follow the bar's own
    // width: a bar 100 wide waits 118 to the right.
    const double shift = sideBar->getContentSize().width + 18;
    EXPECT_EQ(wardrobe()->sidebar()->viewSize(), c.sidebarView);
    EXPECT_EQ(wardrobe()->sidebar()->getPosition(), c.sidebarAt + engine::Vec2(shift, 0));
    EXPECT_EQ(cornerOf(sideBar), c.sidebarBarAt + engine::Vec2(shift, 0));
    EXPECT_EQ(cornerOf(wardrobe()->piece(5)), c.benchBarAt);
    EXPECT_EQ(cornerOf(wardrobe()->piece(8)), c.showBenchAt);

    // The slides of a category tap: the bench down, the sidebar in.
    advance(3.6);
    Layer* benchBar = wardrobe()->piece(5);
    // Half the distance the bench travels. The lower and upper ends are -h and +h around the same
    // term, so a bar 160 high gives h = 100 and a travel of 200.
    const double h = (benchBar->getContentSize().height + 40) / 2;
    // Half the sidebar's travel. The bar ends at canvas width - w + 10 when in and canvas width +
    // w + 10 when out, which are exactly one shift apart.
    const double w = shift / 2;
    wardrobe()->categoryTapped(kCape);
    advance(0.3);
    EXPECT_DOUBLE_EQ(benchBar->getPositionY(), G::canvasOrigin.y - h - 20);
    EXPECT_DOUBLE_EQ(bench->getPositionY(), G::canvasOrigin.y - h + c.benchDownTerm);
    EXPECT_DOUBLE_EQ(sideBar->getPositionX(), G::canvasSize.width - w + 10);
    EXPECT_DOUBLE_EQ(wardrobe()->sidebar()->getPositionX(), G::canvasSize.width - w + 10);
    // The way back is checked with the same terms and the sign of h and w turned, so both
    // directions have to cover equal distances.
    wardrobe()->showBench();
    advance(0.3);
    EXPECT_DOUBLE_EQ(benchBar->getPositionY(), G::canvasOrigin.y + h - 20);
    EXPECT_DOUBLE_EQ(bench->getPositionY(), G::canvasOrigin.y + h + c.benchDownTerm);
    EXPECT_DOUBLE_EQ(sideBar->getPositionX(), G::canvasSize.width + w + 10);
}

// The device name becomes part of the test name, so it has to be unique among the rows and hold
// nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Devices, WardrobePlaces, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.device.name); });

// --- entering ---------------------------------------------------------------------------------

int count(const std::vector<std::string>& list, const std::string& item) {
    // Repeats are counted too, so an expected 1 also fails when a sound is started twice.
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

TEST_F(WardrobeTest, TheCarriageDrivesInWithItsSoundsWheelsAndTouchPause) {
    start();
    // Cleared before opening, so a call recorded during start() can't satisfy the music check
    // below.
    engine::AudioEngine::instance().clearCalls();
    open(1);
    const auto& calls = engine::AudioEngine::instance().calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
        return call.find("sfx/bgs/girlbedroom.mp3") != std::string::npos;
    }));
    EXPECT_EQ(count(effectsPlayed(), "sfx/man/begin.mp3"), 1);
    EXPECT_EQ(count(effectsPlayed(), "sfx/dress/carriage.mp3"), 0);
    DressBench* bench = wardrobe()->bench();
    // The drive ends at offset 0, so the start is the whole distance to cover. Content 1500 wide,
    // for example, would start at 640 - 1500 + 1300 = 440.
    const double start = bench->scanStartOffsetX();
    EXPECT_DOUBLE_EQ(start, 640 - bench->containerSize->width + 1300);
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, start);
    engine::Node* wheel = wardrobe()->wheels()->getChildByTag(4);
    // The advances add up: 0.25, 0.45, 0.55, 1.05, 1.65, 2.15 and 3.65 s. Changing one shifts
    // every later check against the timeline.
    advance(0.25);
    EXPECT_EQ(count(effectsPlayed(), "sfx/dress/carriage.mp3"), 1) << "at 0.2 s";
    advance(0.2);
    // At 0.45 s the sound has begun but neither the bench nor the wheel may have moved.
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, start);
    EXPECT_DOUBLE_EQ(wheel->getRotation(), 0);
    EXPECT_FALSE(loggedContaining("function rotateWheel()"));
    advance(0.1);
    EXPECT_TRUE(logged("********************function rotateWheel()*****************"));
    advance(0.5);
    EXPECT_LT(bench->contentOffset().x, start) << "the carriage drives in from 0.5 s";
    EXPECT_LT(wheel->getRotation(), 0);
    // No touch before 1.5 s: an icon tap changes nothing.
    EXPECT_TRUE(wardrobe()->touchesBlocked());
    // A real tap at the icon's place is needed here, because calling categoryTapped directly would
    // bypass the touch block under test.
    tap(centreOf(bench->container->getChildByTag(1)));
    EXPECT_EQ(wardrobe()->workingCategory, 0);
    advance(0.6);
    EXPECT_FALSE(wardrobe()->touchesBlocked()) << "touches back at 1.5 s";
    EXPECT_FALSE(native::AdsPopupManager::sharedManager()->bannerIsShowing());
    advance(0.5);
    EXPECT_TRUE(native::AdsPopupManager::sharedManager()->bannerIsShowing()) << "at 2 s";
    advance(1.5);
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, 0) << "in by 3.5 s";
    // One and a third turns, reached as an exact end value because the drive is over.
    EXPECT_DOUBLE_EQ(wheel->getRotation(), -480);
}

TEST_F(WardrobeTest, TheDesktopPlayerShowsNoBanner) {
    // Same frame size and iOS target as a phone would have, with the desktop system as the setting
    // that matters.
    start({"desktop", engine::OsKind::Desktop, engine::IosTarget::Iphone, {640, 1136}});
    open(1);
    // Past the 2 s at which the banner shows elsewhere, so its absence isn't just a matter of
    // being early.
    advance(2.5);
    EXPECT_FALSE(native::AdsPopupManager::sharedManager()->bannerIsShowing());
}

// --- the icons and the sidebar ---------------------------------------------------------------

TEST_F(WardrobeTest, TheIconsStayDeafUntilTheShowBenchButton) {
    start();
    open(2);
    // Lets the opening drive, over at 3.5 s, finish first, so that the bench is at rest and
    // accepts the tap.
    advance(3.6);
    wardrobe()->categoryTapped(kLongDress);
    EXPECT_FALSE(wardrobe()->benchIconCanTouch);
    EXPECT_EQ(wardrobe()->workingCategory, kLongDress);
    // From the top: the no-dress item, then 1 to 15.
    Sidebar* bar = wardrobe()->sidebar();
    // Stops the test on a wrong count, since front() and back() on an empty list would be
    // undefined.
    ASSERT_EQ(bar->container->getChildrenCount(), 16u);
    const auto items = bar->container->getChildren();
    // Children are in the order they were added, which is bottom to top here: 15 first, the
    // no-dress item last. Tag 7 therefore occurs twice, and a lookup by tag does not reach the
    // no-dress item.
    EXPECT_EQ(items.back()->getTag(), 7) << "the no-dress item added last, on top";
    EXPECT_EQ(items.front()->getTag(), 15);
    EXPECT_EQ(pictureOf(items.back()->getParent(), 7), "images/dresswoman/icon/long_dress/7.png")
        << "item 7 shares the tag and comes first";
    EXPECT_NE(items.front()->getChildByTag(Sidebar::kBackgroundTag), nullptr);
    EXPECT_EQ(items.back()->getChildByTag(Sidebar::kBackgroundTag), nullptr);
    // Waits out the slide, so the refusal below comes from the icons being deaf and not from a
    // bench in motion.
    advance(0.5);
    wardrobe()->categoryTapped(kShortDress);
    EXPECT_EQ(wardrobe()->workingCategory, kLongDress) << "deaf, also to another icon";
    EXPECT_EQ(bar->container->getChildrenCount(), 16u);

    wardrobe()->showBench();
    EXPECT_TRUE(wardrobe()->benchIconCanTouch);
    advance(0.5);
    const double scroll = bar->contentOffset().y;
    // The item's identity is compared, not just the count, because a refilled sidebar would again
    // hold 16 items.
    engine::Node* first = bar->container->getChildren().front();
    wardrobe()->categoryTapped(kLongDress);
    EXPECT_EQ(bar->container->getChildren().front(), first) << "the same category keeps its items";
    EXPECT_DOUBLE_EQ(bar->contentOffset().y, scroll) << "and its scroll";
}

TEST_F(WardrobeTest, ACategoryTapWhileTheBenchSlidesIsDroppedWhole) {
    start();
    open(1);
    advance(3.6);
    wardrobe()->categoryTapped(kCape);
    advance(0.3);
    wardrobe()->showBench();
    advance(0.05);  // the bench is still coming up
    // A tap accepted halfway would turn the icons deaf or switch the category without the slide to
    // go with it, so both are checked.
    wardrobe()->categoryTapped(kLongDress);
    EXPECT_TRUE(wardrobe()->benchIconCanTouch) << "the icons stay live";
    EXPECT_EQ(wardrobe()->workingCategory, kCape);
    // With the 0.05 s before, this outlasts the slide, and the same tap now goes through.
    advance(0.3);
    wardrobe()->categoryTapped(kLongDress);
    EXPECT_EQ(wardrobe()->workingCategory, kLongDress);
}

TEST_F(WardrobeTest, ASlideIsRefusedWhileTheLayerStillMoves) {
    start();
    open(1);
    advance(3.6);
    Layer* sideBar = wardrobe()->piece(6);
    wardrobe()->toggleSidebar(true);
    advance(0.05);
    // Sliding in lowers x, so a later value below this one means the bar kept going in. Had the
    // second call been obeyed, x would have risen above it.
    const double midway = sideBar->getPositionX();
    wardrobe()->toggleSidebar(false);
    advance(0.3);
    EXPECT_GT(sideBar->getPositionX(), 0);
    EXPECT_LT(sideBar->getPositionX(), midway) << "it went on in, the way out was refused";
}

}  // namespace
}  // namespace wardrobe_test
