/*
 * Builds menus from presets that are put together once, when the module loads. load() sets the
 * class-wide menu settings, reads the button records and wraps each preset in a factory; calling a
 * factory runs build(), which creates the menu, adds its buttons and then applies settings. The
 * order in build() decides which setting wins.
 */
#include "kit/ConfigMenu.h"

#include <optional>
#include <string>
#include <vector>

#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/ModuleRegistry.h"
#include "layers/MenuLayer.h"

namespace config_menu {

namespace {

constexpr const char* kToggleSound = "sfx/common/menu toggle.mp3";
constexpr const char* kArrowSound = "sfx/common/arrow.mp3";
constexpr const char* kCameraSound = "sfx/common/camera.mp3";
constexpr const char* kClickSound = "sfx/common/menu-item-click.mp3";

constexpr double kMapClickInterval = 2;
constexpr double kMoreGamesClickInterval = 1;
constexpr double kArrowClickInterval = 3;

// Filled by position in readRecords(), so the order of the fields matters.
struct MetaRecord {
    int type;
    std::string normal, selected;
    std::string sound;
};

enum class Place { Column, Row };

struct LineRecord {
    int type;
    // Column buttons go through addVButton, Row ones through addHButton.
    Place place;
    std::string normal, selected;
    std::optional<std::string> sound;  // none: the menu's default press sound
    bool foldsMenu;
    bool isFixed;
};

struct Records {
    MetaRecord toggle, map, forward, backward, showForward;
    LineRecord sound, reset, photo, rateUs, moreGames, home;
};

std::string picture(const char* key) {
    return G::menu["common"][key].text("image");
}

Records readRecords() {
    using M = MenuLayer;
    // The initialisers follow the order of the fields in Records; moving one without the other
    // would swap buttons of the same record type without a compile error. In the line records, {}
    // means no sound of their own, and the two closing flags are foldsMenu and isFixed.
    Records r{
        {M::typeMenu, picture("menu"), picture("close"), kToggleSound},
        {M::typeMap, picture("map"), "", kArrowSound},
        {M::typeForward, picture("forward"), "", kArrowSound},
        {M::typeBackward, picture("backward"), "", kArrowSound},
        // The show's forward arrow of the first layout points back.
        {M::typeForward, picture("backward"), "", kArrowSound},
        {M::typeSound, Place::Column, picture("sound_on"), picture("sound_off"), {}, false, false},
        {M::typeReset, Place::Column, picture("reset"), "", {}, true, false},
        {M::typeCamera, Place::Column, picture("camera"), "", kCameraSound, true, false},
        {M::typeRateUs, Place::Column, picture("rateus"), "", {}, true, false},
        {M::typeMorePage, Place::Column, "", "", {}, false, true},
        {M::typeHome, Place::Row, picture("home"), "", {}, true, false},
    };
    return r;
}

// The first two lists are alternatives: build() takes one of them by G::version. The line buttons
// are the same for both.
struct Preset {
    std::vector<MetaRecord> metaVersion1;
    std::vector<MetaRecord> metaVersion2;
    std::vector<LineRecord> buttons;
    std::optional<bool> needHideBannerAdOnPopup;  // set after the extras, over them
};

MenuLayer* build(const Preset& preset, double k, const MenuAttributes& extras) {
    MenuLayer* menu = MenuLayer::create();
    // The version is read at each build, not at load, so a menu made after it changes gets the
    // other layout. Any value but 1 selects the second list.
    for (const MetaRecord& meta : G::version == 1 ? preset.metaVersion1 : preset.metaVersion2)
        menu->addMetaButton(meta.type, meta.normal, meta.selected, meta.sound, false, k);
    for (const LineRecord& b : preset.buttons) {
        // An empty name becomes an empty picture source rather than a picture with an empty path.
        const PictureSource selected = b.selected.empty() ? PictureSource() : b.selected;
        if (b.place == Place::Column)
            menu->addVButton(b.type, b.normal, selected, b.sound, b.foldsMenu, b.isFixed, k);
        else
            menu->addHButton(b.type, b.normal, selected, b.sound, b.foldsMenu, b.isFixed, k);
    }
    // Comes after the buttons are added and before the fixed settings below, so the click
    // intervals set here are not overwritten by the extras.
    menu->assign(extras);

    // A preset need not have each button: with version 1 no preset lists the map, and the
    // characters menu has no more-games button. Hence the null checks.
    if (ButtonLayer* map = menu->getButton(MenuLayer::typeMap))
        map->minClickInterval = kMapClickInterval;
    if (ButtonLayer* more = menu->getButton(MenuLayer::typeMorePage)) {
        more->minClickInterval = kMoreGamesClickInterval;
        more->setScale(k);
    }
    for (int arrow : {MenuLayer::typeForward, MenuLayer::typeBackward})
        if (ButtonLayer* button = menu->getButton(arrow))
            button->minClickInterval = kArrowClickInterval;

    // Unset leaves whatever the menu or the extras chose; true or false overrides both.
    if (preset.needHideBannerAdOnPopup)
        menu->needHideBannerAdOnPopup = *preset.needHideBannerAdOnPopup;
    return menu;
}

std::any load() {
    MenuAttributes& classWide = MenuLayer::classSettings();
    classWide.topLeftOffset = engine::Vec2(9, 11 + 94);
    classWide.topRightOffset = engine::Vec2(4, 105);
    classWide.defaultClickSound = kClickSound;
    // Worked out once and captured by every factory, so all menus share one scale.
    const double k = G::iOSValue(0.8, 1.0, 1.0);

    const Records r = readRecords();
    const std::vector<MetaRecord> arrows = {r.toggle, r.forward, r.backward};
    const std::vector<MetaRecord> toggleAndMap = {r.toggle, r.map};
    const std::vector<LineRecord> full = {r.sound, r.reset, r.photo, r.rateUs, r.moreGames, r.home};
    const std::vector<LineRecord> noReset = {r.sound, r.photo, r.rateUs, r.moreGames, r.home};
    const std::vector<LineRecord> noResetNoMore = {r.sound, r.photo, r.rateUs, r.home};

    // Captures the preset by value, since the lists it is made from are locals of load() and are
    // gone when the menu is built.
    auto factory = [k](Preset preset) -> MenuPreset {
        return [k, preset](const MenuAttributes& extras) { return build(preset, k, extras); };
    };
    ConfigMenuTable table;
    // The empty last field leaves the banner setting alone, unlike the explicit false of the home
    // and characters menus.
    table.createSpaMenu = factory({arrows, toggleAndMap, noReset, {}});
    table.createMakeupMenu = factory({arrows, toggleAndMap, full, {}});
    table.createDressMenu = factory({arrows, toggleAndMap, full, {}});
    // Differs from the spa menu in its first layout, where the forward button carries the backward
    // picture, and in forcing the banner setting to true.
    table.createShowMenu = factory({{r.toggle, r.showForward}, toggleAndMap, noReset, true});
    table.createHomeMenu = factory({arrows, toggleAndMap, noReset, false});
    table.createCharactersMenu = factory({arrows, toggleAndMap, noResetNoMore, false});
    return table;
}

// Registration happens as a side effect of initialising this constant at static initialisation.
const bool registered = shell::registerModule(kModule, load);

}  // namespace

const ConfigMenuTable& table() {
    return shell::ModuleRegistry::instance().table<ConfigMenuTable>(kModule);
}

}  // namespace config_menu
