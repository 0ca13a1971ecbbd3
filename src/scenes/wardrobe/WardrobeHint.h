#pragma once
// The partner wardrobe's idle finger hint: an overlay in the root holding an inverted
// clipping node (the dimmer: a black layer shown everywhere but where its stencil
// picture is opaque) and a finger. The root's idle timer shows it over the element to
// touch next (the bench, the sidebar before a pick, else the show-bench button), for a
// few seconds; a touch while it shows ends it and does nothing else.

#include "engine/Ref.h"
#include "scenes/wardrobe/WardrobeLook.h"

class Layer;
class SpriteLayer;

namespace engine {
class Action;
class ClippingNode;
}  // namespace engine

namespace partner_wardrobe {

class WardrobeLayer;

class WardrobeHint {
  public:
    // Builds the overlay in the root with the dimmer and the finger hidden, the first
    // stencil the one of the element shown at entry.
    void build(WardrobeLayer& root, const IdleHint& look);
    // The root's idle timer, from entry to exit; the exit also drops the overlay.
    void start(WardrobeLayer& root);
    void stop(WardrobeLayer& root);
    // The idle callback: shows the hint over the element to touch next, unless it shows.
    void touchIntervalCallBack(WardrobeLayer& root);
    // Ends a showing hint: the finger stops, the overlay leaves the responders.
    void hide(WardrobeLayer& root);
    bool showing() const;

    Layer* overlay() const;
    engine::ClippingNode* dimmer() const;
    SpriteLayer* finger() const;
    // The element the hint would point at now.
    const HintTarget& target(const WardrobeLayer& root) const;

  private:
    void place(WardrobeLayer& root, const HintTarget& target);

    const IdleHint* look_ = nullptr;
    engine::WeakRef<Layer> overlay_;
    engine::WeakRef<engine::ClippingNode> dimmer_;
    engine::WeakRef<SpriteLayer> finger_;
    engine::WeakRef<engine::Action> fingerAction_;  // the finger's running tap
    engine::WeakRef<engine::Action> hideCall_;      // the end of the showing
};

// A new endless tap for the finger: a pause, shown, a slide down, hidden and back up.
engine::Action* fingerAction(const IdleHint& look);

}  // namespace partner_wardrobe
