// The wardrobe's layering rules: which dress is worn, where the bracelet and the hair
// lie, the cape's back piece, and what the no-dress item of each category puts back.

#include <algorithm>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "../common/TestNames.h"
#include "DressFixture.h"
#include "kit/NumberedPath.h"

namespace dress_test {
namespace {

using scene_dress::kBracelet;
using scene_dress::kCape;
using scene_dress::kEarrings;
using scene_dress::kHandItems;
using scene_dress::kHeadwear;
using scene_dress::kLongDress;
using scene_dress::kNecklace;
using scene_dress::kShoes;
using scene_dress::kShortDress;

// Dresses a girl through the station and reads back what she ends up wearing. A table row names
// the character, an optional hair and the picks; the parameterized tests start a station, open it
// for that character and apply the picks in order, because a later pick overrides what an earlier
// one layered. The results come from the model's children: visibility, z, picture and, for equal
// z, draw order. A second table does the same for the no-dress item, starting from a girl who is
// already dressed so that there is something to take off.
struct RuleCase {
    const char* name;
    int characterId;
    // Empty means no hair was picked, so the character's own hair keeps its start z.
    std::optional<int> hair;
    std::vector<std::pair<int, int>> picks;  // bench, item id
    // Both flags are checked for every row, so a row with only cape picks also states which dress
    // the character starts in.
    bool shortShown, longShown;
    int braceletZ, hairZ;
    std::optional<std::string> backPiece;  // shown with this picture; none: hidden
};

void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

// The short dress lies at z 106, which gives the bracelet numbers their meaning: 103 is behind it,
// 130 in front of it. Hair starts at 80 for characters 1 and 2 and at 135 for character 3. A
// picked hair moves on a dress pick: hair 14 takes character 3 from 135 to 80, and hair 2 takes
// character 1 from 80 to 155.
const RuleCase kRules[] = {
    {"ShortDress7HidesTheLongDress", 1, {}, {{kShortDress, 7}}, true, false, 130, 80, {}},
    {"ShortDress4PutsTheBraceletBehindIt", 1, {}, {{kShortDress, 4}}, true, false, 103, 80, {}},
    {"ShortDress5PutsTheBraceletBehindIt", 1, {}, {{kShortDress, 5}}, true, false, 103, 80, {}},
    {"LongDress8PutsTheBraceletInFront", 3, {}, {{kLongDress, 8}}, false, true, 130, 135, {}},
    {"LongDress26PutsTheBraceletInFront", 1, {}, {{kLongDress, 26}}, false, true, 130, 80, {}},
    {"LongDress7PutsTheBraceletBehindIt", 1, {}, {{kLongDress, 7}}, false, true, 106, 80, {}},
    {"ALongDressAfterAShortOneSwapsThem",
     2,
     {},
     {{kShortDress, 3}, {kLongDress, 9}},
     false,
     true,
     106,
     80,
     {}},
    {"PickedHair14GoesBehindOnADressPick", 3, 14, {{kShortDress, 7}}, true, false, 130, 80, {}},
    {"PickedHair2GoesInFrontOnADressPick", 1, 2, {{kLongDress, 7}}, false, true, 106, 155, {}},
    {"NoPickedHairKeepsItsStartZ", 3, {}, {{kLongDress, 7}}, false, true, 106, 135, {}},
    {"Cape5ShowsItsBackPiece",
     1,
     {},
     {{kCape, 5}},
     false,
     true,
     130,
     80,
     "images/dress/clothes_layer/capedown/5.png"},
    {"Cape2HidesTheBackPieceOfCape5", 1, {}, {{kCape, 5}, {kCape, 2}}, false, true, 130, 80, {}},
};

class LayeringRulesTest : public DressTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(LayeringRulesTest, PicksLeaveTheGirlLayeredByTheRules) {
    const RuleCase& c = GetParam();
    startStation();
    // Set after the station starts and before it opens. A row without hair assigns an empty value,
    // so no hair from elsewhere takes part.
    G::Hair = c.hair;
    open(c.characterId);
    for (const auto& [bench, id] : c.picks) pick(bench, id);
    EXPECT_EQ(shown(kShort), c.shortShown);
    EXPECT_EQ(shown(kLong), c.longShown);
    EXPECT_EQ(zOf(kBraceletTag), c.braceletZ);
    EXPECT_EQ(zOf(kHairTag), c.hairZ);
    EXPECT_EQ(shown(kBackPiece), c.backPiece.has_value());
    if (c.backPiece) {
        EXPECT_EQ(worn(kBackPiece), *c.backPiece);
    }
    // The last pick must be worn whatever came before it. The station's own row supplies both the
    // layer's tag and the picture pattern, so this check needs no paths in the table.
    const auto& [bench, id] = c.picks.back();
    const scene_dress::CategoryRow row = station()->row(bench);
    EXPECT_EQ(worn(row.tag), numberedPath(row.format, id));
    EXPECT_TRUE(shown(row.tag));
}

INSTANTIATE_TEST_SUITE_P(Picks, LayeringRulesTest, ::testing::ValuesIn(kRules),
                         test_names::ByCaseName());

TEST_F(DressTest, EqualZTiesGoToTheLayerGivenItsZLast) {
    startStation();
    open(1);
    pick(kLongDress, 7);  // bracelet 106, the short dress's z
    pick(kShortDress, 9);
    // A higher index is drawn later and so lies on top. A tag with no child would give the list's
    // size, as if it were topmost.
    auto drawIndex = [](int tag) {
        const auto order = station()->model()->getChildrenInDrawOrder();
        return std::find(order.begin(), order.end(), child(tag)) - order.begin();
    };
    EXPECT_GT(drawIndex(kBraceletTag), drawIndex(kShort));
    // Nothing about the necklace matters here; the call is used because it gives the short dress
    // its z once more, which moves it past the bracelet in the tie.
    station()->noDressPicked(kNecklace);  // sets the short dress's z again
    EXPECT_LT(drawIndex(kBraceletTag), drawIndex(kShort));
}

// --- the no-dress item ------------------------------------------------------------------

struct NoDressCase {
    const char* name;
    int bench;
    int tag;
    bool shown;
    // Empty where the layer ends up hidden, and then the picture is not checked.
    std::optional<std::string> picture;
};

void PrintTo(const NoDressCase& c, std::ostream* os) {
    *os << c.name;
}

// Only the two dress categories leave something on: a default dress replaces the picked one, so
// the girl is never without a dress. The other seven hide their layer.
const NoDressCase kNoDress[] = {
    {"ShortDressPutsOnTheDefaultShortDress", kShortDress, kShort, true,
     "images/dress/shortdress/1.png"},
    {"LongDressPutsOnTheDefaultLongDress", kLongDress, kLong, true,
     "images/dress/longdress/23.png"},
    {"CapeTakesOffTheCape", kCape, kCapeTag, false, {}},
    {"ShoesTakesOffTheShoes", kShoes, 18, false, {}},
    {"HeadwearTakesOffTheHeadwear", kHeadwear, kHeadTag, false, {}},
    {"EarringsTakesOffTheEarrings", kEarrings, kEarTag, false, {}},
    {"NecklaceTakesOffTheNecklace", kNecklace, 16, false, {}},
    {"BraceletTakesOffTheBracelet", kBracelet, kBraceletTag, false, {}},
    {"HandItemsTakesOffTheHandItems", kHandItems, 19, false, {}},
};

class NoDressTest : public DressTest, public ::testing::WithParamInterface<NoDressCase> {};

TEST_P(NoDressTest, EveryCategoryHasItsNoDressItem) {
    const NoDressCase& c = GetParam();
    startStation();
    open(2);
    pick(kCape, 5);
    pick(kHeadwear, 3);
    pick(kEarrings, 4);
    // The girl first wears the other kind of dress, so a dress row has to swap layers: the short
    // dress row starts from long dress 9 and must end in short dress 1.
    pick(c.bench == kShortDress ? kLongDress : kShortDress, 9);
    // Read after the outfit's own picks, so only the no-dress call could change it.
    const int picks = scene_dress::itemCount();
    station()->noDressPicked(c.bench);
    // Checked before any step: an ordinary pick would hold the sidebar and have a copy in flight
    // at this moment.
    EXPECT_FALSE(station()->sidebar()->isEat) << "the no-dress item drops no taps";
    EXPECT_EQ(child(garment_effects::kFlyInTag), nullptr);
    step();
    EXPECT_EQ(shown(c.tag), c.shown);
    if (c.picture) {
        EXPECT_EQ(worn(c.tag), *c.picture);
    }
    if (c.bench == kShortDress || c.bench == kLongDress) {
        EXPECT_EQ(shown(kShort), c.bench == kShortDress) << "one dress at a time";
        EXPECT_EQ(shown(kLong), c.bench == kLongDress);
        EXPECT_EQ(zOf(kBraceletTag), 103);
    }
    EXPECT_EQ(zOf(kShort), 106);
    // Each of these comparisons covers two rules: the matching category clears its value, and the
    // other eight leave it set.
    EXPECT_EQ(G::Head.has_value(), c.bench != kHeadwear);
    EXPECT_EQ(G::Earring.has_value(), c.bench != kEarrings);
    // The back piece of cape 5 goes together with the cape and survives every other no-dress item.
    EXPECT_EQ(shown(kBackPiece), c.bench != kCape);
    EXPECT_EQ(scene_dress::itemCount(), picks) << "the no-dress item is no pick";
}

INSTANTIATE_TEST_SUITE_P(Categories, NoDressTest, ::testing::ValuesIn(kNoDress),
                         test_names::ByCaseName());

}  // namespace
}  // namespace dress_test
