#pragma once
// The one frame of the card choosers: a root picture anchored at its corner, the
// hidden characters menu (for its home question), the home and more-games buttons
// where the map has them, the sparkles, the cards or the Ferris wheel, and the enter
// and exit steps. A module's `CardChooserLook` says what differs.

#include "engine/Ref.h"
#include "layers/SpriteLayer.h"
#include "scenes/choosers/board/CardChooserLook.h"

namespace engine {
class Scene;
}

class MenuLayer;

namespace cards {

class CardChooserFrame : public SpriteLayer {
  public:
    // `look` must live for the program (a module's table).
    static CardChooserFrame* create(const CardChooserLook& look);
    // A new scene whose only child is the frame.
    static engine::Scene* createScene(const CardChooserLook& look);
    std::string className() const override { return "CardChooserFrame"; }

    void classOnEnter() override;
    void classOnExit() override;

    // Card `girl`'s click, at the end of its press bounce.
    void onCardClicked(int girl);
    // A wheel girl's click, at the end of her press bounce.
    void onWheelGirlClicked(int girl);
    // Leads on through the loading scene: the spa under layout version 1, else the map.
    void toVersionScene();

    MenuLayer* menu() const;

  private:
    explicit CardChooserFrame(const CardChooserLook& look) : look_(look) {}
    void build();
    void addMenu();
    LayoutList buttonsAndPicks();
    void addMoreGames();
    void addWheelGirls();
    void addSparkles();

    const CardChooserLook& look_;
    engine::WeakRef<MenuLayer> menu_;
    // Set by the first scene change: of several pending ones only the first happens.
    bool leaving_ = false;
};

}  // namespace cards
