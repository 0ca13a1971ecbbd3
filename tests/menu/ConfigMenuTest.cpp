// The presets: each one's buttons and banner rule, the class-wide settings the module
// makes when it loads, and which extras take effect.

#include "MenuFixture.h"

using engine::Vec2;
using M = MenuLayer;

namespace {

// A preset with the buttons it must make. Both lists are compared as whole vectors, so order
// counts as well as content.
struct PresetCase {
    const char* name;
    // A pointer to a data member, so one loop can call every preset on the table that presets()
    // returns.
    MenuPreset ConfigMenuTable::*preset;
    std::vector<int> column;
    std::vector<int> row;
    // The rule expected of the show, home and characters presets. For spa, makeup and dress it
    // only decides which value the extras carry, as their menus keep what the extras say.
    bool hidesBanner;
};

const PresetCase kPresets[] = {
    {"spa",
     &ConfigMenuTable::createSpaMenu,
     {M::typeSound, M::typeCamera, M::typeRateUs, M::typeMorePage},
     {M::typeHome},
     true},
    {"makeup",
     &ConfigMenuTable::createMakeupMenu,
     {M::typeSound, M::typeReset, M::typeCamera, M::typeRateUs, M::typeMorePage},
     {M::typeHome},
     true},
    {"dress",
     &ConfigMenuTable::createDressMenu,
     {M::typeSound, M::typeReset, M::typeCamera, M::typeRateUs, M::typeMorePage},
     {M::typeHome},
     true},
    {"show",
     &ConfigMenuTable::createShowMenu,
     {M::typeSound, M::typeCamera, M::typeRateUs, M::typeMorePage},
     {M::typeHome},
     true},
    {"home",
     &ConfigMenuTable::createHomeMenu,
     {M::typeSound, M::typeCamera, M::typeRateUs, M::typeMorePage},
     {M::typeHome},
     false},
    {"characters",
     &ConfigMenuTable::createCharactersMenu,
     {M::typeSound, M::typeCamera, M::typeRateUs},
     {M::typeHome},
     false},
};

}  // namespace

TEST_F(MenuTest, EachPresetHasItsButtonsAndItsBannerRule) {
    for (const PresetCase& c : kPresets) {
        SCOPED_TRACE(c.name);
        // The extras always ask for the opposite of the table's value, so a preset that sets its
        // own rule can be told from one that passes the extras on.
        MenuAttributes extras;
        // The show, home and characters presets set their own rule over the extras.
        extras.needHideBannerAdOnPopup = !c.hidesBanner;
        // The parentheses around the member access are needed because a call binds tighter than .*
        // does. The RefPtr keeps the menu alive for the checks of this round.
        engine::RefPtr<MenuLayer> menu((presets().*c.preset)(extras));
        EXPECT_EQ(menu->vButtonTags, c.column);
        EXPECT_EQ(menu->hButtonTags, c.row);
        // The menu and map buttons stand in neither list, so they are looked up by type.
        EXPECT_NE(menu->getButton(M::typeMenu), nullptr);
        EXPECT_NE(menu->getButton(M::typeMap), nullptr);
        EXPECT_EQ(menu->getButton(M::typeForward), nullptr);
        const bool setByPreset = std::string(c.name) == "show" || std::string(c.name) == "home" ||
                                 std::string(c.name) == "characters";
        // Show has true in the table, gets false from the extras and must end at true. Spa has
        // true as well, gets false and must stay at false.
        EXPECT_EQ(menu->needHideBannerAdOnPopup, setByPreset ? c.hidesBanner : !c.hidesBanner);
    }
}

TEST_F(MenuTest, TheFirstLayoutGivesArrowsAndTheShowABackwardPictureForward) {
    // Set before the presets are called, as the layout is chosen while a menu is made.
    G::version = 1;
    // The backward picture gets a size of its own first; a forward button of 100 by 90 then shows
    // which picture it took.
    pictures[G::menu["common"]["backward"].text("image")] = {100, 90};
    engine::RefPtr<MenuLayer> show(presets().createShowMenu({}));
    EXPECT_EQ(show->getButton(M::typeMap), nullptr);
    EXPECT_EQ(show->getButton(M::typeBackward), nullptr);
    ASSERT_NE(show->getButton(M::typeForward), nullptr);
    EXPECT_EQ(show->getButton(M::typeForward)->getContentSize(), engine::Size(100, 90));
    engine::RefPtr<MenuLayer> spa(presets().createSpaMenu({}));
    EXPECT_NE(spa->getButton(M::typeForward), nullptr);
    EXPECT_NE(spa->getButton(M::typeBackward), nullptr);
}

TEST_F(MenuTest, LoadingThePresetsSetsTheMenuClassWideAndLaterMenusCarryIt) {
    // Has to come before presets(), whose first call loads the module and fills the class-wide
    // settings; afterwards the offset would no longer be empty.
    EXPECT_FALSE(MenuLayer::classSettings().topLeftOffset);
    presets();
    const MenuAttributes& classWide = MenuLayer::classSettings();
    EXPECT_EQ(classWide.topLeftOffset, Vec2(9, 105));
    EXPECT_EQ(classWide.topRightOffset, Vec2(4, 105));
    EXPECT_EQ(classWide.defaultClickSound, "sfx/common/menu-item-click.mp3");

    // Made without a preset, so its offset and click sound can come only from the class-wide
    // settings.
    engine::RefPtr<MenuLayer> plain(MenuLayer::create());
    EXPECT_EQ(plain->topLeftOffset, Vec2(9, 105));
    EXPECT_EQ(plain->defaultClickSound, "sfx/common/menu-item-click.mp3");
    // Attributes given to create win over the class.
    MenuAttributes own;
    own.topLeftOffset = Vec2(1, 2);
    engine::RefPtr<MenuLayer> given(MenuLayer::create(own));
    EXPECT_EQ(given->topLeftOffset, Vec2(1, 2));
}

TEST_F(MenuTest, PresetButtonsTakeTheirPressSounds) {
    engine::RefPtr<MenuLayer> menu(presets().createMakeupMenu({}));
    // Menu, map and camera have sounds of their own; sound and home stand for the buttons that
    // keep the default click.
    const std::pair<int, const char*> kSounds[] = {
        {M::typeMenu, "sfx/common/menu toggle.mp3"},
        {M::typeMap, "sfx/common/arrow.mp3"},
        {M::typeCamera, "sfx/common/camera.mp3"},
        {M::typeSound, "sfx/common/menu-item-click.mp3"},
        {M::typeHome, "sfx/common/menu-item-click.mp3"},
    };
    for (const auto& [type, sound] : kSounds)
        EXPECT_EQ(menu->getButton(type)->touchSound, sound) << type;
    EXPECT_FALSE(menu->getButton(M::typeMenu)->enableAutoState);
}

TEST_F(MenuTest, ExtrasComeAfterTheButtonsSoOnlyWhatActsLaterTakesEffect) {
    Layer* root = runRoot();
    steps(1);
    MenuAttributes extras;
    extras.topLeftOffset = Vec2(300, 300);
    extras.vButtonPadding = 100;
    extras.defaultClickSound = "other.mp3";
    extras.defaultClickInterval = 0.2;
    // Captured by reference in onHome, so it has to outlive every tap on the menu.
    int homes = 0;
    extras.onHome = [&homes](MenuLayer*) { ++homes; };
    MenuLayer* menu = presetOn(root, presets().createMakeupMenu, extras);

    EXPECT_EQ(centreOf(menu, M::typeMenu), Vec2(64, 976)) << "placed before the extras";
    menu->expandMenu(false);
    // The sound button sits 120 below the menu button, 976 - 856, in spite of the padding of 100
    // in the extras.
    EXPECT_EQ(centreOf(menu, M::typeSound), Vec2(64, 856));
    EXPECT_EQ(menu->getButton(M::typeSound)->touchSound, "sfx/common/menu-item-click.mp3");

    // The block after a tap is the extras' 0.2 s.
    menu->getButton(M::typeHome)->setTouchEnabled(true);
    // The callback is looked up at the tap, after the extras have been applied, so it takes effect
    // where the offset and padding did not.
    tapButton(menu, M::typeHome);
    EXPECT_EQ(homes, 1);
    // Just longer than the 0.2 s from the extras, so the block must be over by now.
    wait(0.25);
    EXPECT_FALSE(menu->isHasBeenTouched);
}
