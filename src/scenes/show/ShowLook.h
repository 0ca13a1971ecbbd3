#pragma once
// The show's look: every value of the show scene that another show may change (places,
// pictures, tags, z orders, sounds, times, and the switches of its separable pieces:
// stage effects, hints, mirroring, the band drag, the partner buttons). The live show
// reads its look from `show::showLook()`; a variant copies it and sets its differences.

#include <optional>
#include <string>
#include <vector>

#include "core/DevicePickers.h"
#include "core/ModuleNames.h"
#include "engine/Geometry.h"

class SpriteLayer;

namespace show {

// One value per device class (iPhone 4 / iPhone 5 / iPad; Android takes the iPhone 5 one).
template <class T>
struct PerDevice {
    T iphone4, iphone5, ipad;
    T pick() const { return G::iOSValue<T>(iphone4, iphone5, ipad); }
};

// A figure's place and scale on the stage.
struct FigurePlace {
    PerDevice<engine::Vec2> position;
    PerDevice<double> scale;
};

// A hint set: its two pictures' centres, and their tags.
struct HintSet {
    PerDevice<engine::Vec2> finger, bubble;
    int fingerTag = 0, bubbleTag = 0;
};

// An effect node of the stage: its file, tag, z, place (x from the visible centre) and scale.
struct EffectNode {
    std::string file;
    int tag = 0;
    int z = 0;
    double dx = 0;  // added to the visible centre's x
    PerDevice<double> y;
    double scale = 1;
};

// A rocket's loop: its dark time before the first rise (0: it rises at once).
struct Rocket {
    EffectNode node;
    double darkFirst = 0;
};

// A burst and the interval of its restarts.
struct Burst {
    EffectNode node;
    double interval = 1;
};

struct StageEffectsLook {
    bool on = true;       // false: the stages show their pictures only
    int pictureTag = 10;  // the stage picture in the stage layer
    // The picture keys of stages 1, 2 and 3 in the data module's G::background.
    std::vector<std::string> stageKeys = {"show2", "show1", "show3"};
    int fireworksStage = 1;  // the stage with the rockets and bursts
    int animationStage = 3;  // the stage with the animation
    int starlightHolderTag = 2200;
    std::string starlightFile = "particles/starlight.plist";
    double starlightDx = -500;
    PerDevice<double> starlightY{836, 900, 900};
    std::vector<Rocket> rockets = {
        {{"particles/fireworkrute.plist", 22222, 2, 0, {668, 700, 700}, 0.5}, 0},
        {{"particles/fireworkrute.plist", 22223, 2, 100, {668, 700, 700}, 0.5}, 0.5},
        {{"particles/fireworkrute.plist", 22224, 2, 200, {668, 700, 700}, 0.5}, 0.3},
    };
    engine::Vec2 rise{0, 200};
    double riseSeconds = 1.0;
    double darkAfterRise = 0.5;
    std::vector<Burst> bursts = {
        {{"particles/firework1.plist", 1333, 3, 0, {668, 900, 900}, 0.5}, 1.4},
        {{"particles/firework1.plist", 1334, 3, 100, {668, 900, 900}, 0.5}, 2.0},
        {{"particles/firework1.plist", 1335, 3, 200, {668, 900, 900}, 0.5}, 1.5},
    };
    // The stage animation and the files it is loaded from.
    std::string animationName = "bg02";
    std::string animationFile = "images/animation/bg02/bg02.ExportJson";
    std::string animationSheet = "images/animation/bg02/bg020.plist";
    std::string animationPicture = "images/animation/bg02/bg020.png";
    std::string animationExtraSheet = "images/animation/bg02/bg021.plist";
    std::string animationExtraPicture = "images/animation/bg02/bg021.png";
    int animationTag = 15161314;
    int animationZ = 1;
    PerDevice<engine::Vec2> animationPosition{{320, 568}, {320, 568}, {384, 460}};
};

// The particle menu below the next-stage button: a button that slides four buttons out to
// the left, the fourth of which toggles the colour bars at the top of the stage (now and
// again some seconds later); and the snow that falls over the stage from every entry.
struct ParticleMenuLook {
    bool on = false;  // false: no particle menu, no colour bars, no snow
    PerDevice<engine::Vec2> corner{{530, 106}, {530, 136}, {660, 106}};
    int menuTag = 200, menuZ = 2;
    std::string menuPicture = "images/dress/showmenu/1.png";
    std::string openPicture = "menu/common/close.png";
    double menuClickInterval = 0;
    // The slid-out buttons (tags menuTag + 1 ...), button k moving 124 * k to the left.
    int firstButtonTag = 201, buttonZ = 1;
    std::vector<std::string> buttonPictures = {
        "images/dress/showmenu/2.png", "images/dress/showmenu/3.png", "images/dress/showmenu/4.png",
        "images/dress/showmenu/5.png"};
    double buttonClickInterval = 1.0;
    double slideStep = 124, slideSeconds = 0.5, closeEaseRate = 5;
    // The colour bars: bar i from the pattern, in the stage layer at the canvas's top centre.
    std::string barPattern = "particles/add/colorBar%d.plist";
    int bars = 5;
    int firstBarTag = 2509, barZ = 5;
    double barsToggleAgainAfter = 12;
    // The snow: a plain layer in the root, between the buttons and the menu.
    std::string snowFile = "particles/snow2-ipad.plist";
    int snowZ = 8;
    PerDevice<double> snowY{906, 1070, 970};  // x: the visible centre
};

struct ShowLook {
    StageEffectsLook stage;
    ParticleMenuLook particleMenu;

    // --- tags and z orders ---------------------------------------------------------
    int stageZ = -1000;
    int stagePictureZ = 0;
    int girlTag = 20, partnerTag = 21;
    // The girl stands at frontZ and the partner at backZ; with raiseTouched the figure
    // touched last is in front.
    int frontZ = 7, backZ = 6;
    bool raiseTouched = true;
    int showPartnerTag = 30, showPartnerZ = 2;
    int dressPartnerTag = 31, dressPartnerZ = 10;
    int nextStageTag = 0, nextStageZ = 10;
    int buttonPriority = 1;
    int menuZ = 1000, menuPriority = 20;
    // The stage layer's priority on the root: above the buttons' it takes a touch on a
    // figure that covers a button before the button does.
    int stagePriority = 0;
    // The figures' priority in the stage layer; none: a new figure keeps 0 and a
    // carried one the priority it came with.
    std::optional<int> figurePriority = 0;
    int hintZ = 1110;

    // --- places ----------------------------------------------------------------------
    PerDevice<engine::Vec2> partnerButtonsCorner{{535, 344}, {535, 374}, {664, 344}};
    PerDevice<engine::Vec2> nextStageCorner{{535, 220}, {535, 250}, {664, 220}};
    FigurePlace girl{{{200, 479}, {180, 584}, {220, 470}}, {0.85, 1.0, 0.95}};
    FigurePlace placeholderPartner{{{449, 459}, {456, 510}, {560, 450}}, {1, 1, 0.95}};
    FigurePlace dressedPartner{{{449, 529}, {456, 575}, {560, 450}}, {0.85, 1.01, 0.95}};
    // The dress-partner button's rise above its corner: at once on an entry with the
    // partner shown, and over the toggle's move otherwise.
    double dressPartnerEntryRise = 124;
    double dressPartnerRise = 120;

    // --- pictures (keys of G::menu common, and paths) -----------------------------------
    std::string partnerAddKey = "manadd", partnerBackKey = "manback";
    std::string dressPartnerKey = "mandress", nextStageKey = "showback";
    // The partner who stands in when none is carried in: the picture, or, when a model
    // builder is given, an empty model layer that it fills; with neither, an empty layer
    // that draws nothing and never takes a touch.
    std::string placeholderPartnerPicture = "images/selection/1.png";
    void (*placeholderBuilder)(SpriteLayer* layer) = nullptr;
    bool placeholderShown = false;
    // true: every entry opens with the partner in the shown state, whoever stands there;
    // false: shown only when a dressed partner was carried in.
    bool partnerAlwaysShown = false;
    std::string hintBubblePicture = "menu/other/01.png";
    std::string hintFingerPicture = "menu/other/02.png";

    // --- hints: set 1 points at the show-partner button, set 2 at the dress-partner one.
    // On iPhone 4 the places are the iPhone 5 ones shifted by the buttons' own offset.
    bool hints = true;
    HintSet hint1{
        {{579, 577}, {579, 607}, {709, 607}}, {{582, 393}, {582, 423}, {712, 397}}, 223346, 223345};
    HintSet hint2{{{579, 700}, {579, 730}, {709, 730}},
                  {{582, 516}, {582, 546}, {711, 515}},
                  2233461,
                  2233451};
    double fingerWait = 0.5, fingerDrop = 80, fingerSeconds = 0.5;
    std::vector<double> bubbleScales = {1.0, 1.1, 1.0, 1.1};
    double bubbleStepSeconds = 0.3;
    double bubbleShowsAfter = 0.5;
    double hintEndsAfter = 2.0;

    // --- figures ------------------------------------------------------------------------
    bool mirroring = true;  // each touch turns a figure round (never on Android)
    bool bandDrag = true;   // false: the figures follow the finger without the band
    bool partner = true;    // false: no partner and no partner buttons

    // --- sounds and times ------------------------------------------------------------------
    std::string music = "sfx/bgs/show.mp3";
    std::string beginSound = "sfx/show/1.mp3";
    // One track per stage; a stage change plays its stage's track only when the first
    // two differ (empty: the music stays as the entry started it).
    std::vector<std::string> stageMusic;
    std::string pressSound = "sfx/common/menu-item-click.mp3";
    double showPartnerClickInterval = 1.0;
    double nextStageClickInterval = 1.0;
    double dressPartnerClickInterval = 0.0;
    double partnerToggleSeconds = 0.5;
    double bannerAfter = 2.0;  // 0: asked for as the show enters

    // --- ways out ----------------------------------------------------------------------------
    // The dress-partner button's way: its preload list, the scene and the first argument
    // of its create (handed on as SceneArgs::characterId), if any.
    std::string partnerChoicePreload = "selection";
    std::string partnerChoiceScene = module_names::kSceneCharacters8;
    std::optional<int> partnerChoiceArgument;
    std::string mapPreload = "map";
    // The menu's backward and forward handlers lead to the girl's dressing station.
    bool dressOnBackAndForward = false;
    std::string dressPreload = "dress";
};

// The live show's look.
const ShowLook& showLook();

}  // namespace show
