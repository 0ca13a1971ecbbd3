#pragma once
// The spotlight choosers: one animated figure at a time stands on a stage; two arrows
// or a sideways swipe step through the four, each with its voice; a pulsing name plate
// names the one shown, and a touch on it chooses her and leaves through the loading
// scene.
//
// One layer builds every spotlight chooser of the game; a chooser is a
// `SpotlightLook`, the table of everything in which they differ (background, the
// models and their places, the plate, the arrows, the swipe, the stage's pictures,
// particles, beams and effect, the opening, the sounds, the global a choice writes and
// where it leads). How a model comes on stage is the look's `reveal`.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DevicePickers.h"
#include "engine/Geometry.h"
#include "layers/Layer.h"

namespace engine {
class Scene;
}

namespace spotlight {

using ByDevice = G::ByDevice;
using PlaceByDevice = G::PlaceByDevice;

// Which game-wide choice the plate writes, and so which argument the next scene takes.
enum class Chosen { Character, Partner };

// How `setModelVisible` brings a model on stage; the other three are hidden first.
enum class Reveal {
    FadeWithEffect,  // a 0.5 s fade-in, and the effect "lizi" restarts
    Fade,            // a 0.5 s fade-in only
    FadeAndGrow,     // a fade-in; the step grows her and puts the one left behind back
    Instant,         // shown at once
};

// The three files of a skeletal animation and its armature's name.
struct ModelFiles {
    std::string name, picture, sheet, exportJson;
};

// A picture of the stage from the layout list, not touchable, placed from an image
// record of the data module (`images.<table>.others[index]`) with per-device offsets.
struct StagePicture {
    int tag = 0;
    int z = 0;
    // The picture: iphone and ipad paths, or (when empty) the record's own `image`.
    std::array<std::string, 2> picture;
    std::string table;  // "selection" or "selection1"
    int index = 0;
    ByDevice dx, dy;
    double shownAt = 1.0;  // seconds after entering
    // From entering, its picture is half transparent and squeezed to 0.85 sideways.
    bool dimmed = false;
};

// One of the swinging light beams: its picture, place (bottom-left corner) and its
// swing, `lightAction5` to `lightAction8` (5 to 8).
struct Beam {
    int tag = 0;
    std::string picture;
    PlaceByDevice corner;
    double scale = 0.8;
    int swing = 5;
};

struct Particle {
    std::string file;
    ByDevice y;  // before the 70 points it is raised by; x is the visible centre's
};

struct TimedEffect {
    double at = 0;
    std::string file;
};

struct SpotlightLook {
    // --- the stage ------------------------------------------------------------------
    std::array<std::string, 3> background;  // iphone4, iphone5, ipad
    std::vector<Beam> beams;                // drawn over the background, at its z
    std::vector<StagePicture> pictures;     // after the beams in the layout list
    std::vector<Particle> particles;        // none: no particle layer
    bool effect = true;                     // the effect animation "lizi" (tag 1015)

    // --- the models (tags 1001 to 1004, z 801) ---------------------------------------
    std::array<ModelFiles, 4> models;
    ByDevice modelX;
    std::array<ByDevice, 4> modelY;
    ByDevice modelScale;
    std::array<bool, 4> visibleWhenBuilt{};
    Reveal reveal = Reveal::FadeWithEffect;
    // FadeAndGrow: a grown model is this scale, this far below her built place.
    double grownScale = 1, grownDrop = 20, growSeconds = 1.0;

    // --- arrows and plate -------------------------------------------------------------
    ByDevice scaleModel;  // the arrows' and the plate's layout scale
    PlaceByDevice rightArrow, leftArrow;
    double clickInterval = 1;  // of both arrows
    PlaceByDevice plate;
    std::string plateGroup = "brand";  // the plate of choice n: G::selection.<group>[n]
    // The swipe steps once a move lies strictly more than this far along x.
    double swipeThreshold = 50;

    // --- the opening, in seconds from entering -----------------------------------------
    // The one shown at `revealAt` is the current choice; none: nothing is revealed then.
    std::optional<double> revealAt = 1.0;
    bool growFirstAtOnce = false;              // FadeAndGrow: girl 1 grows in a 0 s call
    bool revealFirstOnEntering = false;        // girl 1 shown at once as entering starts
    std::optional<double> plateShownAt = 1.0;  // none: shown from the start
    double effectShownAt = 0.8;
    std::vector<TimedEffect> effects;  // before the opening voice when at the same time

    // --- sounds ---------------------------------------------------------------------
    std::array<std::string, 4> voices;
    std::string openingVoice;
    double openingVoiceAt = 0.5;
    std::string music;  // looped

    // --- the confirm ------------------------------------------------------------------
    ByDevice confirmScale;  // every model's scale over a second
    Chosen chosen = Chosen::Character;
    bool logsChoice = false;  // the "+" lines of the confirm and of the leave
    std::string nextScene;
    std::string adType;
};

// The live look, `scene_characters10`'s; every other spotlight chooser is a copy of it
// with its differences set.
const SpotlightLook& characters10Look();

inline constexpr int kBackgroundTag = 3201;
inline constexpr int kPlateTag = 320;
inline constexpr int kRightArrowTag = 30;
inline constexpr int kLeftArrowTag = 31;
inline constexpr int kEffectTag = 1015;
inline constexpr int kStopTag = 123456;  // no action of this tag runs here
inline constexpr int kModelZ = 801;
inline constexpr int kParticleZ = 8;
inline int modelTag(int n) {
    return 1000 + n;
}

// The mirror of a choice index: 0, 3, 2, 1 for 0, 1, 2, 3 (its own inverse).
int mirrorOf(int index);

// The root layer of a spotlight chooser; the look outlives it.
class SpotlightLayer : public Layer {
  public:
    static SpotlightLayer* create(const SpotlightLook& look);
    std::string className() const override { return "SpotlightLayer"; }

    int id1() const { return id1_; }
    int id2() const { return id2_; }

    // The steps of the arrows and the swipe.
    void forward();
    void backward();
    // Shows model n by the look's reveal; the other three are hidden.
    void setModelVisible(int n);
    // The growing look's grow and reset of model n.
    void setModelAction(int n);
    void setModelActionResert(int n);
    // Lets the carried makeup layer go and leaves through the loading scene.
    void releaseResouce();

    void classOnEnter() override;
    void classOnExit() override;
    bool onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;

  private:
    explicit SpotlightLayer(const SpotlightLook& look) : look_(look) {}
    void build();
    LayoutList pieces();
    void addModels();
    void createParticle();
    void startBeams();
    void startPulses();
    void runOpening();
    void openingAt(double seconds);
    void clickArrow(bool forwardStep);
    void grow(int n);
    void afterStep(int shown, int leftBehind, bool forwardStep);
    void confirm();
    void showPlate(int n);

    const SpotlightLook& look_;
    int id1_ = 0;
    int id2_ = 0;
    double moveStart_ = 0;
    bool moveState_ = false;
    bool confirmed_ = false;
    std::array<engine::Vec2, 4> builtAt_{};
};

// A new scene holding the chooser's root layer.
engine::Scene* createScene(const SpotlightLook& look);

}  // namespace spotlight
