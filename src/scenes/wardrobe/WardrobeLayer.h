#pragma once
// The partner wardrobe: the chosen partner in the middle of her room in her default
// outfit, a bench of wardrobe categories along the foot of the screen and an item
// sidebar that slides in at the right edge with a category's items. A pick flies the
// item onto the partner and swaps the garment half a second later; the bench's next
// button and the menu's map button hand the dressed partner over in G::AnotherModel.
//
// One root layer, `WardrobeLayer`, reads everything in which the partner wardrobes
// differ from a `WardrobeLook`; `wardrobeModule(look)` makes the scene module of one.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SceneModule.h"
#include "engine/Geometry.h"
#include "layers/Layer.h"
#include "scenes/wardrobe/WardrobeHint.h"
#include "scenes/wardrobe/WardrobeLook.h"

class DressBench;
class MenuLayer;
class Sidebar;
class SpriteLayer;

namespace engine {
class Action;
class Node;
class ParticleSystem;
class Scene;
}  // namespace engine

namespace garment_effects {
class GreyFade;
}

namespace partner_wardrobe {

// The default outfit table of the look for a model number (out of range: model 1,
// logged). The visibility flag decides the garments whose visibility follows it (none
// given: the flag is unset, which is not 1).
DefaultOutfit configDefaultTable(const WardrobeLook& look, int model,
                                 std::optional<int> flag = std::nullopt);

// Fills an empty sprite layer with the look's model: the pieces laid out before the
// garments, the garment layers in bench order, then the other pieces, each with the
// model's picture and the outfit's visibility.
void createModelLayer(const WardrobeLook& look, const DefaultOutfit& outfit, SpriteLayer* layer);

// One category row of a look, without what the data module gives (readCategoryData).
WardrobeCategory categoryRow(const char* dataKey, int tag, int z, int lastId,
                             PerModel<int> defaultId, PerModel<bool> shownAtStart,
                             NoDressRule noDress, SparkleKind sparkle, engine::Vec2 sparkleOffset);

// Reads each category's place and picture patterns from the look's data table (record 1
// under its key in clothes_layer and icon).
void readCategoryData(WardrobeLook& look);

// Fills an empty sprite layer with a wardrobe's partner in the default outfit: the
// running wardrobe's model and table when it is the module's, else a fresh look's for
// the model number.
void createPartnerLayer(const std::string& module,
                        const std::function<std::shared_ptr<const WardrobeLook>()>& makeLook,
                        int model, SpriteLayer* layer);

// What the frame hands to reloadSidebar for one category (bench position 1 to n).
struct CategoryRow {
    int bench = 0;
    std::string iconFormat;
    int firstId = 1, lastId = 0;
    std::string format;  // the garment picture pattern
    int tag = 0;         // the garment layer's tag
    std::optional<int> defaultId;
};

// The grey fade slot the partner wardrobes share for the whole run (not the dressing
// station's).
garment_effects::GreyFade& partnerFade();

class WardrobeLayer : public Layer {
  public:
    // The flag is create's argument: the default outfit's visibility flag.
    static WardrobeLayer* create(std::shared_ptr<const WardrobeLook> look,
                                 std::shared_ptr<WardrobeRun> run,
                                 std::optional<int> flag = std::nullopt);
    std::string className() const override { return "WardrobeLayer"; }

    void classOnEnter() override;
    void classOnExit() override;

    const WardrobeLook& look() const { return *look_; }
    WardrobeRun& run() const { return *run_; }
    int modelId() const { return modelId_; }
    // A new model number for the visit (an entry that reads the partner again); the
    // partner already built keeps what he wears.
    void setModelId(int model);
    const DefaultOutfit& defaults() const { return default_; }

    Layer* background() const;
    SpriteLayer* model() const;
    Sidebar* sidebar() const;
    DressBench* bench() const;
    engine::Node* wheels() const;  // the wheel strip in the bench's container, or null
    MenuLayer* menu() const;
    engine::ParticleSystem* blink() const;
    engine::ParticleSystem* sparkle(int tag) const;  // a system of the background layer
    Layer* piece(int tag) const;                     // bench bar, sidebar bar, show-bench button
    SpriteLayer* garment(int tag) const;             // a child of the model
    SpriteLayer* garmentAt(int bench) const;         // the garment layer of a category
    CategoryRow row(int bench) const;

    // --- the bench and the sidebar ------------------------------------------------------
    void categoryTapped(int bench);
    void showBench();
    void toggleSidebar(bool on);
    void toggleBench(bool on);
    bool benchIconCanTouch = false;
    int workingCategory = 0;     // the bench position the sidebar holds; 0: none
    bool benchOn = true;         // the bench shows (the last bench toggle said so)
    bool sidebarSelect = false;  // an item was picked since the bench last came back

    // The idle finger hint (built only when the look has one).
    WardrobeHint& hint() { return hint_; }

    // --- picks --------------------------------------------------------------------------
    void reloadSidebar(const CategoryRow& row);
    void itemPicked(int bench, int itemId, double x, double y);
    void noDressPicked(int bench);
    // Shows one of the exclusive categories and hides the others.
    void showExclusive(int bench);
    // Runs a pick's landing at once (a hand-over within half a second of a pick: no
    // landing sound, no fade) and removes the flying copy.
    void completePendingPick();
    // The partner's default outfit again (the confirmed reset).
    void resetModelCloth(int model);

    // --- ways out and the reset -----------------------------------------------------------
    // Parks the partner in G::AnotherModel and takes her out of the scene.
    void whenCallScene();
    void toShow(bool withAd = true);
    void toMap();
    void askReset();
    void answerReset(const std::string& answer);

  private:
    WardrobeLayer(std::shared_ptr<const WardrobeLook> look, std::shared_ptr<WardrobeRun> run);
    void build(std::optional<int> flag);
    void keepDefaults(DefaultOutfit outfit);
    void buildModel();
    void buildBench();
    void buildSidebar();
    void buildMenu();
    void layoutBars();
    void setStrangleParticle();
    void wireHandlers();
    void driveIn();
    void land(int bench, int itemId, const LandingStep& rules, bool leavingNow);
    std::function<void()> sparkleFor(int bench, int itemId, SpriteLayer* garment);

    std::shared_ptr<const WardrobeLook> look_;
    std::shared_ptr<WardrobeRun> run_;
    int modelId_ = 1;
    DefaultOutfit default_;
    engine::WeakRef<Layer> background_;
    engine::WeakRef<SpriteLayer> model_;
    engine::WeakRef<Sidebar> sidebar_;
    engine::WeakRef<DressBench> bench_;
    engine::WeakRef<engine::Node> wheels_;
    engine::WeakRef<MenuLayer> menu_;
    engine::WeakRef<engine::ParticleSystem> blink_;
    // The pick whose landing is still due, and the delayed call that runs it.
    std::function<void(bool leavingNow)> pendingPick_;
    engine::WeakRef<engine::Action> pendingCall_;
    bool leaving_ = false;
    WardrobeHint hint_;
};

// The scene module of a look: each create makes a fresh wardrobe; the run-long state
// is made with the module, so a fresh start (which loads it again) starts afresh.
shell::SceneModule wardrobeModule(std::shared_ptr<const WardrobeLook> look);
// The same with the run-long state given (a module that reads it besides its scenes).
shell::SceneModule wardrobeModule(std::shared_ptr<const WardrobeLook> look,
                                  std::shared_ptr<WardrobeRun> run);

// The wardrobe in the running scene, or null.
WardrobeLayer* runningWardrobe();

}  // namespace partner_wardrobe
