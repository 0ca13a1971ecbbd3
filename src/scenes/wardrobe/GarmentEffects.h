#pragma once
// What every wardrobe does to a garment when the player picks it: a copy of the item
// flies from the finger onto the girl, and a new dress or cape starts grey and
// brightens to full colour.
//
// A grey fade slot holds the one fade running at a time for the whole run; the
// dressing station has its slot (the free functions below), the partner wardrobes share
// another. A slot holds its garment weakly, and a fade whose step has ended (its garment
// freed or cleaned up by any road) counts as no fade; a wardrobe that is left finishes
// a running fade so that nobody leaves a station half grey.

#include <string>

#include "engine/Ref.h"

namespace engine {
class Action;
class Node;
}  // namespace engine
class SpriteLayer;

namespace garment_effects {

constexpr int kFlyInTag = 9527;
constexpr int kFlyInZ = 9000;
constexpr double kFlyInSeconds = 0.5;
constexpr double kFlyInStartScale = 0.3;
constexpr int kGrey = 128;

// --- the grey fade -------------------------------------------------------------------------
class GreyFade {
  public:
    // Tints the garment's picture grey. With no fade running it brightens the picture,
    // step by step every frame interval, to the target in `seconds`, then sets full
    // colour. A request while a fade runs stops that fade, sets both garments to full
    // colour at once and empties the slot, so the next request fades again.
    void setGrayToCurrent(SpriteLayer* garment, double seconds, int target);
    // One step of the running fade (its schedule calls it every frame interval).
    void updateColor(double interval);
    // Stops a running fade, sets its garment to full colour and empties the slot.
    void finish();
    // Forgets the fade without touching its garment (a fresh start).
    void clear();
    // The garment being faded, or null.
    SpriteLayer* garment() const;
    // The tint value the running fade has reached (kGrey when none runs).
    double value() const;

  private:
    void stopStep();
    engine::WeakRef<SpriteLayer> garment_;
    engine::WeakRef<engine::Action> step_;
    double value_ = kGrey;
    double target_ = 255;
    double seconds_ = 1;
};

// The dressing station's slot; the functions below act on it.
GreyFade& stationFade();

// Tints the garment's picture grey. With no fade running it brightens the picture, step
// by step every frame interval, to the target in `seconds`, then sets full colour. A
// request while a fade runs stops that fade, sets both garments to full colour at once
// and clears the record, so the next request fades again.
void setGrayToCurrent(SpriteLayer* garment, double seconds, int target);
// One step of the running fade (the schedule calls it every frame interval).
void updateColor(double interval);
// Stops a running fade, sets its garment to full colour and clears the record.
void finishGrayFade();
// The garment being faded, or null.
SpriteLayer* fadingGarment();
// The tint value the running fade has reached (kGrey when none runs).
double fadeValue();

// --- the fly-in ------------------------------------------------------------------------------
// A copy of the item's picture (the pattern filled with the id), added to the model at
// z 9000 under tag 9527 at scale 0.3 where the finger let go (the touch point taken as
// a point of the model), flies to the garment and grows to full size in 0.5 s. No
// picture: no fly-in.
void replaceAction(engine::Node* model, double x, double y, const std::string& pattern, int itemId,
                   engine::Node* garment);
// The landing: plays the sound (none when empty) and removes the copy from the model.
void endFlyIn(engine::Node* model, const std::string& landingSound);

}  // namespace garment_effects
