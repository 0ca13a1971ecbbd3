#pragma once
// The tool behaviours `config_tools` that the spa and makeup stations attach to their
// bench tools: painting a picture into a scratch layer or erasing it at the tool's
// tip, particles while a tool is held, sounds tied to the pick-up or to the tip being
// over an area, a general inside/outside test on the tip, and a neighbouring tool that
// jumps when a tool is touched.
//
// Each behaviour appends actions to the tool's touch chains; the order of the
// installing calls is the order in which they run, and nothing is ever removed. The
// chains run after the tool has updated its tip and, in a move, before it follows
// the finger: a move paints and tests where the tip stood at the previous touch event.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "layers/ScratchLayer.h"
#include "layers/ToolLayer.h"
#include "native/Scribble.h"

namespace config_tools {

// The brush of a scratch behaviour: a sprite kept alive by the station, or a function
// asked for one at every touch began. Used at scale 1.
class BrushSource {
  public:
    BrushSource(engine::Sprite* sprite) : sprite_(sprite) {}
    BrushSource(std::function<engine::Sprite*()> make) : make_(std::move(make)) {}
    engine::Sprite* take() const { return make_ ? make_() : sprite_.get(); }

  private:
    engine::WeakRef<engine::Sprite> sprite_;
    std::function<engine::Sprite*()> make_;
};

// Called at release with the scratch layer's share of transparent pixels (0.0 to 1.0).
using PercentageCallback = std::function<void(double share)>;

// What the behaviours keep on one tool; each field is shared by the behaviours of
// one kind installed on it.
struct ToolBehaviourState {
    std::unique_ptr<native::Scribble> scribblePainter;  // only during a touch
    bool playingSoundInside = false;
    std::optional<int> loopSoundHandle;
    bool oneOffSoundPlayed = false;          // in the current touch
    bool oneOffSoundPlayedGlobally = false;  // ever, on this tool
    std::optional<int> soundOnPickupHandle;
};

// The tool's state, made on first use.
ToolBehaviourState& behaviourStateOf(ToolLayer* tool);

// A touch on tool1 makes tool2 (a tool on a bench) jump in place, touch-disabled and
// without its shadow for the jump; a tool2 that is disabled does not jump.
void bounceAnotherTool(ToolLayer* tool1, ToolLayer* tool2);

// Particles that flow while the tool is held. Without a particle layer the emitter
// is the tool's child at particlePosition (default: the tip); with one, it lives in
// that layer and follows the tip, one touch event behind.
void withParticleAnimation(ToolLayer* tool, const std::string& particlePlist,
                           std::optional<engine::Vec2> particlePosition = {}, int particleZ = -1,
                           engine::Node* particleLayer = nullptr);

// Paints the scratch layer's picture in (scratchOutOrNot false) or erases it (true) at
// the tool's tip on every move. scratchOpacity sets the look: painting in at 1.0
// replaces what is under the brush, below 1.0 it is laid over it and mixes; erasing
// at 0.9 takes part of what is left at each pass, at 0.0 clears in one. With
// eraseOnScratch the layer is first cleared under the brush (a new colour replaces
// the old). The share of transparent pixels goes to the callback at release.
void performScratch(ToolLayer* tool, ScratchLayer* scratch, bool scratchOutOrNot,
                    BrushSource brushSprite, PercentageCallback percentageCallback = {},
                    std::optional<double> scratchOpacity = {}, bool eraseOnScratch = false);

// On every move: insideAction when the point (detectPoint, else the tip) is inside
// areaRect (world), else outsideAction. The other two join the began and ended chains.
void actionInsideArea(ToolLayer* tool, const engine::Rect& areaRect,
                      std::optional<engine::Vec2> detectPoint, ToolAction insideAction,
                      ToolAction outsideAction = {}, ToolAction touchBeganAction = {},
                      ToolAction touchEndedAction = {});

// A loop that plays while the tip is over the area during a touch; the tool's
// noAction keeps it from starting again.
void playLoopSoundInsideArea(ToolLayer* tool, const engine::Rect& areaRect,
                             std::optional<engine::Vec2> detectPoint, const std::string& sound);

// A sound that plays once per touch when the tip enters the area; with
// playOnceGlobally only once in the tool's life.
void playOneOffSoundInsideArea(ToolLayer* tool, const engine::Rect& areaRect,
                               std::optional<engine::Vec2> detectPoint, const std::string& sound,
                               bool playOnceGlobally = false);

// A sound from pick-up to release (cut off at the release even when it does not loop).
void playSoundOnPickup(ToolLayer* tool, const std::string& sound, bool isLoop);

}  // namespace config_tools
