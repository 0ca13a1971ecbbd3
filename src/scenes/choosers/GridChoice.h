#pragma once
// The pieces that the choosers of four models on a 2 x 2 grid share: the grid's column
// and row of a model, the place a model stands at, the tap sparkle, and the choice
// step that sparkles where the finger went down, voices the model, fades the three
// others and glides the chosen one towards the middle before the scene is left.
//
// Cells are numbered 1 to 4: 1 and 2 in the upper row, 1 and 3 on the left.

#include <array>
#include <functional>
#include <string>

#include "core/PerDevice.h"
#include "engine/Geometry.h"

namespace engine {
class ParticleSystem;
}
class Layer;

namespace grid_choice {

// The column of cell i: 1 for an odd i, 2 for an even one.
int oddJudgment(int i);
// The row factor of cell i, counted from the bottom: 1 for i greater than 2, else 2.
int myJudgment2(int i);

// Where the models stand: column step times the column plus the cell's own offset in
// x, row step times the row factor plus the cell's own offset in y.
struct GridPlaces {
    double columnStep = 0, rowStep = 0;
    std::array<engine::Vec2, 4> offsets{};  // cells 1..4
    engine::Vec2 place(int n) const;
};

// A new, running tap sparkle ("particles/tap.plist") at the centre of the visible
// size; nullptr when the file cannot be read.
engine::ParticleSystem* createTapParticle();

// The values the choice step reads from its scene.
struct ChoiceLook {
    int sparkleTag = 5000;
    int modelTag = 1000;        // model n has modelTag + n
    int anchorTag = 3301;       // the glide's goal is measured from this child's position
    int touchSwitchTag = 4103;  // the root's pending touch switches, cancelled by a choice
    std::string voicePrefix = "sfx/baby/b";  // + n + ".mp3"
    // Added to the anchor's position, per cell (iPhone, iPad).
    std::array<G::PhoneOrPad<engine::Vec2>, 4> glideOffsets{{
        {{180, -130}, {180, -220}},
        {{150, -190}, {120, -200}},
        {{180, -130}, {180, -220}},
        {{180, -130}, {180, -220}},
    }};
    double fadeSeconds = 0.5;
    double glideSeconds = 1.0;
    double glideScale = 1.2;
    double leaveAt = 1.5;

    std::string voice(int n) const { return voicePrefix + std::to_string(n) + ".mp3"; }
};

// Where model n glides to: the anchor's position plus the cell's offset, in the root.
engine::Vec2 glideGoal(const Layer& root, const ChoiceLook& look, int n);

// The choice of model n for a touch that went down at the world point (x, y)
// (modelClickedFunc). The root takes no touch from now on, and the press that chose is
// ended at the next step, since its own end will never come. The sparkle restarts at
// the touch, the model's voice plays, `chosen(n)` writes the choice, the other models
// fade, the chosen one glides and grows (its own running actions go on and add to the
// glide), and `leave()` runs leaveAt seconds later. Every step is an action of the
// root or of a model, so nothing runs once the scene is gone.
void modelClickedFunc(Layer& root, const ChoiceLook& look, int n, double x, double y,
                      const std::function<void(int)>& chosen, std::function<void()> leave);

}  // namespace grid_choice
