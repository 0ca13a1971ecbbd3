#pragma once
// The show's particle menu: a button below the next-stage button that slides four
// buttons out to the left and back, the fourth of which toggles the colour bars at the
// top of the stage, at once and again some seconds later; and the snow that falls over
// the stage from every entry. The bars lie in the stage layer, so the photo shows them;
// the snow and the buttons lie in the root, so it never does.

#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "scenes/show/ShowLook.h"

class ButtonLayer;
class Layer;

namespace show {

// Made as a shared object: the buttons and the delayed toggles hold it weakly.
class ShowParticleMenu : public std::enable_shared_from_this<ShowParticleMenu> {
  public:
    ShowParticleMenu(const ParticleMenuLook& look, Layer* root, Layer* stage);

    // While the buttons' press sound is in force: the menu button and its four buttons
    // (hidden and untouchable), and the colour bars, stopped.
    void build();
    // First steps of every entry: the menu counts as closed. The snow comes later.
    void enter();
    // Adds a plain layer holding the running snow to the root.
    void addSnow();

    // Each bar by itself: a running one stops, a stopped one (or one whose own emission
    // time has run out) starts again from the beginning.
    void toggleBars();

    bool isOpen() const { return open_; }
    ButtonLayer* menuButton() const;
    ButtonLayer* button(int k) const;          // k = 1 to 4
    engine::ParticleSystem* bar(int i) const;  // i = 1 to 5; null when its file was missing
    engine::Node* snow() const { return snow_.get(); }

  private:
    void onMenu();
    void onBarsButton();

    const ParticleMenuLook& look_;
    engine::WeakRef<Layer> root_, stage_;
    std::vector<engine::WeakRef<engine::ParticleSystem>> bars_;
    engine::WeakRef<engine::Node> snow_;
    bool open_ = false;
    // Bumped by every opening and closing, so that the delayed step of a slide that was
    // reversed within its time does nothing.
    int slides_ = 0;
};

}  // namespace show
