// The male partner's wardrobe: the model each partner number gives over one run, each
// model's default outfit and drawing order, the places per device class, the entry
// (starlight, a plain bench scanning in from its far end, 1.7 s without touches), the
// front cape piece, the handstuff animations and their handle, the wrist pair, the
// cheers, a pick counter apart from the partner girl's with one fade slot, and the
// hand-over followed by a later visit.

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "../common/TestNames.h"
#include "WardrobeFixture.h"
#include "core/Canvas.h"
#include "engine/Armature.h"
#include "scenes/wardrobe/ManWardrobe.h"

namespace man_test {
namespace {

using wardrobe_test::Device;
using wardrobe_test::kAndroid;
using wardrobe_test::kIpad;
using wardrobe_test::kIphone4;
using wardrobe_test::kIphone5;
using wardrobe_test::WardrobeLayer;
namespace man = scene_dress_man;

// The tags are 10 plus the category's place on the bench, which lets the tests below loop over n.
// The front cape piece is not a category of its own, so its tag stands outside this row.
constexpr int kTopTag = 11, kBottomTag = 12, kCapeTag = 13, kShoesTag = 14, kHandTag = 15,
              kAccessoryTag = 16, kHeadTag = 17;
constexpr int kItemSparkle = 88890, kClothSparkle = 88891, kLeftWrist = 121213,
              kRightWrist = 121314;

// The key is the folder name, so the two parts of a cape have separate pictures: "capedown" with 5
// gives capedown/5.png and "capeon" with 5 gives capeon/5.png.
std::string manGarment(const std::string& key, int id) {
    return "images/dressman/clothes_layer/" + key + "/" + std::to_string(id) + ".png";
}

int count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

class ManWardrobeTest : public wardrobe_test::WardrobeTest {
  protected:
    // Makes the man's wardrobe through its module, as the loading scene does.
    WardrobeLayer* openMan(int partnerId) {
        // The partner number has to be set before the scene is made, since the model is chosen
        // from it. The step afterwards lets the director carry out the scene change, so that
        // wardrobe() finds the new layer.
        G::partnerId = partnerId;
        engine::Director::instance().replaceScene(shell::createScene(man::kModule));
        step();
        // An ASSERT macro can't be used in a function that returns a value, so the failure is only
        // recorded and the null pointer goes back to the caller.
        if (!wardrobe()) ADD_FAILURE() << "no wardrobe runs";
        return wardrobe();
    }
    // The live handstuff animations on the model, by tag.
    static std::vector<int> animations() {
        std::vector<int> tags;
        // The tags belong to particular items: the first to handstuff 9, the second to 7 and the
        // third to 13. The result keeps this order, and it is empty while the handstuff is a still
        // picture or hidden.
        for (int tag : {man::kTagPartner1, man::kTagPartner2, man::kTagPartner3})
            if (child(tag)) tags.push_back(tag);
        return tags;
    }
};

// --- the model ---------------------------------------------------------------------------

TEST_F(ManWardrobeTest, PartnersOneToFourAndOneAgainGiveModelsOneOneOneTwoTwo) {
    start();
    // The last visit is the telling one: partner 1 gave model 1 at the start, but after partner 4
    // he keeps model 2. The visits therefore share one run and can't be reordered.
    const int partners[] = {1, 2, 3, 4, 1};
    const int models[] = {1, 1, 1, 2, 2};
    for (int i = 0; i < 5; ++i) {
        // Partner 1 comes twice, so without clearing, the log line of the first visit would also
        // satisfy the check in the fifth.
        clearLog();
        openMan(partners[i]);
        EXPECT_EQ(wardrobe()->modelId(), models[i]) << "visit " << i + 1;
        EXPECT_TRUE(logged("!!!!!!!!!!!!!!!!!!!!!!__G__partnerId=" + std::to_string(partners[i])));
        const std::string m = std::to_string(models[i]);
        EXPECT_EQ(worn(man::kTagBody), "images/dressman/model/" + m + ".png");
        EXPECT_EQ(worn(man::kTagHair), "images/dressman/hair/" + m + ".png");
        EXPECT_TRUE(G::DressupMan);
    }
}

// One partner number at the start of a fresh run and the outfit it should give. items[n - 1] is
// the garment expected on tag 10 + n, in the order of kKeys.
struct OutfitCase {
    const char* name;
    int partner;
    std::vector<int> items;  // top, bottom, cape, shoes, handstuff, accessory, headwear
    bool accessoryShown;
};
void PrintTo(const OutfitCase& c, std::ostream* out) {
    *out << c.name;
}

const OutfitCase kOutfits[] = {
    {"model1", 2, {10, 5, 5, 5, 9, 2, 15}, false},
    {"model2", 4, {5, 11, 6, 1, 1, 2, 2}, true},
};
const char* const kKeys[] = {"top",       "bottom",    "capedown", "shoes",
                             "handstuff", "accessory", "headwear"};

class ManOutfit : public ManWardrobeTest, public ::testing::WithParamInterface<OutfitCase> {};

TEST_P(ManOutfit, EachModelStartsInHisDefaultsDrawnInTheWardrobesOrder) {
    const OutfitCase& c = GetParam();
    start();
    openMan(c.partner);
    for (int n = 1; n <= 7; ++n) {
        const int tag = 10 + n;
        EXPECT_EQ(worn(tag), manGarment(kKeys[n - 1], c.items[n - 1])) << kKeys[n - 1];
        // The cape's picture is set but stays hidden for both models until a cape is picked. The
        // accessory depends on the model: hidden on model 1, shown on model 2.
        const bool expected = tag == kCapeTag        ? false
                              : tag == kAccessoryTag ? c.accessoryShown
                                                     : true;
        EXPECT_EQ(shown(tag), expected) << kKeys[n - 1];
    }
    EXPECT_FALSE(shown(man::kTagCapeOn));
    // The front piece starts with picture 3 for both models, although their default capes are 5
    // and 6. It is hidden, so the mismatch can't be seen, and a pick that shows it sets the
    // matching picture.
    EXPECT_EQ(worn(man::kTagCapeOn), manGarment("capeon", 3)) << "the third record's picture";
    EXPECT_TRUE(animations().empty()) << "handstuff 9 starts as a still picture";
    // From the back: cape, body, hair, headwear, handstuff, bottom, shoes, top, then the
    // accessory and, laid out after it at the same z, the front cape piece.
    const std::vector<int> order{kCapeTag,      man::kTagBody,  man::kTagHair, kHeadTag,
                                 kHandTag,      kBottomTag,     kShoesTag,     kTopTag,
                                 kAccessoryTag, man::kTagCapeOn};
    // The cape at 3 hangs behind the body at 10, and the top at 108 covers the shoes and the
    // bottom. The accessory and the front cape piece share 109, so only their order among the
    // children puts the cape piece on top.
    const std::vector<int> z{3, 10, 33, 101, 104, 105, 106, 108, 109, 109};
    std::vector<int> drawn;
    for (engine::Node* node : wardrobe()->model()->getChildrenInDrawOrder())
        drawn.push_back(node->getTag());
    EXPECT_EQ(drawn, order);
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(zOf(order[i]), z[i]) << order[i];
}

INSTANTIATE_TEST_SUITE_P(Models, ManOutfit, ::testing::ValuesIn(kOutfits),
                         test_names::ByCaseName());

// --- places --------------------------------------------------------------------------------

struct PlaceCase {
    // The layout expected for one device class. The offsets count from the canvas centre, the two
    // bench terms are added to half the bench's height and to the slide's end point, and the
    // sidebar places are given before its shift. starlightY is the height of the starlight's only
    // child.
    Device device;
    engine::Vec2 modelOffset;
    double modelScale;
    double benchHeight, benchYTerm, benchDownTerm;
    engine::Size sidebarView;
    engine::Vec2 sidebarAt, benchBarAt, sidebarBarAt, showBenchAt;
    double starlightY;
};
void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.device.name;
}

// The Android row equals the iPhone 5 one. The bench's starting height above the canvas origin is
// 231 / 2 - 95 = 20.5 on the phones and 263 / 2 - 85 = 46.5 on the iPad.
const PlaceCase kPlaces[] = {
    {kIphone4,
     {-30, 45},
     0.95,
     231,
     -95,
     -81,
     {141, 510},
     {569.5, 456.5},
     {-64, 0},
     {533, 94},
     {7, 147},
     836},
    {kIphone5,
     {5, 40},
     1.13,
     231,
     -95,
     -141,
     {141, 380},
     {569.5, 536.5},
     {-64, 0},
     {533, 284},
     {7, 147},
     1000},
    {kIpad,
     {-50, -45},
     1.13,
     263,
     -85,
     -115,
     {160, 310},
     {569.5, 477.5},
     {0, 0},
     {597, 224},
     {11, 147},
     900},
    {kAndroid,
     {5, 40},
     1.13,
     231,
     -95,
     -141,
     {141, 380},
     {569.5, 536.5},
     {-64, 0},
     {533, 284},
     {7, 147},
     1000},
};

class ManPlaces : public ManWardrobeTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ManPlaces, EveryPieceStandsWhereTheDeviceClassPutsIt) {
    const PlaceCase& c = GetParam();
    start(c.device);
    openMan(2);
    const engine::Vec2 centre =
        G::canvasOrigin + engine::Vec2(G::canvasSize.width / 2, G::canvasSize.height / 2);
    SpriteLayer* partner = wardrobe()->model();
    EXPECT_EQ(partner->getTag(), 1000);
    EXPECT_EQ(partner->getLocalZOrder(), 1000);
    EXPECT_EQ(partner->getPosition(), centre + c.modelOffset);
    EXPECT_DOUBLE_EQ(partner->getScaleX(), c.modelScale);

    DressBench* bench = wardrobe()->bench();
    EXPECT_EQ(bench->viewSize(), engine::Size(G::canvasSize.width, c.benchHeight));
    EXPECT_DOUBLE_EQ(bench->getPositionY(), G::canvasOrigin.y + c.benchHeight / 2 + c.benchYTerm);
    Layer* sideBar = wardrobe()->piece(6);
    // The sidebar and its bar wait to the right of their listed places, both by the bar's width
    // plus 18, so the same shift is added to each.
    const double shift = sideBar->getContentSize().width + 18;
    EXPECT_EQ(wardrobe()->sidebar()->viewSize(), c.sidebarView);
    EXPECT_EQ(wardrobe()->sidebar()->getPosition(), c.sidebarAt + engine::Vec2(shift, 0));
    EXPECT_EQ(cornerOf(sideBar), c.sidebarBarAt + engine::Vec2(shift, 0));
    EXPECT_EQ(cornerOf(wardrobe()->piece(5)), c.benchBarAt);
    EXPECT_EQ(cornerOf(wardrobe()->piece(8)), c.showBenchAt);

    engine::Node* starlight = wardrobe()->background()->getChildByTag(2200);
    ASSERT_NE(starlight, nullptr);
    ASSERT_EQ(starlight->getChildrenCount(), 1u);
    EXPECT_EQ(starlight->getChildren().front()->getPosition(),
              engine::Vec2(G::visibleCenter.x + 600, c.starlightY));

    // His own slides: the sidebar 17 and 30 points further in, the bench lower.
    advance(2);
    Layer* benchBar = wardrobe()->piece(5);
    // Half the travel of each slide: the bench bar moves by its height plus 40 and the sidebar by
    // the whole shift. Tapping a category uses -h and -w, and showBench uses +h and +w with the
    // same fixed terms.
    const double h = (benchBar->getContentSize().height + 40) / 2;
    const double w = shift / 2;
    wardrobe()->categoryTapped(man::kCape);
    advance(0.3);
    EXPECT_DOUBLE_EQ(benchBar->getPositionY(), G::canvasOrigin.y - h - 20);
    EXPECT_DOUBLE_EQ(bench->getPositionY(), G::canvasOrigin.y - h + c.benchDownTerm);
    EXPECT_DOUBLE_EQ(sideBar->getPositionX(), G::canvasSize.width - w + 17);
    EXPECT_DOUBLE_EQ(wardrobe()->sidebar()->getPositionX(), G::canvasSize.width - w + 30);
    wardrobe()->showBench();
    advance(0.3);
    EXPECT_DOUBLE_EQ(bench->getPositionY(), G::canvasOrigin.y + h + c.benchDownTerm);
    EXPECT_DOUBLE_EQ(wardrobe()->sidebar()->getPositionX(), G::canvasSize.width + w + 30);
}

INSTANTIATE_TEST_SUITE_P(Devices, ManPlaces, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.device.name); });

// --- entering ------------------------------------------------------------------------------

TEST_F(ManWardrobeTest, APlainBenchScansInFromItsFarEndUnderTheStarlight) {
    start();
    // The calls are cleared before opening, so the count of the begin sound covers the whole
    // entry, and the last check of this test covers it too.
    engine::AudioEngine::instance().clearCalls();
    openMan(4);
    EXPECT_EQ(count(effectsPlayed(), "sfx/man/begin.mp3"), 1);
    DressBench* bench = wardrobe()->bench();
    EXPECT_EQ(wardrobe()->wheels(), nullptr);
    EXPECT_EQ(bench->container->getChildByTag(11122), nullptr) << "no horse";
    EXPECT_EQ(bench->container->getChildrenCount(), 8u) << "seven icons and the next button";
    // The container is wider than the canvas, so this offset is negative and shows the far right
    // end of the bench. A canvas of 640 and a container of 1000, for example, would give -360.
    const double far = bench->scanStartOffsetX();
    EXPECT_DOUBLE_EQ(far, G::canvasSize.width - bench->containerSize->width);
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, far);
    engine::Node* starlight = wardrobe()->background()->getChildByTag(2200);
    ASSERT_NE(starlight, nullptr);
    EXPECT_EQ(starlight->getLocalZOrder(), 0);
    // The times add up from the entry: still at the far end at 0.45 s, on the way at 0.75 s, at
    // rest at 1.05 s. The scan thus ends well before the touches come back.
    advance(0.45);
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, far);
    advance(0.3);
    EXPECT_GT(bench->contentOffset().x, far);
    EXPECT_LT(bench->contentOffset().x, 0);
    advance(0.3);
    EXPECT_DOUBLE_EQ(bench->contentOffset().x, 0) << "in by 1.0 s";
    // No touch for 1.7 s.
    advance(0.6);
    EXPECT_TRUE(wardrobe()->touchesBlocked()) << "at 1.65 s";
    // The tap hits the first icon while touches are blocked. workingCategory stays 0, which means
    // that no category was opened.
    tap(centreOf(bench->container->getChildByTag(1)));
    EXPECT_EQ(wardrobe()->workingCategory, 0);
    advance(0.1);
    EXPECT_FALSE(wardrobe()->touchesBlocked()) << "at 1.75 s";
    EXPECT_EQ(count(effectsPlayed(), "sfx/dress/carriage.mp3"), 0);
}

// --- the front cape piece --------------------------------------------------------------------

TEST_F(ManWardrobeTest, OnlyTheListedCapesShowAFrontPieceAndTheNoDressItemHidesBoth) {
    start();
    openMan(2);
    pastEntry();
    // Capes 3, 4, 7 and 11 have only the back part. Picking all twelve in turn tests both changes:
    // from 2 to 3 the front piece must go, and from 4 to 5 it must come back.
    const std::set<int> withFront{1, 2, 5, 6, 8, 9, 10, 12};
    for (int cape = 1; cape <= 12; ++cape) {
        pick(man::kCape, cape);
        EXPECT_EQ(worn(kCapeTag), manGarment("capedown", cape));
        EXPECT_TRUE(shown(kCapeTag));
        EXPECT_EQ(shown(man::kTagCapeOn), withFront.count(cape) == 1) << "cape " << cape;
        if (withFront.count(cape)) {
            EXPECT_EQ(worn(man::kTagCapeOn), manGarment("capeon", cape));
        }
    }
    // Cape 5 has a front piece, so both parts are visible before the no-dress item is tapped and
    // both checks can fail.
    pick(man::kCape, 5);
    wardrobe()->noDressPicked(man::kCape);
    EXPECT_FALSE(shown(kCapeTag));
    EXPECT_FALSE(shown(man::kTagCapeOn));
    // The no-dress item of the top brings back the model's default; of the shoes, none.
    pick(man::kTop, 3);
    wardrobe()->noDressPicked(man::kTop);
    // Partner 2 gives model 1, whose default top is 10. The top never ends up missing, while the
    // shoes simply disappear.
    EXPECT_EQ(worn(kTopTag), manGarment("top", 10));
    EXPECT_TRUE(shown(kTopTag));
    wardrobe()->noDressPicked(man::kShoes);
    EXPECT_FALSE(shown(kShoesTag));
}

// --- the handstuff animations ---------------------------------------------------------------

struct HandstuffCase {
    const char* name;
    int second;                     // the item picked after handstuff 9; 0: the no-dress item
    std::vector<int> afterLanding;  // the animations half a second later
    bool pictureShown;
};
void PrintTo(const HandstuffCase& c, std::ostream* out) {
    *out << c.name;
}

// Items 7, 9 and 13 are animated and 3 is a plain picture. Picking 9 again counts as a change like
// the others: the running animation goes and a new one is made.
const HandstuffCase kHandstuff[] = {
    {"nine_then_seven", 7, {man::kTagPartner2}, false},
    {"nine_then_three", 3, {}, true},
    {"nine_then_nine", 9, {man::kTagPartner1}, false},
    {"nine_then_thirteen", 13, {man::kTagPartner3}, false},
    {"nine_then_no_dress", 0, {}, false},
};

class ManHandstuff : public ManWardrobeTest, public ::testing::WithParamInterface<HandstuffCase> {};

TEST_P(ManHandstuff, ALiveItemGoesAtTheNextTapAndItsSuccessorComesHalfASecondLater) {
    const HandstuffCase& c = GetParam();
    start();
    openMan(2);
    pastEntry();
    pick(man::kHandstuff, 9);
    ASSERT_EQ(animations(), std::vector<int>{man::kTagPartner1});
    engine::Node* first = child(man::kTagPartner1);
    EXPECT_EQ(first->className(), "Armature");
    // The animation takes z 104, the same as the still handstuff picture, so it stays behind the
    // bottom and the top.
    EXPECT_EQ(first->getLocalZOrder(), 104);
    EXPECT_FALSE(shown(kHandTag)) << "the animation takes the picture's place";
    // The first animation is removed during the test, so a plain pointer would dangle. The weak
    // reference can still be compared at the end to show that the successor is a different object.
    const engine::WeakRef<engine::Node> firstRef(first);

    if (c.second == 0) {
        wardrobe()->noDressPicked(man::kHandstuff);
    } else {
        // The item is picked directly and no time passes, so the next check sees the state at the
        // tap itself: the old animation has gone and the new one has not come yet.
        wardrobe()->itemPicked(man::kHandstuff, c.second, 300, 500);
    }
    EXPECT_TRUE(animations().empty()) << "gone at the tap";
    EXPECT_DOUBLE_EQ(child(kHandTag)->getScaleX(), 1.0);
    // The landing comes half a second after the tap. By 0.6 s the new animation or picture is in
    // place, and after the no-dress item nothing has come back.
    advance(0.6);
    EXPECT_EQ(animations(), c.afterLanding);
    EXPECT_EQ(shown(kHandTag), c.pictureShown);
    if (c.pictureShown) {
        EXPECT_EQ(worn(kHandTag), manGarment("handstuff", c.second));
    }
    if (!c.afterLanding.empty()) {
        EXPECT_NE(child(c.afterLanding[0]), firstRef.get());
    }
}

INSTANTIATE_TEST_SUITE_P(Picks, ManHandstuff, ::testing::ValuesIn(kHandstuff),
                         test_names::ByCaseName());

struct BobCase {
    Device device;
    double x;
};
void PrintTo(const BobCase& c, std::ostream* out) {
    *out << c.device.name;
}
// Only the x place differs by device, with the iPad 60 points further right. The height and the
// bob are the same in each case.
const BobCase kBobs[] = {{kIphone5, 460}, {kIpad, 520}, {kAndroid, 460}};

class ManHandstuffBob : public ManWardrobeTest, public ::testing::WithParamInterface<BobCase> {};

TEST_P(ManHandstuffBob, TheAnimationBobsFivePointsUpAndDownInThreeSecondsEach) {
    start(GetParam().device);
    openMan(2);
    pastEntry();
    pick(man::kHandstuff, 7, false);
    // Half a second brings the item to its landing and the extra step makes sure that the
    // animation exists. Little of the bob has run by then, so y is compared with a tolerance of
    // 0.05, while x, which doesn't bob, must match almost exactly.
    advance(0.5);
    step();
    engine::Node* live = child(man::kTagPartner2);
    ASSERT_NE(live, nullptr);
    EXPECT_NEAR(live->getPositionX(), GetParam().x, 1e-9);
    EXPECT_NEAR(live->getPositionY(), 700, 0.05);
    EXPECT_DOUBLE_EQ(live->getScaleX(), 1.0);
    // Three seconds up and three down make one full bob of six seconds, from 700 to 705 and back.
    advance(3);
    EXPECT_NEAR(live->getPositionY(), 705, 0.05);
    advance(3);
    EXPECT_NEAR(live->getPositionY(), 700, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Devices, ManHandstuffBob, ::testing::ValuesIn(kBobs),
                         [](const auto& info) { return std::string(info.param.device.name); });

TEST_F(ManWardrobeTest, TheResetTakesARunningAnimationAwaySoHandstuffNineShowsOnce) {
    start();
    openMan(2);
    pastEntry();
    pick(man::kHandstuff, 9);
    // Cape 5 shows its front piece too, so the reset has three things to clear away: the animation
    // and both cape parts.
    pick(man::kCape, 5);
    ASSERT_FALSE(animations().empty());
    wardrobe()->answerReset("alertViewYes");
    advance(0.3);
    EXPECT_TRUE(animations().empty());
    EXPECT_TRUE(shown(kHandTag));
    // Model 1's default handstuff is 9, the item that was just animated. If the reset left the
    // animation running, the still picture would appear beside it.
    EXPECT_EQ(worn(kHandTag), manGarment("handstuff", 9));
    EXPECT_FALSE(shown(kCapeTag));
    EXPECT_FALSE(shown(man::kTagCapeOn));
    // A handstuff pick afterwards finds nothing to stop and works as ever.
    pick(man::kHandstuff, 13);
    EXPECT_EQ(animations(), std::vector<int>{man::kTagPartner3});
}

// --- sparkles and cheers ---------------------------------------------------------------------

TEST_F(ManWardrobeTest, TheWristPairPlaysForAccessoriesOneAndTwoOnly) {
    start();
    openMan(4);
    pastEntry();
    for (int accessory : {1, 2, 3, 14}) {
        // The wait comes before the pick, so a sparkle left from the round before can't be
        // mistaken for one that this pick started.
        advance(1.5);  // every sparkle has ended
        pick(man::kAccessory, accessory);
        const bool wrists = accessory <= 2;
        EXPECT_EQ(wardrobe()->sparkle(kLeftWrist)->isActive(), wrists) << accessory;
        EXPECT_EQ(wardrobe()->sparkle(kRightWrist)->isActive(), wrists) << accessory;
        // The wrist pair replaces the item sparkle instead of joining it: accessories 1 and 2 play
        // the pair alone, 3 and 14 the item's alone.
        EXPECT_EQ(wardrobe()->sparkle(kItemSparkle)->isActive(), !wrists) << accessory;
    }
    advance(1.5);
    pick(man::kShoes, 3);
    EXPECT_TRUE(wardrobe()->sparkle(kClothSparkle)->isActive()) << "the shoes take the cloth's";
}

TEST_F(ManWardrobeTest, EveryThirdPickCheersWithOneOfTheFirstNineAndNeverTheTenth) {
    start();
    openMan(2);
    pastEntry();
    engine::AudioEngine::instance().clearCalls();
    std::map<std::string, int> cheers;
    // The ids run from 1 to 16 and start over, with i = 15 giving 16 and i = 16 giving 1, so two
    // picks in a row never choose the same shoes. 360 picks with a cheer on every third give the
    // 120 expected below.
    for (int i = 1; i <= 360; ++i) pick(man::kShoes, 1 + i % 16);
    // The clicks lie in the same folder as the cheers, so they are filtered out by name. The
    // landing sound comes from another folder and drops out at the first condition.
    for (const std::string& effect : effectsPlayed())
        if (effect.rfind("sfx/common/", 0) == 0 && effect.find("click") == std::string::npos)
            ++cheers[effect];
    int total = 0;
    for (const auto& [sound, n] : cheers) total += n;
    EXPECT_EQ(total, 120);
    // With 120 even draws from nine sounds, the chance that one of them never comes is below one
    // in a hundred thousand, so the exact count is a stable check.
    EXPECT_EQ(cheers.size(), 9u);
    EXPECT_EQ(cheers.count("sfx/common/10.mp3"), 0u);
}

TEST_F(ManWardrobeTest, HisPickCounterIsHisOwnAndBothWardrobesShareOneFadeSlot) {
    start();
    open(1);  // the partner girl's wardrobe
    pastEntry();
    // Two picks leave the girl's count one short of a cheer. If the man shared her counter, his
    // first pick would be the third.
    pick(scene_dress_woman::kShoes, 2);
    pick(scene_dress_woman::kShoes, 3);
    EXPECT_EQ(wardrobe()->run().itemcount, 2);
    openMan(2);
    pastEntry();
    engine::AudioEngine::instance().clearCalls();
    pick(man::kShoes, 2, false);
    EXPECT_EQ(wardrobe()->run().itemcount, 1) << "not the girl's third pick";
    advance(0.55);
    // The fade slot belongs to no single wardrobe: the same partnerFade() now holds his shoes. The
    // counters are separate, so his three picks leave hers at 2.
    EXPECT_EQ(partner_wardrobe::partnerFade().garment(), child(kShoesTag));
    pick(man::kShoes, 3);
    pick(man::kShoes, 4);
    EXPECT_EQ(wardrobe()->run().itemcount, 3);
    open(1);
    EXPECT_EQ(wardrobe()->run().itemcount, 2) << "hers stays as it was";
}

// --- the sidebar -------------------------------------------------------------------------------

TEST_F(ManWardrobeTest, TheSidebarClicksForEveryTapItPassesOnAndThePickAddsNoSecondClick) {
    start();
    openMan(2);
    pastEntry();
    wardrobe()->categoryTapped(man::kShoes);
    advance(0.6);
    Sidebar* bar = wardrobe()->sidebar();
    // The list is taken once as a copy and its nodes are used for both taps, so the sidebar has to
    // stay open on the shoes in between.
    const auto items = bar->container->getChildren();
    ASSERT_EQ(items.size(), 17u) << "sixteen shoes and the no-dress item";
    EXPECT_EQ(items.front()->getChildByTag(Sidebar::kBackgroundTag), nullptr) << "no backing";
    engine::AudioEngine::instance().clearCalls();
    const std::string click = "sfx/common/right side icon click.mp3";
    // The last child is the no-dress item. The shoes come before it with the highest number first,
    // so shoes 1 are the second to last.
    tap(centreOf(items.back()));  // the no-dress item, on top
    EXPECT_EQ(count(effectsPlayed(), click), 1);
    EXPECT_FALSE(shown(kShoesTag));
    advance(0.6);
    tap(centreOf(items[items.size() - 2]));  // shoes 1, just below it
    // The calls are not cleared between the taps, so 2 means one click for each. A second click
    // from the pick itself would make it 3.
    EXPECT_EQ(count(effectsPlayed(), click), 2) << "the sidebar's click only";
    advance(0.6);
    EXPECT_TRUE(shown(kShoesTag));
    EXPECT_EQ(worn(kShoesTag), manGarment("shoes", 1));
}

// --- the hand-over --------------------------------------------------------------------------

TEST_F(ManWardrobeTest, TheHandOverCarriesChildThousandAndALaterVisitTouchesNothingGone) {
    start();
    openMan(2);
    pastEntry();
    pick(man::kHandstuff, 9);
    SpriteLayer* partner = wardrobe()->model();
    ASSERT_EQ(wardrobe()->background()->getChildByTag(1000), partner);
    wardrobe()->toMap();
    EXPECT_EQ(G::AnotherModel.get(), partner);
    EXPECT_EQ(partner->getParent(), nullptr);
    EXPECT_NE(partner->getChildByTag(man::kTagPartner1), nullptr) << "travels, without its bob";
    // The animation leaves with the partner but its movement is stopped, so no action keeps
    // running on a node outside a scene.
    EXPECT_EQ(partner->getChildByTag(man::kTagPartner1)->getNumberOfRunningActions(), 0u);
    // The carried partner goes, and his animation with him.
    G::AnotherModel.letGo();
    step(3);

    openMan(1);
    pastEntry();
    pick(man::kHandstuff, 7);
    EXPECT_EQ(animations(), std::vector<int>{man::kTagPartner2});
    wardrobe()->noDressPicked(man::kHandstuff);
    EXPECT_TRUE(animations().empty());
}

}  // namespace
}  // namespace man_test
