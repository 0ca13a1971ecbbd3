#pragma once
// The show, the last station of a play: the girl (and a partner) on one of three
// stages, dragged and mirrored, the stages stepped through, the photo from the menu.
//
// `ShowLayer` is the scene's root; it reads everything a show may change from its
// look (`ShowLook.h`), so another show is another look. What outlives one visit
// (the begin sound still due) is the module's `ShowRun`.

#include <memory>
#include <optional>

#include "core/SceneModule.h"
#include "engine/Action.h"
#include "layers/ButtonLayer.h"
#include "layers/Layer.h"
#include "layers/MenuLayer.h"
#include "layers/SpriteLayer.h"
#include "scenes/show/ShowLook.h"
#include "scenes/show/ShowParticleMenu.h"
#include "scenes/show/ShowStage.h"

namespace show {

// The module's state, kept from one visit to the next.
struct ShowRun {
    // The begin sound of this visit is still to come: set when the module loads and
    // again on every way out, cleared by the visit's first playBgSound.
    bool isInOnce = true;
};

class ShowLayer : public Layer {
  public:
    // `characterId` is only handed on to the dressing station by the menu's backward
    // and forward handlers.
    static ShowLayer* create(const ShowLook& look, std::shared_ptr<ShowRun> run,
                             std::optional<int> characterId = std::nullopt);

    void classOnEnter() override;
    void classOnExit() override;

    // The begin sound, once a visit; the stage's own track when the look's stage music
    // differs from stage to stage.
    void playBgSound(int stage);
    // The hint for the partner state: set 1 (show the partner) or set 2 (dress her).
    void palyGuideJudument();
    // The hand-over before the way to the map or the dressing station: the girl stays
    // on the stage, the partner leaves it; both are named in their carry slots.
    void whenCallScene();
    // Sets the stage picture and the stage's effects.
    void applyStage(int stage);

    Layer* stageLayer() const { return stage_.get(); }
    MenuLayer* menu() const { return menu_.get(); }
    SpriteLayer* girl() const;
    SpriteLayer* partner() const;
    bool partnerShown() const { return showSecondState_; }
    const ShowStage& stage() const { return *effects_; }
    // The particle menu and its colour bars; null when the look has none.
    const ShowParticleMenu* particleMenu() const { return particleMenu_.get(); }

  private:
    ShowLayer(const ShowLook& look, std::shared_ptr<ShowRun> run, std::optional<int> characterId);
    void build();
    void layoutButtons();
    void placeGirl();
    void placePartner();
    SpriteLayer* makePlaceholder();
    void setUpFigure(SpriteLayer* figure, const FigurePlace& place, int z, int tag);
    void onFigureTouched(SpriteLayer* figure);
    void buildMenu();
    void addHints();

    void onShowPartner();
    void onDressPartner();
    void onNextStage();
    void leaveForMap();
    void leaveForDress();
    // Marks the scene as leaving; false when an earlier way out already did.
    bool startLeaving();

    void runHint(const HintSet& set, engine::WeakRef<engine::Action>& fingerAction,
                 engine::WeakRef<engine::Action>& bubbleAction);
    void stopHint(const HintSet& set, engine::WeakRef<engine::Action>& fingerAction,
                  engine::WeakRef<engine::Action>& bubbleAction);

    ButtonLayer* button(int tag) const { return dynamic_cast<ButtonLayer*>(getChildByTag(tag)); }

    const ShowLook& look_;
    std::shared_ptr<ShowRun> run_;
    engine::WeakRef<Layer> stage_;
    engine::WeakRef<MenuLayer> menu_;
    std::unique_ptr<ShowStage> effects_;
    std::shared_ptr<ShowParticleMenu> particleMenu_;
    std::optional<int> characterId_;
    bool showSecondState_ = false;
    bool dressedPartner_ = false;  // a dressed partner was carried in
    // Bumped by every partner toggle, so that a toggle's delayed step left over from the
    // toggle before it does nothing.
    int partnerToggles_ = 0;
    bool leaving_ = false;  // a hand-over and its scene change have run
    engine::WeakRef<engine::Action> fingerAction_, bubbleAction_;    // hint set 1
    engine::WeakRef<engine::Action> fingerAction1_, bubbleAction1_;  // hint set 2
};

// A scene module that makes shows of this look.
shell::SceneModule showModule(const ShowLook& look);

}  // namespace show
