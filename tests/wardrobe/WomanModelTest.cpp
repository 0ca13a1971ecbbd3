// The partner girl's model: for each partner the children with their tags, z orders,
// default pictures and visibility, and the default outfit table behind them.

#include <ostream>

#include "WardrobeFixture.h"
#include "core/Database.h"

namespace wardrobe_test {
namespace {

// The eight numbers are item numbers in their categories. Both dresses have a default; wearsLong
// says which of the two is visible at the start.
struct PartnerCase {
    int partner;
    int longDress, shortDress, cape, shoes, headwear, necklace, accessory, hand;
    bool wearsLong;
    bool hasHairDown;
};

// Names the partner in GoogleTest's failure output instead of the struct's bytes; it has to share
// the namespace of PartnerCase to be found.
void PrintTo(const PartnerCase& c, std::ostream* out) {
    *out << "partner" << c.partner;
}

// Row 2 reads: long dress 1 hidden, short dress 12 shown, cape 5, shoes 5, headwear 14, necklace
// 1, accessory 5, hand item 12, with hair down. The dress columns agree with the lists checked in
// the default table test below.
const PartnerCase kPartners[] = {
    {1, 12, 1, 4, 1, 10, 11, 10, 4, true, true},
    {2, 1, 12, 5, 5, 14, 1, 5, 12, false, true},
    {3, 5, 4, 6, 2, 12, 13, 1, 9, false, true},
    {4, 15, 5, 6, 12, 3, 4, 6, 2, true, false},
};

class WomanModel : public WardrobeTest, public ::testing::WithParamInterface<PartnerCase> {};

// Checks pictures and visibility apart, because hidden layers carry their default picture as well:
// a rule that shows one later needs no new picture for it.
TEST_P(WomanModel, SheStartsInHerDefaultOutfit) {
    const PartnerCase& c = GetParam();
    start();
    open(c.partner);
    EXPECT_EQ(wardrobe()->modelId(), c.partner);
    EXPECT_TRUE(G::DressupMan);
    const std::string p = std::to_string(c.partner);
    EXPECT_EQ(worn(woman::kTagBody), "images/dresswoman/model/" + p + ".png");
    EXPECT_EQ(worn(woman::kTagHair), "images/dresswoman/hair/" + p + ".png");
    EXPECT_EQ(worn(woman::kTagHairDown),
              c.hasHairDown ? "images/dresswoman/hairdown/" + p + ".png" : "");
    ASSERT_NE(child(woman::kTagHairDown), nullptr) << "partner 4's is an empty layer";

    // The cape's row is false for each partner: her cape is loaded but not worn at the start. The
    // two dress rows are opposites, so exactly one dress shows.
    const struct {
        int tag;
        const char* key;
        int id;
        bool shown;
    } garments[] = {
        {kLongTag, "long_dress", c.longDress, c.wearsLong},
        {kShortTag, "short_dress", c.shortDress, !c.wearsLong},
        {kCapeTag, "cape", c.cape, false},
        {kShoesTag, "shoes", c.shoes, true},
        {kHeadTag, "headwear", c.headwear, true},
        {kNeckTag, "necklace", c.necklace, true},
        {kAccessoryTag, "accessory", c.accessory, true},
        {kHandTag, "handstuff", c.hand, true},
    };
    for (const auto& g : garments) {
        EXPECT_EQ(worn(g.tag), garment(g.key, g.id)) << g.key;
        EXPECT_EQ(shown(g.tag), g.shown) << g.key;
    }
    // The under-piece starts hidden with picture 1 whoever the partner is, so it has no column in
    // the table.
    EXPECT_FALSE(shown(woman::kTagCapeDown));
    EXPECT_EQ(worn(woman::kTagCapeDown), garment("capedown", 1));
}

INSTANTIATE_TEST_SUITE_P(Partners, WomanModel, ::testing::ValuesIn(kPartners),
                         [](const auto& info) {
                             return "partner" + std::to_string(info.param.partner);
                         });

// Fixes the drawing order in two steps: first the z of each child, then the place in the child
// list, which decides between children of equal z, such as hair and shoes at 105 or the two
// dresses at 108.
TEST_F(WardrobeTest, TheModelsChildrenStandInTheirDrawingOrder) {
    start();
    open(1);
    SpriteLayer* partner = wardrobe()->model();
    EXPECT_EQ(partner->getTag(), 10001);
    EXPECT_EQ(partner->getLocalZOrder(), 10001);
    EXPECT_EQ(partner->getParent(), wardrobe()->background());
    const std::pair<int, int> tagAndZ[] = {
        {woman::kTagBody, 10},  {woman::kTagHairDown, 99}, {woman::kTagCapeDown, 100},
        {woman::kTagHair, 105}, {kShoesTag, 105},          {kAccessoryTag, 106},
        {kLongTag, 108},        {kShortTag, 108},          {kHeadTag, 109},
        {kNeckTag, 120},        {kCapeTag, 121},           {kHandTag, 127}};
    for (const auto& [tag, z] : tagAndZ) EXPECT_EQ(zOf(tag), z) << "tag " << tag;
    // Hair before shoes and the long dress before the short one among equal z.
    std::vector<int> order;
    // Read from the list itself, since z values alone cannot show which of two equal layers comes
    // first.
    for (engine::Node* node : partner->getChildren()) order.push_back(node->getTag());
    const std::vector<int> laidOut{33, 1111, 11, 12, 13, 14, 15, 16, 17, 18, 1212, 1313};
    EXPECT_EQ(order, laidOut);
    // The garments take no touches themselves. The cast also requires each child to be a Layer.
    for (engine::Node* node : partner->getChildren())
        EXPECT_FALSE(dynamic_cast<Layer*>(node)->isTouchEnabled()) << node->getTag();
    // The long dress stands one point right of its record, every other at its record.
    const data::Table& layers = database::images["dresswoman"]["clothes_layer"];
    // The expected corner comes from entry 1 of the long dresses, although partner 1 wears long
    // dress 12.
    EXPECT_DOUBLE_EQ(cornerOf(child(kLongTag)).x, layers["long_dress"][1].number("x") + 1);
    EXPECT_DOUBLE_EQ(cornerOf(child(kShortTag)).x, layers["short_dress"][1].number("x"));
    EXPECT_DOUBLE_EQ(cornerOf(child(kShortTag)).y, layers["short_dress"][1].number("y"));
}

// The table has two kinds of content: pictures and numbers for all four partners, and visibility
// for the one asked for. Fields count from 1, with the long dress at 1, the short dress at 2 and
// the cape at 3.
TEST_F(WardrobeTest, TheDefaultTableHoldsEveryPartnersPicturesAndOnePartnersVisibility) {
    start();
    const partner_wardrobe::DefaultOutfit forTwo = woman::configDefaultTable(2);
    ASSERT_EQ(forTwo.garments.size(), 8u);
    EXPECT_FALSE(forTwo.field(1).visible);
    EXPECT_TRUE(forTwo.field(2).visible);
    EXPECT_FALSE(forTwo.field(3).visible);
    for (int n = 4; n <= 8; ++n) EXPECT_TRUE(forTwo.field(n).visible) << n;
    // Stops the test before the optional is read, as the cape's field shows that it can be empty.
    ASSERT_TRUE(forTwo.field(1).number);
    // The lists are ordered by partner: for partner 2 the second entries give long dress 1 and
    // short dress 12.
    EXPECT_EQ(*forTwo.field(1).number, (std::vector<int>{12, 1, 5, 15}));
    EXPECT_EQ(*forTwo.field(2).number, (std::vector<int>{1, 12, 4, 5}));
    EXPECT_FALSE(forTwo.field(3).number);
    // The list counts from 0, so entries 2 and 3 belong to partners 3 and 4.
    EXPECT_EQ(forTwo.field(3).picture[2], forTwo.field(3).picture[3]) << "3 and 4 share cape 6";
    EXPECT_TRUE(woman::configDefaultTable(4).field(1).visible);
    // A partner number out of range is logged and taken as partner 1.
    clearLog();
    EXPECT_EQ(woman::configDefaultTable(7).model, 1);
    EXPECT_TRUE(loggedContaining("no model 7"));
}

// A running wardrobe takes precedence over G::partnerId. Without one the global 4 decides; with
// partner 2's wardrobe open, the global 3 is ignored and the new layer gets her body and her short
// dress 12.
TEST_F(WardrobeTest, CreateWomanLayerBuildsTheRunningWardrobesPartnerElseTheChosenOne) {
    start();
    G::partnerId = 4;
    // The layer has no parent, so this reference is what keeps it alive during the checks.
    engine::RefPtr<SpriteLayer> alone(SpriteLayer::create());
    woman::createWomanLayer(alone.get());
    EXPECT_EQ(pictureOf(alone.get(), woman::kTagBody), "images/dresswoman/model/4.png");
    EXPECT_EQ(alone->getChildrenCount(), 12u);
    open(2);
    G::partnerId = 3;
    engine::RefPtr<SpriteLayer> second(SpriteLayer::create());
    woman::createWomanLayer(second.get());
    EXPECT_EQ(pictureOf(second.get(), woman::kTagBody), "images/dresswoman/model/2.png");
    EXPECT_EQ(pictureOf(second.get(), kShortTag), garment("short_dress", 12));
}

}  // namespace
}  // namespace wardrobe_test
