#pragma once
// The dressing station `scene_dress`: the girl in the middle of the dressing room, a
// carriage of the nine wardrobe categories that drives in along the foot of the
// screen, and the item sidebar that slides in with a category's items. A pick flies
// the item onto the girl and swaps the garment half a second later under the
// wardrobe's layering rules; the carriage's next button leads to the show, the menu to
// the map or home, and the reset puts the girl back in her default outfit.

#include <functional>
#include <optional>
#include <string>

#include "core/ModuleNames.h"
#include "engine/Geometry.h"
#include "layers/Layer.h"
#include "scenes/wardrobe/DressLook.h"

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

namespace scene_dress {

inline constexpr const char* kModule = module_names::kSceneDress;

// A new scene with the station for the girl. makeup: the carried, detached face or
// none; model: the carried model layer or none (then one is built here).
engine::Scene* create(int characterId, engine::Node* makeup, engine::Node* model);

// What the station hands to reloadSidebar for one category (bench position 1 to 9).
struct CategoryRow {
    int bench = 0;
    std::string iconFormat;
    int firstId = 1, lastId = 0;
    std::string format;  // the garment picture pattern
    int tag = 0;         // the garment layer's tag
    std::optional<int> defaultId;
};

// Bench positions of the categories whose rules differ.
enum Bench {
    kShortDress = 1,
    kLongDress,
    kCape,
    kShoes,
    kHeadwear,
    kEarrings,
    kNecklace,
    kBracelet,
    kHandItems
};

// Item picks counted over the whole run (the no-dress item does not count).
int itemCount();

class DressLayer : public Layer {
  public:
    static DressLayer* create(const DressLook& look, int characterId, engine::Node* makeup,
                              engine::Node* model);
    std::string className() const override { return "DressLayer"; }

    void classOnEnter() override;
    void classOnExit() override;

    const DressLook& look() const { return look_; }
    int characterId() const { return characterId_; }
    Layer* background() const;
    SpriteLayer* model() const;
    Sidebar* sidebar() const;
    DressBench* strip() const;
    engine::Node* wheels() const;
    MenuLayer* menu() const;
    engine::ParticleSystem* pickEmitter() const;
    Layer* piece(int tag) const;  // bench bar, sidebar bar, show-bench button
    CategoryRow row(int bench) const;

    // --- the carriage and the sidebar --------------------------------------------------
    void categoryTapped(int bench);
    void showBench();
    // Slide the sidebar in or out, the carriage up or down. A request made while that
    // piece still slides waits for the slide's end; the last request of a piece wins.
    void toggleSidebar(bool on, bool instant = false);
    void toggleBench(bool on);
    bool benchIconCanTouch = false;
    int workingCategory = 0;  // the bench position the sidebar holds; 0: none

    // --- picks ---------------------------------------------------------------------------
    void reloadSidebar(const CategoryRow& row);
    void itemPicked(int bench, int itemId, double x, double y);
    void noDressPicked(int bench);
    // Runs the steps a pick still has due on the girl at once (a station that is left
    // within half a second of a pick: no landing sound, no fade) and removes the flying
    // copy.
    void completePendingPick(bool leavingNow = true);

    // --- leaving and the reset -------------------------------------------------------
    void toShow();
    void toMap();
    void askReset();
    void answerReset(const std::string& answer);
    void resetModelCloth(int characterId);

  private:
    DressLayer(const DressLook& look, int characterId) : look_(look), characterId_(characterId) {}
    void build(engine::Node* makeup, engine::Node* model);
    void buildModel(engine::Node* makeup, engine::Node* model);
    void buildCarriage();
    void buildSidebar();
    void buildMenu();
    void layoutBars();
    void wireHandlers();
    void wearCarriedPicks();
    void driveIn();
    void leaving();
    void slideWhenStill();

    SpriteLayer* garment(int tag) const;
    void settlePick(int bench, int itemId, bool leavingNow);
    void lightSparkle(int bench, int itemId, SpriteLayer* garment);
    void lightClothSparkle(int bench, SpriteLayer* garment);

    DressLook look_;
    int characterId_;
    engine::WeakRef<Layer> background_;
    engine::WeakRef<SpriteLayer> model_;
    engine::WeakRef<Sidebar> sidebar_;
    engine::WeakRef<DressBench> strip_;
    engine::WeakRef<engine::Node> wheels_;
    engine::WeakRef<MenuLayer> menu_;
    engine::WeakRef<engine::ParticleSystem> emitter_;
    // The pick whose steps on the girl are still due, and the delayed call that runs them.
    std::function<void(bool leavingNow)> pendingPick_;
    engine::WeakRef<engine::Action> pendingCall_;
    bool leaving_ = false;
    // Slides asked for while their piece still slides, and the retry at the next step.
    std::optional<bool> sidebarWanted_, benchWanted_;
    bool slideRetryDue_ = false;
};

}  // namespace scene_dress
