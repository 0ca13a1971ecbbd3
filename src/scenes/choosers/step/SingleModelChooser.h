#pragma once
// The single-model chooser: one of four girls at a time, a large picture with her name
// plate in front. Two arrows, or a sideways swipe, step to the next or the previous girl
// (round after the fourth) and play her voice; a touch on the plate chooses the girl
// shown, records her default hair and eyebrow, lets the carried makeup layer go and
// leaves through the loading scene.
//
// The chooser reads every value that may differ from a `SingleModelLook`; the live entry
// is `scene_selection2`'s (`selection2Look()`).

#include <array>
#include <string>

#include "core/DevicePickers.h"
#include "engine/Geometry.h"
#include "layers/Layer.h"

namespace engine {
class Scene;
}

namespace single_model {

using ByDevice = G::ByDevice;
using PlaceByDevice = G::PlaceByDevice;

// What a confirm records of girl n beside her number.
struct GirlDefaults {
    int hair = 0;
    int eyebrowTool = 0;
    int eyebrow = 0;
};

struct SingleModelLook {
    std::array<std::string, 3> background;  // iphone4, iphone5, ipad
    ByDevice pictureScale;                  // of the picture, the plate and the arrows

    // Bottom-left corners of the unscaled pictures; the arrows and the plate are moved
    // down by `down`.
    PlaceByDevice picture, plate, rightArrow, leftArrow;
    ByDevice down;

    // The pictures of girl n: G::selection.<group>[n]; the arrows' G::selection.brand[k].
    std::string pictureGroup = "model1";
    std::string plateGroup = "brand1";
    int rightArrowRecord = 5;
    int leftArrowRecord = 6;

    // The snow, added on every entry at (visible centre x, snowY).
    std::string snow;
    ByDevice snowY;

    std::array<std::string, 4> voices;
    std::array<GirlDefaults, 4> defaults;
    std::string greeting;
    double greetingAt = 0.5;
    std::string music;  // looped

    ByDevice confirmScale;     // the picture's scale at the end of its growth
    double growSeconds = 1.0;  // of that growth
    double plateFadeSeconds = 0.5;
    double leaveDelay = 0.5;  // from the touch on the plate to the scene change
    std::string preloadList;  // of config_preload
    std::string nextScene;    // made with the chosen girl's number
};

// The look of `scene_selection2`.
const SingleModelLook& selection2Look();

inline constexpr int kBackgroundTag = 3200;
inline constexpr int kPictureTag = 330;
inline constexpr int kPlateTag = 320;
inline constexpr int kRightArrowTag = 30;
inline constexpr int kLeftArrowTag = 31;
inline constexpr int kSnowZ = 8;

// The girl after n (1 to 4, round after 4) and before it.
int nextOf(int n);
int previousOf(int n);

// The root layer of the chooser; the look outlives it.
class SingleModelLayer : public Layer {
  public:
    static SingleModelLayer* create(const SingleModelLook& look);
    std::string className() const override { return "SingleModelLayer"; }

    int shown() const { return n_; }  // 1 to 4
    // The steps of the arrows and the swipe: the picture and the plate change in place,
    // and the girl's voice plays.
    void next();
    void previous();
    // Lets the carried makeup layer go and leaves through the loading scene.
    void releaseResouce();

    void classOnEnter() override;
    void classOnExit() override;
    bool onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;

  private:
    explicit SingleModelLayer(const SingleModelLook& look) : look_(look) {}
    void build();
    void show(int n);
    void clickArrow(bool forward);
    void confirm();
    void addSnow();

    const SingleModelLook& look_;
    int n_ = 1;
    double moveStart_ = 0;
    bool moveState_ = false;
    bool confirmed_ = false;
};

// A new scene holding the chooser's root layer.
engine::Scene* createScene(const SingleModelLook& look);

}  // namespace single_model
