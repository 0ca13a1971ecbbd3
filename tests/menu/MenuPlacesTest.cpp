// Where the preset buttons sit, folded and folded out, on the three device classes.
// Pictures: 110 x 110, home 154 x 141, the more-games button 120 x 100; the buttons are
// drawn at 0.8 on iphone4, which their steps and corner places follow.

#include "MenuFixture.h"

using engine::Vec2;
using M = MenuLayer;

namespace {

struct PlaceCase {
    const DeviceCase* device;
    const char* preset;
    int type;
    Vec2 closed;
    Vec2 expanded;
};

const MenuPreset& presetNamed(const ConfigMenuTable& t, const std::string& name) {
    if (name == "spa") return t.createSpaMenu;
    if (name == "show") return t.createShowMenu;
    if (name == "characters") return t.createCharactersMenu;
    return t.createMakeupMenu;
}

// Column step: 110 x k + (10, 10, 5); row step: 154 x k + (15, 5, 10).
const PlaceCase kPlaces[] = {
    // iphone5: the toggle's corner place is (9 + 55, 1136 - 105 - 55).
    {&kIphone5, "makeup", M::typeMenu, {64, 976}, {64, 976}},
    {&kIphone5, "makeup", M::typeSound, {64, 976}, {64, 856}},
    {&kIphone5, "makeup", M::typeReset, {64, 976}, {64, 736}},
    {&kIphone5, "makeup", M::typeCamera, {64, 976}, {64, 616}},
    {&kIphone5, "makeup", M::typeRateUs, {64, 976}, {64, 496}},
    // Its own corner place (69, 981), moved by the rate-us button's step of 120.
    {&kIphone5, "makeup", M::typeMorePage, {69, 861}, {69, 381}},
    {&kIphone5, "makeup", M::typeHome, {86, 960.5}, {245, 960.5}},
    {&kIphone5, "makeup", M::typeMap, {581, 976}, {581, 976}},
    {&kIphone5, "spa", M::typeMorePage, {69, 861}, {69, 501}},
    {&kIphone5, "characters", M::typeRateUs, {64, 976}, {64, 616}},
    // iphone4, k = 0.8: 88 x 88 buttons on a 640 x 960 menu.
    {&kIphone4, "makeup", M::typeMenu, {53, 811}, {53, 811}},
    {&kIphone4, "makeup", M::typeSound, {53, 811}, {53, 713}},
    {&kIphone4, "makeup", M::typeRateUs, {53, 811}, {53, 419}},
    {&kIphone4, "makeup", M::typeMorePage, {57, 717}, {57, 325}},
    {&kIphone4, "makeup", M::typeHome, {70.6, 798.6}, {208.8, 798.6}},
    // The map button is placed on its unscaled picture.
    {&kIphone4, "makeup", M::typeMap, {581, 800}, {581, 800}},
    // ipad: 768 x 1024.
    {&kIpad, "makeup", M::typeMenu, {64, 864}, {64, 864}},
    {&kIpad, "makeup", M::typeSound, {64, 864}, {64, 749}},
    {&kIpad, "makeup", M::typeMorePage, {69, 754}, {69, 294}},
    {&kIpad, "makeup", M::typeHome, {86, 848.5}, {250, 848.5}},
    {&kIpad, "show", M::typeMap, {709, 864}, {709, 864}},
};

}  // namespace

TEST_F(MenuTest, PresetButtonsSitAtTheirFoldedAndFoldedOutPlaces) {
    for (const PlaceCase& c : kPlaces) {
        SCOPED_TRACE(std::string(c.device->name) + " " + c.preset + " type " +
                     std::to_string(c.type));
        startAs(*c.device);
        Layer* root = runRoot();
        MenuLayer* menu = presetOn(root, presetNamed(presets(), c.preset));
        ButtonLayer* button = menu->getButton(c.type);
        ASSERT_NE(button, nullptr);
        EXPECT_NEAR(button->getPositionX(), c.closed.x, 1e-9);
        EXPECT_NEAR(button->getPositionY(), c.closed.y, 1e-9);
        menu->expandMenu(false);
        EXPECT_NEAR(button->getPositionX(), c.expanded.x, 1e-9);
        EXPECT_NEAR(button->getPositionY(), c.expanded.y, 1e-9);
        menu->closeMenu(false);
        EXPECT_NEAR(button->getPositionY(), c.closed.y, 1e-9);
        root->removeFromParent();
    }
}

TEST_F(MenuTest, FoldedButtonsLieUnderTheToggleEarlierOnesAbove) {
    Layer* root = runRoot();
    MenuLayer* menu = presetOn(root, presets().createMakeupMenu);
    EXPECT_EQ(menu->getButton(M::typeMenu)->getLocalZOrder(), 1);
    EXPECT_EQ(menu->getButton(M::typeSound)->getLocalZOrder(), -1);
    EXPECT_EQ(menu->getButton(M::typeRateUs)->getLocalZOrder(), -4);
    EXPECT_EQ(menu->getButton(M::typeMorePage)->getLocalZOrder(), 1) << "fixed";
    EXPECT_EQ(menu->getButton(M::typeHome)->getLocalZOrder(), -1) << "first of the row";
    EXPECT_NEAR(menu->getButton(M::typeSound)->getScale(), 1.0, 1e-12);
}

TEST_F(MenuTest, OnIphone4EveryPresetButtonIsDrawnAtEightTenths) {
    startAs(kIphone4);
    Layer* root = runRoot();
    MenuLayer* menu = presetOn(root, presets().createMakeupMenu);
    for (int type : {M::typeMenu, M::typeMap, M::typeSound, M::typeReset, M::typeCamera,
                     M::typeRateUs, M::typeMorePage, M::typeHome}) {
        EXPECT_NEAR(menu->getButton(type)->getScale(), 0.8, 1e-12) << type;
    }
}

TEST_F(MenuTest, ForwardAndBackwardArrowsStandInTheTopRightCorner) {
    // The first layout's arrows: forward at the corner, backward one place further left.
    G::version = 1;
    Layer* root = runRoot();
    MenuLayer* menu = presetOn(root, presets().createMakeupMenu);
    EXPECT_EQ(menu->getButton(M::typeMap), nullptr);
    EXPECT_EQ(centreOf(menu, M::typeForward), Vec2(581, 976));
    EXPECT_EQ(centreOf(menu, M::typeBackward), Vec2(581 - 110 - 5, 976));
}

TEST_F(MenuTest, AMenuWithoutItsOffsetsPlacesNoButton) {
    Layer* root = runRoot();
    MenuLayer* menu = MenuLayer::create();
    root->addChild(menu);
    EXPECT_EQ(menu->addVButton(M::typeSound, "menu/common/sound_on.png"), nullptr);
    menu->topLeftOffset = Vec2(9, 105);
    EXPECT_EQ(menu->addMetaButton(M::typeMap, "menu/common/map.png"), nullptr);
    EXPECT_EQ(menu->getChildrenCount(), 0u);
    EXPECT_FALSE(log.empty());
    // A meta type is no column button, and a column type no meta button.
    EXPECT_EQ(menu->addVButton(M::typeMenu, "menu/common/menu.png"), nullptr);
    EXPECT_EQ(menu->addMetaButton(M::typeSound, "menu/common/sound_on.png"), nullptr);
    EXPECT_NE(menu->addVButton(M::typeSound, "menu/common/sound_on.png"), nullptr);
}
