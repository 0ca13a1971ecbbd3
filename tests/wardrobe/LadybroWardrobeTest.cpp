// The second male partner's wardrobe: the model each partner number gives over a run
// (at create and again at entry), the default outfit per model and visibility flag and
// after a reset, the picks' z orders and no-dress results, the places per device class,
// silent picks with eleven cheers, the grey fade on every pick, and the map with no ad.

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "../common/TestNames.h"
#include "LadybroFixture.h"
#include "core/Canvas.h"
#include "core/Database.h"
#include "engine/Audio.h"

namespace wardrobe_test {
namespace {

// --- the model -----------------------------------------------------------------------------

TEST_F(LadybroTest, PartnersThreeAndFourChooseTheModelAndTheOthersKeepTheLast) {
    start();
    // Only partners 4 and 3 move the model here. Visit 3 (partner 4) sets model 2, visits 4 and 5
    // (partners 1 and 2) still find it, and visit 6 (partner 3) brings back model 1, which visit 7
    // keeps. The visits have to stay in one test and in this order, because each depends on what
    // the one before it left.
    const int partners[] = {1, 2, 4, 1, 2, 3, 1};
    const int models[] = {1, 1, 2, 2, 2, 1, 1};
    for (int i = 0; i < 7; ++i) {
        openBro(partners[i]);
        EXPECT_EQ(wardrobe()->modelId(), models[i]) << "visit " << i + 1;
        const std::string m = std::to_string(models[i]);
        EXPECT_EQ(worn(ladybro::kTagBody), "images/dressman/model/" + m + ".png") << "his own body";
        EXPECT_EQ(worn(ladybro::kTagHair), "images/dressman/hair/" + m + ".png");
        EXPECT_TRUE(G::DressupMan);
    }
}

TEST_F(LadybroTest, TheEntryReadsThePartnerAgainSoAResetDressesThatModel) {
    start();
    G::partnerId = 4;
    engine::RefPtr<engine::Scene> scene(shell::createScene(ladybro::kModule));
    // The partner number changes between creation and entry, so the two readings differ: the scene
    // is built with 4 and entered with 3. The RefPtr holds the scene across that gap.
    G::partnerId = 3;
    engine::Director::instance().replaceScene(scene.get());
    step();
    EXPECT_EQ(wardrobe()->modelId(), 1);
    EXPECT_EQ(worn(ladybro::kTagBody), "images/dressman/model/2.png") << "built for model 2";
    pastEntry();
    wardrobe()->answerReset("alertViewYes");
    // Top 2 is model 1's default; model 2's would be top 5. So the reset follows the model read at
    // the entry, although the body on screen was built for the other one.
    EXPECT_EQ(worn(kBroTop), broGarment("top", 2)) << "model 1's top";
    EXPECT_TRUE(shown(kBroGlasses)) << "the reset's flag is model 1";
    EXPECT_FALSE(shown(kBroHat));
}

// One start of the wardrobe and what it should show. An argument of nullopt opens the wardrobe
// without a visibility flag, and items[n - 1] is the garment expected on tag 10 + n.
struct OutfitCase {
    const char* name;
    int partner;
    std::optional<int> argument;
    std::vector<int> items;  // in bench order
    bool hat, glasses;
};
// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the struct. Failure messages then show the case's name instead of its raw bytes.
void PrintTo(const OutfitCase& c, std::ostream* out) {
    *out << c.name;
}

// The items follow the model alone, while the flag only swaps hat and glasses: both model 1 rows
// list the same eight garments, with glasses for flag 1 and the hat for flag 2. A missing argument
// gives the same result as flag 2.
const OutfitCase kOutfits[] = {
    {"Model1Flag1", 3, 1, {2, 7, 8, 12, 3, 2, 1, 1}, false, true},
    {"Model1Flag2", 3, 2, {2, 7, 8, 12, 3, 2, 1, 1}, true, false},
    {"Model2Flag1", 4, 1, {5, 4, 1, 4, 3, 2, 9, 2}, false, true},
    {"Model2NoArgument", 4, std::nullopt, {5, 4, 1, 4, 3, 2, 9, 2}, true, false},
};
// The order has to match OutfitCase::items and the tags 11 to 18. Each key serves both as the
// picture's folder and as the table name under clothes_layer in the database.
const char* const kKeys[] = {"top", "bottom",  "shoes", "necklace",
                             "hat", "glasses", "hand",  "accessory"};

class LadybroOutfit : public LadybroTest, public ::testing::WithParamInterface<OutfitCase> {};

TEST_P(LadybroOutfit, EachModelStartsInHisDefaultsWithTheFlagsHatOrGlasses) {
    const OutfitCase& c = GetParam();
    start();
    openBro(c.partner, c.argument);
    for (int n = 1; n <= 8; ++n) {
        const int tag = 10 + n;
        EXPECT_EQ(worn(tag), broGarment(kKeys[n - 1], c.items[n - 1])) << kKeys[n - 1];
        // The necklace is hidden in each case although its picture is already set, so the picture
        // and the visibility are checked apart. Hat and glasses follow the case; the other five
        // garments are shown.
        const bool expected = tag == kBroNecklace  ? false
                              : tag == kBroHat     ? c.hat
                              : tag == kBroGlasses ? c.glasses
                                                   : true;
        EXPECT_EQ(shown(tag), expected) << kKeys[n - 1];
    }
    // From the back: body, hair, bottom, top, hat, glasses, necklace, accessory, shoes,
    // hand (necklace and accessory share z 106, in bench order).
    const std::vector<int> order{ladybro::kTagBody, ladybro::kTagHair, kBroBottom,   kBroTop,
                                 kBroHat,           kBroGlasses,       kBroNecklace, kBroAccessory,
                                 kBroShoes,         kBroHand};
    // These run parallel to the order above. Comparing the whole list of tags also catches a child
    // too many, and hidden garments count in it: the necklace is expected here although it is not
    // shown. The numbers are checked as well, because the order alone would miss a shifted z, and
    // the picks move garments into the gaps, such as shoes to 99, just under the bottom's 100.
    const std::vector<int> z{10, 33, 100, 101, 103, 104, 106, 106, 108, 109};
    std::vector<int> drawn;
    for (engine::Node* node : wardrobe()->model()->getChildrenInDrawOrder())
        drawn.push_back(node->getTag());
    EXPECT_EQ(drawn, order);
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(zOf(order[i]), z[i]) << order[i];
}

INSTANTIATE_TEST_SUITE_P(Models, LadybroOutfit, ::testing::ValuesIn(kOutfits),
                         test_names::ByCaseName());

TEST_F(LadybroTest, TheGarmentsStandAtTheirRecordsTheTopOneRightTheAccessoryTwoUp) {
    start();
    openBro(3);
    const data::Table& layers = database::images["dressman"]["clothes_layer"];
    for (int n = 1; n <= 8; ++n) {
        // The place comes from record 1 of the category even when another item is worn: model 1
        // starts in top 2 and shoes 8, yet both are compared with record 1.
        const data::Table& record = layers[kKeys[n - 1]][1];
        const engine::Vec2 expected{record.number("x") + (n == ladybro::kTop ? 1 : 0),
                                    record.number("y") + (n == ladybro::kAccessory ? 2 : 0)};
        EXPECT_EQ(cornerOf(child(10 + n)), expected) << kKeys[n - 1];
    }
}

// --- picks, no-dress items and the reset --------------------------------------------------------

struct RuleStep {
    // A step is one of three actions. {kTop, 4} picks top 4, {kTop, 0} taps the top's no-dress
    // item, and {0, 0} confirms a reset.
    int bench;
    int id;  // 0: the no-dress item; bench 0: a confirmed reset
};
// A list of steps and the state they should leave. An empty list or map checks nothing, so each
// case names only the garments its rule is about.
struct RuleCase {
    const char* name;
    int partner;
    std::vector<RuleStep> steps;
    std::vector<int> shown, hidden;
    std::map<int, int> z;
    std::map<int, std::string> wears;
};
void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

// This string must be defined before kRules: objects at namespace scope in one source file are
// initialised from top to bottom, and the table joins it into its expected paths.
const std::string kClothes = "images/dressman/clothes_layer/";

// Read the z values against the starting ones: the bottom is at 100, so shoes at 99 lie behind it
// and shoes at 108 in front. The top starts at 101, drops to 90 under the bottom, or rises to 105
// over the hat (103) and the glasses (104). The no-dress results are fixed items and not the
// model's defaults: top 2 comes back on model 2 too, whose default is top 5, and bottom 4 on model
// 1, whose default is bottom 7.
const RuleCase kRules[] = {
    {"Bottom1PutsTheShoesBehindIt", 3, {{ladybro::kBottom, 1}}, {}, {}, {{kBroShoes, 99}}, {}},
    {"AnotherBottomBringsThemInFrontAgain",
     3,
     {{ladybro::kBottom, 1}, {ladybro::kBottom, 2}},
     {},
     {},
     {{kBroShoes, 108}},
     {}},
    {"Shoe6GoesBehindTheBottom", 3, {{ladybro::kShoes, 6}}, {}, {}, {{kBroShoes, 99}}, {}},
    {"ALaterBottomBringsShoe6InFront",
     3,
     {{ladybro::kShoes, 6}, {ladybro::kBottom, 3}},
     {},
     {},
     {{kBroShoes, 108}},
     {}},
    {"Shoe7StaysInFront", 4, {{ladybro::kShoes, 7}}, {}, {}, {{kBroShoes, 108}}, {}},
    {"Top7GoesUnderTheBottom", 3, {{ladybro::kTop, 7}}, {}, {}, {{kBroTop, 90}}, {}},
    {"Top4GoesOverIt", 3, {{ladybro::kTop, 4}}, {}, {}, {{kBroTop, 105}}, {}},
    {"NoDressOfTheTopShowsTop2OnModel1",
     3,
     {{ladybro::kTop, 9}, {ladybro::kTop, 0}},
     {kBroTop},
     {},
     {},
     {{kBroTop, kClothes + "top/2.png"}}},
    {"NoDressOfTheTopShowsTop2OnModel2",
     4,
     {{ladybro::kTop, 0}},
     {kBroTop},
     {},
     {},
     {{kBroTop, kClothes + "top/2.png"}}},
    {"NoDressOfTheBottomShowsBottom4OnModel1",
     3,
     {{ladybro::kBottom, 0}},
     {kBroBottom},
     {},
     {},
     {{kBroBottom, kClothes + "bottom/4.png"}}},
    {"NoDressOfTheBottomShowsBottom4OnModel2",
     4,
     {{ladybro::kBottom, 9}, {ladybro::kBottom, 0}},
     {kBroBottom},
     {},
     {},
     {{kBroBottom, kClothes + "bottom/4.png"}}},
    {"NoDressOfTheHatHidesIt", 4, {{ladybro::kHat, 0}}, {}, {kBroHat}, {}, {}},
    {"NoDressOfTheShoesHidesOnlyTheShoes",
     3,
     {{ladybro::kShoes, 0}},
     {kBroGlasses},
     {kBroShoes},
     {},
     {}},
    {"APickShowsTheNecklace",
     3,
     {{ladybro::kNecklace, 5}},
     {kBroNecklace},
     {},
     {},
     {{kBroNecklace, kClothes + "necklace/5.png"}}},
    {"AResetOfModel1ShowsGlassesAndNoHat",
     3,
     {{ladybro::kHat, 4}, {ladybro::kTop, 6}, {0, 0}},
     {kBroGlasses},
     {kBroHat, kBroNecklace},
     {},
     {{kBroTop, kClothes + "top/2.png"}, {kBroHat, kClothes + "hat/3.png"}}},
    {"AResetOfModel2ShowsTheHatAndNoGlasses",
     4,
     {{ladybro::kGlasses, 4}, {0, 0}},
     {kBroHat},
     {kBroGlasses},
     {},
     {{kBroGlasses, kClothes + "glasses/2.png"}}},
};

class LadybroRules : public LadybroTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(LadybroRules, ThePicksLeaveTheGarmentsSo) {
    const RuleCase& c = GetParam();
    start();
    // Flag 1 starts both models with glasses and no hat. This gives the reset case of model 2 its
    // meaning: the hat it expects can't be left over from the start, because the reset takes the
    // model number as its flag.
    openBro(c.partner, 1);
    pastEntry();
    for (const RuleStep& s : c.steps) {
        // The reset has to be tested first. Its step has id 0 as well, so the next branch would
        // otherwise take it for a no-dress tap on bench 0.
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

INSTANTIATE_TEST_SUITE_P(Picks, LadybroRules, ::testing::ValuesIn(kRules),
                         test_names::ByCaseName());

TEST_F(LadybroTest, TheZRulesActAtTheLanding) {
    start();
    openBro(3);
    pastEntry();
    // The false leaves the running of time to the test. The shoes keep 108 at 0.4 s and have 99 at
    // 0.6 s, so the rule acts when the garment lands and not at the tap.
    pick(ladybro::kBottom, 1, false);
    advance(0.4);
    EXPECT_EQ(zOf(kBroShoes), 108);
    advance(0.2);
    EXPECT_EQ(zOf(kBroShoes), 99);
}

TEST_F(LadybroTest, PicksAreSilentAndEveryThirdCheersFromElevenOverVisits) {
    start();
    openBro(3);
    pastEntry();
    engine::AudioEngine::instance().clearCalls();
    pick(ladybro::kTop, 3);
    pick(ladybro::kHat, 2);
    std::vector<std::string> played = effectsPlayed();
    // The comparison is exact: two picks give two landing sounds and nothing else. A click or an
    // early cheer would make the list longer and fail here.
    EXPECT_EQ(played, std::vector<std::string>(2, "sfx/spa/p6_powder on face 3.mp3"))
        << "only the landings sound";
    // The wardrobe is opened anew without a new start, so the pick count goes on: two picks in the
    // first visit and one here make the third, which cheers.
    openBro(3);
    pastEntry();
    engine::AudioEngine::instance().clearCalls();
    pick(ladybro::kShoes, 2);
    played = effectsPlayed();
    std::vector<std::string> cheers;
    // rfind with position 0 matches only at the start of the string, so this keeps the sounds
    // whose path begins with that folder and drops the landing sound.
    for (const std::string& e : played)
        if (e.rfind("sfx/man/", 0) == 0) cheers.push_back(e);
    ASSERT_EQ(cheers.size(), 1u) << "the third pick of the run cheers";
    const std::vector<std::string>& list = wardrobe()->look().cheers;
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(list.front(), "sfx/man/3.mp3");
    EXPECT_EQ(list.back(), "sfx/man/13.mp3");
    // Which cheer plays is drawn, so only its membership in the list is tested. The number drawn
    // from equals the list's length, 11, which covers files 3 to 13.
    EXPECT_NE(std::find(list.begin(), list.end(), cheers[0]), list.end());
    EXPECT_EQ(wardrobe()->look().cheersDrawn, 11);
}

// --- places --------------------------------------------------------------------------------

struct PlaceCase {
    // The expected layout for one device class. modelOffset counts from the canvas centre, and
    // benchYTerm is added to half the bench's height. benchDownTerm is the bench's own offset in
    // its slides, and sidebarAt and sidebarBarAt are given before the sidebar's shift to the
    // right.
    Device device;
    engine::Vec2 modelOffset;
    double modelScale;
    double benchHeight, benchYTerm, benchDownTerm;
    engine::Size sidebarView;
    engine::Vec2 sidebarAt, benchBarAt, sidebarBarAt, showBenchAt;
};
void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.device.name;
}

// The Android row repeats the iPhone 5 one. The bench's starting height above the canvas origin
// follows from two columns: 231 / 2 - 112 = 3.5 on the phones and 263 / 2 - 102 = 29.5 on the
// iPad.
const PlaceCase kPlaces[] = {
    {kIphone4,
     {-30, 0},
     0.86,
     231,
     -112,
     -91,
     {141, 510},
     {569.5, 381.5},
     {-64, 0},
     {533, 94},
     {7, 137}},
    {kIphone5,
     {-20, 0},
     0.86,
     231,
     -112,
     -91.5,
     {141, 500},
     {569.5, 491.5},
     {-64, 0},
     {533, 194},
     {7, 187}},
    {kIpad,
     {0, 15},
     0.85,
     263,
     -102,
     -65,
     {170, 500},
     {569.5, 432.5},
     {0, 0},
     {597, 134},
     {11, 137}},
    {kAndroid,
     {-20, 0},
     0.86,
     231,
     -112,
     -91.5,
     {141, 500},
     {569.5, 491.5},
     {-64, 0},
     {533, 194},
     {7, 187}},
};

class LadybroPlaces : public LadybroTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(LadybroPlaces, EveryPieceStandsWhereTheDeviceClassPutsIt) {
    const PlaceCase& c = GetParam();
    start(c.device);
    openBro(3);
    const engine::Vec2 centre =
        G::canvasOrigin + engine::Vec2(G::canvasSize.width / 2, G::canvasSize.height / 2);
    SpriteLayer* partner = wardrobe()->model();
    EXPECT_EQ(partner->getTag(), 1000);
    EXPECT_EQ(partner->getLocalZOrder(), 1000);
    EXPECT_EQ(partner->getPosition(), centre + c.modelOffset);
    EXPECT_DOUBLE_EQ(partner->getScaleX(), c.modelScale);
    for (int tag : {88890, 88891}) {
        engine::Node* sparkle = wardrobe()->background()->getChildByTag(tag);
        ASSERT_NE(sparkle, nullptr) << tag;
        EXPECT_EQ(sparkle->getLocalZOrder(), 1001);
    }

    DressBench* bench = wardrobe()->bench();
    // The bench is 40 points narrower than the canvas and its centre is moved right by 20, which
    // leaves a margin of 20 on each side.
    const double width = G::canvasSize.width - 40;
    EXPECT_EQ(bench->viewSize(), engine::Size(width, c.benchHeight));
    EXPECT_DOUBLE_EQ(bench->getPositionX(), G::canvasOrigin.x + width / 2 + 20);
    EXPECT_DOUBLE_EQ(bench->getPositionY(), G::canvasOrigin.y + c.benchHeight / 2 + c.benchYTerm);
    EXPECT_EQ(bench->container->getChildrenCount(), 9u) << "eight icons and the next button";
    Layer* sideBar = wardrobe()->piece(6);
    // The sidebar and its bar start shifted right by the bar's width plus 18. Both get the same
    // shift, so they keep their places relative to each other.
    const double shift = sideBar->getContentSize().width + 18;
    EXPECT_EQ(wardrobe()->sidebar()->viewSize(), c.sidebarView);
    EXPECT_EQ(wardrobe()->sidebar()->getPosition(), c.sidebarAt + engine::Vec2(shift, 0));
    EXPECT_EQ(cornerOf(sideBar), c.sidebarBarAt + engine::Vec2(shift, 0));
    EXPECT_EQ(cornerOf(wardrobe()->piece(5)), c.benchBarAt);
    EXPECT_EQ(cornerOf(wardrobe()->piece(8)), c.showBenchAt);

    // His slides: the sidebar 17 and 30 points further in, the bench bar 20 lower.
    advance(2);
    Layer* benchBar = wardrobe()->piece(5);
    // h and w are half the travel of each slide. The bench bar moves between -h - 20 and h - 20,
    // which is its height plus 40 in total, and the sidebar moves by the full shift.
    const double h = (benchBar->getContentSize().height + 40) / 2;
    const double w = shift / 2;
    wardrobe()->categoryTapped(ladybro::kHat);
    advance(0.3);
    EXPECT_DOUBLE_EQ(benchBar->getPositionY(), G::canvasOrigin.y - h - 20);
    EXPECT_DOUBLE_EQ(bench->getPositionY(), G::canvasOrigin.y - h + c.benchDownTerm);
    EXPECT_DOUBLE_EQ(sideBar->getPositionX(), G::canvasSize.width - w + 17);
    EXPECT_DOUBLE_EQ(wardrobe()->sidebar()->getPositionX(), G::canvasSize.width - w + 30);
    // Going back flips only the signs of h and w. The fixed terms (-20, benchDownTerm, 30) stay
    // the same in both directions.
    wardrobe()->showBench();
    advance(0.3);
    EXPECT_DOUBLE_EQ(benchBar->getPositionY(), G::canvasOrigin.y + h - 20);
    EXPECT_DOUBLE_EQ(bench->getPositionY(), G::canvasOrigin.y + h + c.benchDownTerm);
    EXPECT_DOUBLE_EQ(wardrobe()->sidebar()->getPositionX(), G::canvasSize.width + w + 30);
}

INSTANTIATE_TEST_SUITE_P(Devices, LadybroPlaces, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.device.name); });

// --- the grey fade --------------------------------------------------------------------------

int colourOf(int tag) {
    // Red alone is enough, since the fade runs from grey to white with equal channels. The tag
    // must name a garment on the running wardrobe's model, because neither the lookup nor the cast
    // is checked for null.
    return dynamic_cast<SpriteLayer*>(LadybroTest::wardrobe()->model()->getChildByTag(tag))
        ->getSprite()
        ->getColor()
        .r;
}

TEST_F(LadybroTest, EveryCategoryFadesFromGreyAtTheSwapToWhiteInAboutASecond) {
    start();
    openBro(3);
    pastEntry();
    const double frame = engine::Director::instance().getAnimationInterval();
    for (int bench = 1; bench <= 8; ++bench) {
        pick(bench, 3, false);
        advance(0.5);
        ASSERT_EQ(partner_wardrobe::partnerFade().garment(), wardrobe()->garmentAt(bench))
            << "bench " << bench;
        const int grey = colourOf(10 + bench);
        // The fade climbs from 128 to 255, 127 steps in a second. Up to two frames may have passed
        // since the swap: at 60 frames a second that is about 4, so the limit is near 132. The
        // check after the next step allows 1.0 either way because the colour is a whole number.
        EXPECT_LE(grey, 128 + 2 * 127 * frame) << "grey at the swap";
        step();
        EXPECT_NEAR(colourOf(10 + bench) - grey, 127 * frame, 1.0) << "one frame's step";
        // The wait lets the fade finish and empty its slot before the next category is picked. A
        // pick that lands during a running fade would not fade, as the next test shows.
        advance(1.1);
        EXPECT_EQ(colourOf(10 + bench), 255) << "bench " << bench;
        EXPECT_EQ(partner_wardrobe::partnerFade().garment(), nullptr);
    }
}

TEST_F(LadybroTest, ASecondPickDuringAFadeIsWhiteAtOnceAndTheThirdFades) {
    start();
    openBro(3);
    pastEntry();
    pick(ladybro::kTop, 3);
    // This pick lands while the first fade still runs. It ends that fade instead of starting its
    // own, and leaves the slot empty for the hand pick that follows.
    pick(ladybro::kTop, 4);
    EXPECT_EQ(colourOf(kBroTop), 255);
    EXPECT_EQ(partner_wardrobe::partnerFade().garment(), nullptr);
    pick(ladybro::kHand, 4);
    EXPECT_EQ(partner_wardrobe::partnerFade().garment(), child(kBroHand));
    EXPECT_LT(colourOf(kBroHand), 255);
}

TEST_F(LadybroTest, LeavingMidFadeEndsWhiteAndTheNextVisitsPickFades) {
    start();
    openBro(3);
    pastEntry();
    pick(ladybro::kShoes, 3);
    // The weak reference doesn't keep the shoes alive, so finding them after the scene change
    // proves that the carried partner still owns them.
    engine::WeakRef<SpriteLayer> shoes(dynamic_cast<SpriteLayer*>(child(kBroShoes)));
    wardrobe()->menu()->onMap(wardrobe()->menu());
    step(2);
    ASSERT_TRUE(shoes.get()) << "carried in G::AnotherModel";
    EXPECT_EQ(shoes->getSprite()->getColor().r, 255);
    EXPECT_EQ(partner_wardrobe::partnerFade().garment(), nullptr);
    // The slot outlives the visit. A garment left in it would make this visit's first pick turn
    // white at once, so the fade seen here shows that leaving emptied it.
    openBro(3);
    pastEntry();
    pick(ladybro::kShoes, 4);
    EXPECT_EQ(partner_wardrobe::partnerFade().garment(), child(kBroShoes));
}

// --- ways out -----------------------------------------------------------------------------------

TEST_F(LadybroTest, TheMapButtonParksThePartnerAndOpensTheMapWithNoAdAndNoArgument) {
    start();
    openBro(4);
    engine::WeakRef<SpriteLayer> partner(wardrobe()->model());
    pastEntry();
    wardrobe()->menu()->onMap(wardrobe()->menu());
    step(2);
    ASSERT_EQ(map_test::recorders().loadings.size(), 1u);
    EXPECT_EQ(map_test::recorders().loadings[0].adType, "");
    EXPECT_EQ(G::AnotherModel.get(), partner.get());
    EXPECT_TRUE(G::AnotherModel.holdsCarry());
    // The recorded loading holds a function that makes the following scene. It is called here so
    // that the module name can be read, and the RefPtr owns the result for the rest of the test.
    engine::RefPtr<engine::Scene> next(map_test::recorders().loadings[0].next());
    ASSERT_TRUE(next.get());
    EXPECT_EQ(next->getModuleName(), "scene_map");
}

}  // namespace
}  // namespace wardrobe_test
