// Both list choosers as built on every device class: the background, the side panel
// and the plate from their records with the chooser's offsets, the buttons, the
// thumbnails where they start their slide, the hidden previews, the sparkle and the
// girl's background animation, with their tags, z orders, scales and priorities.

#include <array>
#include <functional>
#include <string>

#include "ListChooserFixture.h"
#include "core/Canvas.h"
#include "core/Database.h"
#include "layers/ButtonLayer.h"
#include "layers/Layer.h"
#include "layers/SpriteLayer.h"

using namespace list_test;

namespace {

// What one chooser should look like when just built, before any time has passed. A Triple holds
// one value for each device column, and of() picks the one for the device under test. The offsets
// are added to places read from the image records; the other places are absolute.
struct Expected {
    const Look* look;
    std::string backgroundStem;  // + "iphone4.png" ...
    // Functions, so that the records are looked up when a test runs, after the game has started,
    // and not while these constants are initialised.
    std::function<const data::Table&()> panelRecord, plateRecord;
    Triple panelDx, panelDy;
    // How far to the right of its resting place the panel starts; 0 for a panel that does not
    // slide.
    double panelSlide;
    Triple plateDx;
    int plateZ, buttonZ;
    double buttonScale;
    Triple buttonX;
    std::array<Triple, 4> buttonY;
    // Added to 100 times the number, so with 5 the third thumbnail has z order 305.
    int thumbnailZ;
    Triple thumbnailX;
    std::array<Triple, 4> thumbnailY;
    Triple previewX, previewY;
    double previewScale;
    // When this is false, the two Triples below stay empty and are not read.
    bool backgroundAnimation;
    Triple animationX, animationY;
};

// The lambdas spell out their reference return type. Without it they would return a copy, and the
// std::function would hand out a reference to a temporary that is already gone.
const Expected kPartner{&kPartnerLook,
                        "images/selection1/background/1_",
                        []() -> const data::Table& { return database::images["selection1"][2]; },
                        []() -> const data::Table& { return database::images["selection1"][1]; },
                        {0, -50, 0},
                        {0, 110, 0},
                        250,
                        {0, 0, 0},
                        1000,
                        1003,
                        0.9,
                        {430, 430, 558},
                        {Triple{865, 865, 765}, {530, 590, 520}, {345, 310, 270}, {160, 35, 25}},
                        5,
                        {770, 770, 910},
                        {Triple{980, 980, 880}, {700, 700, 630}, {420, 420, 380}, {140, 140, 130}},
                        {240, 240, 300},
                        {500, 500, 480},
                        0.9,
                        false,
                        {},
                        {}};

// The panel slide is 0 here because this panel stands still during the opening.
const Expected kGirl{
    &kGirlLook,
    "images/selections/background/1_",
    []() -> const data::Table& { return database::images["selections"]["man_bar"][1]; },
    []() -> const data::Table& { return database::images["selections"]["choose_button"]; },
    {20, 20, 0},
    {100, 100, 100},
    0,
    {0, 60, 50},
    49,
    103,
    1,
    {430, 430, 555},
    {Triple{860, 830, 750}, {590, 585, 510}, {305, 335, 265}, {30, 100, 25}},
    65,
    {770, 770, 900},
    {Triple{980, 960, 860}, {740, 720, 620}, {500, 480, 380}, {260, 240, 140}},
    {180, 180, 220},
    {568, 525, 450},
    1,
    true,
    {276, 276, 384},
    {568, 568, 460}};

// Both pointers lead to objects that live as long as the program, so gtest may copy and keep the
// cases freely.
struct LayoutCase {
    const Expected* expected;
    const Device* device;
};
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.expected->look->name << " on " << c.device->name;
}

// Indexed by the device's column, so the order must match that of the values in a Triple.
const char* const kBackgroundSuffix[] = {"iphone4.png", "iphone5.png", "ipad.png"};
constexpr double kEps = 1e-6;

class ListChooserLayout : public ListChooserTest, public ::testing::WithParamInterface<LayoutCase> {
  protected:
    // Gives an empty string for a null node, one of another type or a holder without a sprite, so
    // the comparison fails with a message instead of crashing.
    static std::string picture(engine::Node* node) {
        auto* holder = dynamic_cast<SpriteLayer*>(node);
        return holder && holder->getSprite() ? holder->getSprite()->picturePath() : "";
    }
    // Compares the lower left corner, for pieces whose records or offsets describe that corner;
    // expectAt compares the node's position itself.
    void expectPlaced(int tag, int z, engine::Vec2 bottomLeft, double scale) {
        SCOPED_TRACE("tag " + std::to_string(tag));
        engine::Node* node = child(tag);
        // An ASSERT leaves just this helper, so the test goes on to report the other pieces.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getLocalZOrder(), z);
        EXPECT_NEAR(bottomLeftOf(node).x, bottomLeft.x, kEps);
        EXPECT_NEAR(bottomLeftOf(node).y, bottomLeft.y, kEps);
        EXPECT_NEAR(node->getScale(), scale, kEps);
    }
    void expectAt(int tag, int z, double x, double y, double scale, bool visible) {
        SCOPED_TRACE("tag " + std::to_string(tag));
        engine::Node* node = child(tag);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getLocalZOrder(), z);
        EXPECT_NEAR(node->getPositionX(), x, kEps);
        EXPECT_NEAR(node->getPositionY(), y, kEps);
        EXPECT_NEAR(node->getScale(), scale, kEps);
        EXPECT_EQ(node->isVisible(), visible);
    }
};

TEST_P(ListChooserLayout, PiecesSitWhereTheDeviceClassPutsThem) {
    const Expected& e = *GetParam().expected;
    const Device& d = *GetParam().device;
    // No time is advanced afterwards: the checks below see the opening's starting state, with
    // slides, growth and fades still to come.
    enter(*e.look, d);

    EXPECT_EQ(picture(child(3200)), e.backgroundStem + kBackgroundSuffix[d.column]);
    expectPlaced(3200, 0, {0, 0}, 1);

    const data::ImageRecord panel = data::recordOf(e.panelRecord());
    EXPECT_EQ(picture(child(kPanelTag)), panel.image);
    // For the partner on the iPhone 5 this is the record's x - 50 + 250 and its y + 110.
    expectPlaced(kPanelTag, 12,
                 {panel.x + e.panelDx.of(d) + e.panelSlide, panel.y + e.panelDy.of(d)}, 1);

    const data::ImageRecord plate = data::recordOf(e.plateRecord());
    EXPECT_EQ(picture(child(kPlateTag)), plate.image);
    // The plate starts at a hundredth of its size, yet its corner is expected at the record's
    // full-size place.
    expectPlaced(kPlateTag, e.plateZ, {plate.x + e.plateDx.of(d), plate.y}, 0.01);
    EXPECT_TRUE(child(kPlateTag)->isVisible());

    auto* root = dynamic_cast<Layer*>(this->root());
    ASSERT_NE(root, nullptr);
    const std::vector<Layer*> responders = root->getTouchResponders();
    ASSERT_EQ(responders.size(), 2u) << "the plate and the first button only, at first";
    // The higher priority comes first in the list, so the button at 110 is asked before the plate
    // at 100.
    EXPECT_EQ(responders[0], child(buttonTag(1)));
    EXPECT_EQ(responders[0]->getTouchPriority(), 110);
    EXPECT_EQ(responders[1], child(kPlateTag));
    EXPECT_EQ(responders[1]->getTouchPriority(), 100);

    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("choice " + std::to_string(n));
        auto* button = dynamic_cast<ButtonLayer*>(child(buttonTag(n)));
        ASSERT_NE(button, nullptr);
        expectPlaced(buttonTag(n), e.buttonZ, {e.buttonX.of(d), e.buttonY[n - 1].of(d)},
                     e.buttonScale);
        EXPECT_DOUBLE_EQ(button->minClickInterval, 1);
        EXPECT_EQ(button->defaultTouchSound.value_or(""), "sfx/common/menu-item-click.mp3");

        // This is the place before the slide; the opening moves each thumbnail 250 to the left
        // from here.
        expectAt(thumbnailTag(n), 100 * n + e.thumbnailZ, e.thumbnailX.of(d),
                 e.thumbnailY[n - 1].of(d), 0.8, true);
        // Previews get z orders 15, 25, 35 and 45 and stay hidden until the opening or a choice
        // shows one.
        expectAt(previewTag(n), 10 * n + 5, e.previewX.of(d), e.previewY.of(d), e.previewScale,
                 false);
    }
    EXPECT_FALSE(ButtonLayer::classSettings().defaultTouchSound) << "cleared after building";

    engine::Node* sparkle = child(kSparkleTag);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getLocalZOrder(), 118);
    EXPECT_NEAR(sparkle->getPositionX(), G::visibleCenter.x - 90, kEps);
    // The parentheses around the Triple are needed: the preprocessor would take the commas in its
    // braces for separators of macro arguments.
    EXPECT_NEAR(sparkle->getPositionY(), (Triple{668, 668, 612}.of(d)), kEps);

    // The chooser without the animation must have no node under its tag at all.
    if (e.backgroundAnimation)
        expectAt(111, 1, e.animationX.of(d), e.animationY.of(d), 1, true);
    else
        EXPECT_EQ(child(111), nullptr);
}

// Two looks on four devices make eight cases.
std::vector<LayoutCase> layoutCases() {
    std::vector<LayoutCase> cases;
    for (const Expected* e : {&kPartner, &kGirl})
        for (const Device* d :
             {&home_test::kIphone4, &home_test::kIphone5, &home_test::kIpad, &home_test::kAndroid})
            cases.push_back({e, d});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Looks, ListChooserLayout, ::testing::ValuesIn(layoutCases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             // Joined with an underscore because gtest names may not contain
                             // spaces, unlike the text PrintTo writes for failures.
                             return std::string(info.param.expected->look->name) + "_" +
                                    info.param.device->name;
                         });

}  // namespace
