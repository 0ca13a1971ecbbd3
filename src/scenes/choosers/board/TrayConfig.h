#pragma once
// What one version of the girl tray chooser is made of: its girls and numbers, how the
// girls behind the one in front look, who greets and who writes the chosen girl, the
// name plate, where the choice leads, the pictures, music, banner and buttons, and how
// the tray layer sits and takes its touches. The one chooser (`TrayChooser`) reads it;
// each module holds one.

#include <optional>
#include <string>
#include <vector>

#include "core/DevicePickers.h"
#include "engine/Geometry.h"
#include "scenes/choosers/board/Tray.h"

namespace tray {

// One value per device class (Android takes the iphone5 one).
template <class T>
struct PerDevice {
    T iphone4, iphone5, ipad;
    T pick() const { return G::iOSValue<T>(iphone4, iphone5, ipad); }
};

struct TrayGirl {
    int id = 0;
    std::string picture;   // in front (and the only one of a tinted tray)
    std::string darkened;  // behind, where the version has one
    std::string dark;      // the one darker still, where the version has one
    std::string plate;
    std::string voice;
};

// A picture on the root or in the tray layer. `at` is its bottom-left corner, except on
// a root kept for the run, whose pictures are placed by their centres.
struct TrayPicture {
    std::string image;
    int z = 0;
    int tag = 0;
    PerDevice<engine::Vec2> at;
};

// The girls behind the one in front: grey-tinted, or their darkened pictures.
enum class BehindLook { Tinted, Darkened };

// One button whose picture follows the girl in front and pulses; one button per girl,
// grown in front and shrunk away otherwise; or a plain picture the tray's own touch
// handler tests by hand, hidden while the tray is dragged.
enum class PlateKind { OnePulsingButton, ButtonPerGirl, HandTested };

struct TrayChoice {
    std::string target;       // the module made after the loading scene
    std::string preloadList;  // of config_preload
    std::string adType;       // "TP" or "" (none)
    // From the release (hand-tested plate) or the press bounce's end to the scene change.
    double delay = 0;
    // The chosen girl's picture grows to this scale, where it does.
    std::optional<PerDevice<double>> chosenScale;
    // The next scene gets the girl at the tray's mark rather than G::characterId.
    bool girlFromTrayMark = false;
    bool fromHome = false;
};

struct TrayConfig {
    TrayNumbers numbers;
    std::vector<TrayGirl> girls;  // in tray order, left to right
    engine::Size itemSize;
    // Items stand at this share of the tray height.
    double itemHeightShare = 0.5;

    BehindLook behind = BehindLook::Tinted;
    // While item k is in front, item darkItem[k - 1] shows its dark picture.
    std::vector<int> darkItem;

    // The girl in front greets as she comes to the front, and writes G::characterId.
    bool greetsWhileBrowsing = true;
    // This girl's first greeting of a scene is put off by that many seconds.
    std::optional<int> delayedFirstGreeter;
    double firstGreetingDelay = 0;

    PlateKind plate = PlateKind::OnePulsingButton;
    PerDevice<engine::Vec2> platePlace;  // bottom-left, or centre of a hand-tested plate
    double plateLayoutScale = 1;
    std::string firstPlate;  // the one plate's picture when it is made
    // Which girl's plate is shown is remembered from one visit to the next.
    bool plateMemoryCarriesOver = false;
    engine::Size plateRectangle;  // the hand-tested plate's hit rectangle

    TrayChoice choice;

    PerDevice<std::string> background;
    std::optional<PerDevice<std::string>> stage;
    std::optional<TrayPicture> light;
    engine::Size lightSize;
    std::vector<TrayPicture> rootPictures;  // arrows
    std::vector<TrayPicture> decorations;   // in the tray layer

    std::string music;
    std::optional<std::string> openingVoice;
    bool stopEffectsOnEnter = false;
    bool hideBannerOnEnter = false;
    bool showBannerOnExit = false;
    // A home button with the characters menu's question, and the Android back key.
    bool homeButton = false;
    bool clearDefaultTouchSound = false;

    // The tray layer: shifted from the canvas centre, its tag, and whether it takes
    // the screen's touches itself rather than as the root's responder.
    engine::Vec2 trayLayerShift;
    int trayLayerTag = 20;
    bool trayTakesTouchesItself = false;
    bool logsEveryTouch = false;
    // The root layer with its pictures is built when the module loads and kept for the
    // run; each visit adds its own tray layer to it.
    bool rootKeptForRun = false;
};

}  // namespace tray
