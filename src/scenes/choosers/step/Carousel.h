#pragma once
// The carousel choosers: four pictures stand on an ellipse seen from above; an arrow
// or a sideways swipe turns it a quarter turn, a name plate and a voice name the one in
// front, and a touch on the plate chooses her and leaves through the loading scene.
//
// One layer builds every carousel of the game; a carousel is a `CarouselLook`, the
// table of everything in which they differ (pictures, sounds, the ellipse and its
// centre, the turn's pace, the arrows, the plate, the pulse, the swipe, the automatic
// turn, the confirm, the global a choice writes and where it leads).
//
// Turns are sequences on the root that each add their own degrees to one shared angle,
// so they overlap: two quick clicks make a half turn, opposite clicks cancel out.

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

namespace carousel {

using ByDevice = G::ByDevice;

// Which way a turn goes: bringing the picture on the right to the front takes a degree
// from the angle at each step, bringing the left one adds one.
enum class Turn { BringRight, BringLeft };

// Which game-wide choice the plate writes.
enum class Chosen { Partner, Character };

// What the confirm shows before the scene changes.
enum class ConfirmShow {
    FadePlateGrowPicture,  // the plate's picture fades out, the chosen picture grows
    BouncePlate,           // the plate grows by a fifth and back; no picture changes
};

// Which of the next scene's arguments the choice goes in.
enum class NextArgument { PartnerId, CharacterId };

struct CarouselArrow {
    ByDevice x;
    double y = 460;  // before the look's `down`
    int record = 5;  // the picture: G::selection.brand[record]
    Turn turn = Turn::BringRight;
};

struct CarouselLook {
    // --- pictures -------------------------------------------------------------------
    std::array<std::string, 3> background;  // iphone4, iphone5, ipad
    ByDevice scaleModel;                    // of the pictures, the arrows and the plate
    std::string pictureFormat;              // picture n, "%d" filled with n
    int64_t pictureTouch = -1;              // negative: the pictures take no touch

    // --- sounds ---------------------------------------------------------------------
    std::string voiceFormat;  // of choice n
    std::string music;        // looped
    struct Effect {
        double at;
        std::string file;
    };
    std::vector<Effect> openingEffects;  // seconds after entering

    // --- the carousel ---------------------------------------------------------------
    double a = 150, b = 50;    // horizontal and vertical semi-axes
    double rx = 130;           // centre x
    ByDevice ry;               // centre y
    ByDevice shift;            // of the pictures' x
    ByDevice down;             // of the arrows' and the plate's y
    double stepDelay = 0.005;  // the wait after each of a turn's 90 one-degree steps

    // --- arrows and plate -------------------------------------------------------------
    CarouselArrow right, left;  // tags 30 and 31
    ByDevice plateX;
    double plateY = 460;                // before `down`
    std::string plateGroup = "brand1";  // the plate of choice n: G::selection.<group>[n]
    bool platePulse = true;
    bool swipe = true;
    bool automaticTurn = false;  // a left-bringing turn every 1.5 s until a touch stops it

    // --- the confirm ------------------------------------------------------------------
    ConfirmShow confirmShow = ConfirmShow::FadePlateGrowPicture;
    ByDevice chosenPictureScale;  // FadePlateGrowPicture: the chosen picture's scale
    Chosen chosen = Chosen::Partner;
    bool logsChoice = false;  // "====================%d" with the front index
    double leaveDelay = 0.5;  // seconds from the touch to the scene change
    std::string nextScene;
    // The next scene's one argument, read when the loading scene goes on: the chosen
    // global, or this number when it is set.
    NextArgument nextArgument = NextArgument::PartnerId;
    std::optional<int> nextArgumentValue;
};

// The look of the partner carousel `scene_selection`; the other carousels are copies of
// it with their differences set.
const CarouselLook& partnerCarouselLook();

inline constexpr int kRightArrowTag = 30;
inline constexpr int kLeftArrowTag = 31;
inline constexpr int kPlateTag = 320;
inline constexpr int kBackgroundTag = 3200;
inline constexpr int kAutomaticTurnTag = 123456;
inline constexpr int kSteps = 90;  // one-degree steps of a quarter turn

// The point at which the ray from the ellipse's centre at `degrees` (0 right, 90 the
// back, 270 the front) meets the ellipse with semi-axes a and b; 90 and 270 are taken
// as 91 and 271.
engine::Vec2 caculate(double a, double b, int degrees);

// The root layer of a carousel; the look outlives it.
class CarouselLayer : public Layer {
  public:
    static CarouselLayer* create(const CarouselLook& look);
    std::string className() const override { return "CarouselLayer"; }

    int angle() const { return theta_; }
    int front() const { return front_; }  // choice front + 1 is the one in front

    // The bottom-left corner of picture n at the current angle.
    engine::Vec2 cornerOf(int n) const;
    // Places the four pictures for the current angle and sets their depth.
    void changePostion();
    // Turns a quarter turn: xunzhuan brings the left picture to the front,
    // leftxunzhuan the right one.
    void xunzhuan();
    void leftxunzhuan();
    // One step of a turn: a degree more or less, then the pictures placed again.
    void xunzhuan10(Turn turn);
    // The plate's endless pulse.
    void brandScale();
    // Lets the carried makeup layer go and leaves through the loading scene.
    void releaseResouce();

    void classOnEnter() override;
    void classOnExit() override;
    bool onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;

  private:
    explicit CarouselLayer(const CarouselLook& look) : look_(look) {}
    void build();
    void startTurn(Turn turn);
    void clickArrow(Turn turn);
    void confirm();
    std::string plateOf(int n) const;
    std::string filled(const std::string& pattern, int n) const;

    const CarouselLook& look_;
    int theta_ = 0;
    int front_ = 0;
    double touchX_ = 0;
    bool maySwipe_ = false;
    bool confirmed_ = false;
};

// A new scene holding the carousel's root layer.
engine::Scene* createScene(const CarouselLook& look);

}  // namespace carousel
