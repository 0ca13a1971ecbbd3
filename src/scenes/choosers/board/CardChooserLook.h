#pragma once
// What one chooser of the card family is made of: its background, the z of its home
// and more-games buttons, its sparkles, its greeting, its cards (or its Ferris wheel)
// and what a pick does. The one frame (`CardChooserFrame`) reads it; each module holds
// one: `scene_selection` variant "cards", `scene_charactor4` and `scene_selection`
// variant "wheel".

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DataTable.h"

namespace cards {

// A value per device class: iPhone 4, iPhone 5 (and Android), iPad.
using Triple = std::array<double, 3>;
double pick(const Triple& values);

// A card as the scene places it: the bottom-left corner of the unscaled button.
struct CardPlace {
    int girl = 0;
    int tag = 0;
    double x = 0, y = 0;
    std::string image;
};

// What a press on a card leads to once its bounce has ended.
enum class CardPick {
    // After a delay the root takes no touch again, the girl speaks and the loading scene
    // leads on to the map (to the spa under layout version 1).
    ChooseAndGo,
    // At once: the girl is chosen and the station overlay opens over the root.
    OpenStationOverlay,
};

struct Sparkle {
    std::string file;
    std::optional<double> scale;  // none: the particle file's own
};

// The Ferris wheel: its stand and wheel come from the selection table's `_1.model`
// and `_2.model`, moved by these offsets and shown at the wheel scale.
struct WheelLook {
    // The table holding `_1.model` and `_2.model`, read while the scene is built.
    std::function<const data::Table&()> table;
    Triple scale{0.75, 0.9, 0.9};
    Triple wheelDx{0, 0, 10}, wheelDy{-170, -60, -70};
    Triple standDx{5, 0, 10}, standDy{-120, -30, -40};
    int wheelTag = 42, wheelZ = 9;
    int64_t wheelPriority = 1;
    int standTag = 41, standZ = 10;
    // In the wheel picture's own unscaled units.
    double radius = 283;
    double turnSeconds = 20;  // one whole turn, clockwise
    int girlZ = 1;
    int64_t girlPriority = 0;
    std::string voiceFormat = "sfx/charactor/c%d.mp3";
    // After the press bounce: the choice, then the scene change.
    double choiceDelay = 0.1;
    double sceneChangeDelay = 1.0;
};

struct CardChooserLook {
    std::string module;  // for log lines
    std::array<std::string, 3> background;
    std::string music = "sfx/bgs/1.mp3";
    std::optional<std::string> greeting;
    double greetingDelay = 0.5;
    std::string pressSound = "sfx/common/menu-item-click.mp3";

    int menuZ = -100;
    int buttonZ = 40;  // the home and more-games buttons
    int homeTag = 101, moreTag = 102;
    int64_t homePriority = 1, morePriority = 20;
    double homeClickInterval = 1;

    int sparkleZ = 8;
    std::vector<Sparkle> sparkles;
    Triple sparkleY{906, 1070, 970};

    // The cards, read while the scene is built; none for the wheel.
    std::function<std::vector<CardPlace>()> cards;
    int cardZ = 10;
    int64_t cardPriority = 5;
    double cardClickInterval = 2;
    std::optional<double> cardScale;
    CardPick pick = CardPick::ChooseAndGo;
    double choiceDelay = 0.5;
    double overlayGrowSeconds = 0.5;
    std::string voiceFormat = "sfx/home/c%d.mp3";

    std::optional<WheelLook> wheel;
    // On entering, the banner is not to come back with the app's return to the front.
    bool clearsShowBannerAd = false;
};

// The voice of girl n in a "%d" pattern.
std::string voiceOf(const std::string& format, int girl);

}  // namespace cards
