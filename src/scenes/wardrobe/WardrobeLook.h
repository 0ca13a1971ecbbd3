#pragma once
// A partner wardrobe's look: everything in which one partner wardrobe differs from
// another (its data, categories, default outfits, the model's other children, places
// per device class, bench and decorations, slides, sidebar, touch pause, sparkles,
// cheers), read by the one live frame, `WardrobeLayer`. A wardrobe is a look value
// built when its module loads (for the device class in force) plus a few hooks for
// the rules that belong to it alone.

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "kit/ConfigBench.h"
#include "scenes/wardrobe/WardrobePieces.h"

class Layer;

namespace partner_wardrobe {

class WardrobeLayer;

// One value per model the wardrobe dresses, model 1 first.
template <class T>
using PerModel = std::vector<T>;

// Which sparkle a pick of a category lights.
enum class SparkleKind { None, Item, Cloth };

// What the no-dress item does to its category's garment.
enum class NoDressRule { Hide, ShowDefault };

struct WardrobeCategory {
    std::string dataKey;     // its key under clothes_layer and icon of the look's data table
    int tag = 0;             // the garment layer's tag in the model
    int z = 0;               // its start z
    PerModel<int> zByModel;  // a start z per model in place of z (empty: z for every model)
    int lastId = 0;          // the items are numbered 1 to lastId
    PerModel<int> defaultId;
    PerModel<bool> shownAtStart;
    // Set: the default garment's visibility follows the outfit's visibility flag instead
    // of shownAtStart, shown when (flag == 1) equals this value.
    std::optional<bool> shownWhenFlagIsOne;
    NoDressRule noDress = NoDressRule::Hide;
    PerModel<int> noDressId;  // the no-dress item's picture per model (empty: defaultId)
    double xShift = 0;        // the garment layer stands this far right of its record's x
    double yShift = 0;        // and this far above its record's y
    SparkleKind sparkle = SparkleKind::None;
    engine::Vec2 sparkleOffset;  // for the device class in force
    // Added to the sparkle point in shares of the garment layer's height (x, y).
    engine::Vec2 sparkleHeightShare;
    // Items whose sparkle offset differs from the category's, by item id.
    std::vector<std::pair<int, engine::Vec2>> itemSparkleOffsets;
    // Read from the data module when the look is built.
    engine::Vec2 at;         // bottom-left corner of the garment's first picture
    std::string format;      // the garment picture pattern (one %d: the item id)
    std::string iconFormat;  // the sidebar icon pattern
};

// A child of the model besides the garment layers (body, hair, extra pieces).
struct ModelPiece {
    int tag = 0, z = 0;
    engine::Vec2 at;                // bottom-left corner of its first picture
    PerModel<std::string> picture;  // "" gives an empty sprite layer
    bool shown = true;
    bool afterGarments = false;  // laid out after the garment layers
};

// A particle system the frame makes stopped in the background layer.
struct SparkleSystem {
    std::string file;
    int tag = 0, z = 0;
};

// The wheel strip that rides in the bench's container (the partner girl's carriage).
struct WheelStrip {
    DressBenchMember ConfigBenchTable::*bench = nullptr;
    int count = 9;     // wheels 1 to count
    int nextTag = 10;  // the strip's own next button, hidden
    engine::Vec2 offset{-70, -50};
    int tag = 121314, z = 1004;
    double turn = -480, turnSeconds = 3, turnDelay = 0.5;
    std::string log;  // logged when the wheels start turning
};

// A skeletal animation standing in the bench's container (the horse).
struct BenchAnimation {
    std::string file, texture, sheet, name;
    int tag = 0, z = 0;
    engine::Vec2 at;
    double scale = 1;
};

// A particle decoration added behind the partner at every entry (the starlight).
struct EntryParticles {
    std::string file;
    int tag = 0, z = 0;
    engine::Vec2 at;  // inside its holding layer
};

// Wrist sparkles: the pair that replaces the item sparkle for some items of a category.
struct WristPair {
    int bench = 0;  // the category, by bench position
    std::vector<int> items;
    double leftDx = 0, rightDx = 0;    // from the point's x -/+ half the garment width
    double leftDown = 0, rightUp = 0;  // for the device class in force
};

// One element the idle hint points at: a piece of the root (by tag) whose picture is
// the stencil, at the piece's centre; the finger stands fingerRise × the piece's height
// above that centre.
struct HintTarget {
    int pieceTag = 0;
    std::string stencil;
    double fingerRise = 1;
};

// The idle finger hint: after a while without a touch the screen dims everywhere but
// the element to touch next and a finger taps above it. The overlay takes every touch
// while a hint shows, and only then.
struct IdleHint {
    int overlayTag = 223347, overlayZ = 1099;
    int64_t overlayPriority = 9999999999;
    int dimmerTag = 223344, dimmerZ = 1099;
    int dimmerOpacity = 128;
    double alphaThreshold = 0.5;
    std::string finger = "menu/other/02.png";
    int fingerTag = 223346, fingerZ = 1110;
    double fingerAboveAtBuild = 100;  // above the first stencil, before any showing
    int idleSeconds = 7;              // the root's idle timer
    double showSeconds = 3;
    // The finger's tap: a pause, then it slides down and vanishes, and comes back up.
    double fingerPause = 0.5, fingerSlide = 0.5, fingerDrop = 80;
    // While the bench shows; while the sidebar shows and nothing was picked since it
    // came; after a pick.
    HintTarget bench, sidebar, showBench;
};

// What a pick leaves to the landing, half a second later, after the swap, fade and
// sparkle (a z order, an extra piece).
using LandingStep = std::function<void(WardrobeLayer& wardrobe)>;

// The rules of one wardrobe only. Each may be empty.
struct WardrobeHooks {
    // The model number a new visit dresses (the partner girl: G::partnerId).
    std::function<int(WardrobeLayer& wardrobe)> chooseModel;
    // At a pick's tap, after the cheer count; what it returns runs at the landing.
    std::function<LandingStep(WardrobeLayer& wardrobe, int bench, int item)> atTap;
    // After the no-dress item has shown or hidden its garment.
    std::function<void(WardrobeLayer& wardrobe, int bench)> noDress;
    // After the reset has put the garments back in the defaults.
    std::function<void(WardrobeLayer& wardrobe)> reset;
    // Fills the background layer behind the partner (an animated room); without it the
    // background is a sprite layer of the look's picture at the origin.
    std::function<void(WardrobeLayer& wardrobe, Layer* background)> buildBackground;
    // First thing at every entry, and last thing when the wardrobe leaves the stage.
    std::function<void(WardrobeLayer& wardrobe)> enter;
    std::function<void(WardrobeLayer& wardrobe)> exit;
    // At the hand-over, before the partner is taken out of the scene.
    std::function<void(WardrobeLayer& wardrobe)> handOver;
};

struct WardrobeLook {
    std::string name;                          // the scene module's name
    std::string dataKey;                       // under `images`: "dresswoman"
    std::string background;                    // the background picture
    int models = 4;                            // model numbers 1 to models
    std::vector<WardrobeCategory> categories;  // in bench order
    std::vector<ModelPiece> pieces;
    // Categories whose garments exclude each other (bench positions): a pick or the
    // no-dress item of one shows it and hides the others.
    std::vector<int> exclusive;

    // The partner model layer.
    int modelTag = 10001, modelZ = 10001;
    engine::Vec2 modelOffset;  // from the canvas centre
    double modelScale = 1;

    // The root layer's pieces: the bench bar, the sidebar bar and the show-bench button.
    wardrobe_pieces::Bars bars;
    int menuPriority = 20, benchPriority = 30, sidebarPriority = 40;
    int menuZ = 1000, benchZ = 1001, sidebarZ = 1002, blinkZ = 100, backgroundZ = -1000;
    std::string blink;  // the blink emitter's particle file for the device class

    // The category bench: its builder, view and centre (x from the canvas origin plus
    // half the width plus benchXTerm; y from the canvas origin plus half the height
    // plus benchYTerm).
    DressBenchMember ConfigBenchTable::*bench = nullptr;
    double benchWidthTerm = 0;  // added to the canvas width
    double benchHeight = 260;
    double benchXTerm = 0, benchYTerm = 0;
    double scanDelay = 0.5, scanSeconds = 3;
    std::optional<WheelStrip> wheels;
    std::optional<BenchAnimation> horse;
    std::optional<EntryParticles> starlight;
    std::string carriageSound;  // none when empty
    double carriageSoundAt = 0.2;

    // The item sidebar.
    engine::Size sidebarView;
    engine::Vec2 sidebarAt;
    double sidebarCenterX = 5, sidebarGap = 52;
    bool sidebarNoScale = false;
    bool sidebarSounds = false;  // the sidebar plays its own tap sound
    std::string itemBacking;     // the items' backing pattern; none when empty
    int noDressTag = 7;
    double sidebarScanDelay = 0.1, sidebarScanSeconds = 0.3;
    // The sidebar's slide is skipped when the sidebar bar already stands where it would go.
    bool sidebarSkipsWhenThere = true;

    // Slides: W the canvas width, B the sidebar bar's width + 18, H the bench bar's
    // height + benchExtraHeight.
    double slideSeconds = 0.2;
    double sidebarBarTerm = 10, sidebarTerm = 10;  // in: W - B/2 + term; out: W + B/2 + term
    double benchExtraHeight = 40;
    double benchBarTerm = -20, benchTerm = 0;  // up: origin y + H/2 + term; down: - H/2

    // Entering.
    std::string music = "sfx/bgs/girlbedroom.mp3";
    std::string beginSound = "sfx/man/begin.mp3";
    std::string clickSound = "sfx/common/bottom icon click.mp3";
    double bannerDelay = 2, touchesOffFor = 1.5;

    // Picks.
    std::string pickSound = "sfx/common/right side icon click.mp3";  // none when empty
    std::string landingSound = "sfx/spa/p6_powder on face 3.mp3";
    double pickSettles = 0.5, blinkStop = 2;
    bool fadeOnPick = true;
    double fadeSeconds = 1;
    bool logCentre = true;  // logs the visible centre CountCenter finds
    std::vector<SparkleSystem> sparkles;
    engine::Vec2 sparkleStart;  // where the sparkle systems are made
    int itemSparkleTag = 0, clothSparkleTag = 0, leftWristTag = 0, rightWristTag = 0;
    std::vector<WristPair> wristPairs;
    std::vector<std::string> cheers;
    int cheersDrawn = 0;  // the first cheersDrawn of the list are drawn

    // Ways out and the reset.
    std::string mapAdKind;  // "" : none
    std::string showAdKind = "TP";
    std::string resetTitle = "Reset";
    std::string resetMessage = "Are you sure you want to reset and start over?";
    double answerDelay = 0.2;

    std::optional<IdleHint> hint;  // none: no idle hint

    WardrobeHooks hooks;

    int countCategories() const { return static_cast<int>(categories.size()); }
    // The category at a bench position (1-based), or null.
    const WardrobeCategory* category(int bench) const;
};

// The default outfit table of one model number: the pictures of every model, and the
// visibility for the model (or the visibility flag) it was built for.
struct DefaultGarment {
    PerModel<std::string> picture;  // per model
    bool visible = false;
    std::optional<PerModel<int>> number;  // the default ids (no-dress shows the default)
};
struct DefaultOutfit {
    int model = 1;
    std::vector<DefaultGarment> garments;  // _1 to _n, in bench order
    const DefaultGarment& field(int n) const { return garments.at(n - 1); }
};

// What a partner wardrobe module keeps for the whole run (fresh at each start).
struct WardrobeRun {
    int itemcount = 0;                 // item picks so far, over every visit
    std::optional<int> lastAccessory;  // the last accessory picked (the girl's `_hand1`)
    int model = 1;                     // the model number kept between visits
    // The default outfit computed last in this module (by a visit or its model builder).
    std::optional<DefaultOutfit> defaults;
    std::any own;  // what a look's hooks keep besides
};

}  // namespace partner_wardrobe
