#pragma once
// The girl tray chooser, the one scene behind every tray version: the child drags a row
// of girls sideways, the row snaps so one girl stands in the middle, in front, and a
// tap on the name plate chooses her. What differs between versions is the module's
// `TrayConfig`.
//
// The tray itself and what the plate shows last the whole run (`TrayRun`, held by the
// module); each creation builds new items, a new tray layer and, unless the version
// keeps its root, a new root. While the scene runs, a per-frame callback of the director
// advances the snap and lays the tray out; it is unscheduled by its handle at a choice
// that freezes the tray and when the scene is left.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Ref.h"
#include "scenes/choosers/board/Tray.h"
#include "scenes/choosers/board/TrayConfig.h"

namespace engine {
class Scene;
}
class Layer;
class SpriteLayer;
class ButtonLayer;
class MenuLayer;

namespace tray {

// What one module keeps for the run.
struct TrayRun {
    explicit TrayRun(const TrayConfig& config);
    ~TrayRun();
    // When the module is unloaded: lets the kept root go, with the chooser its handlers
    // hold.
    void unload();

    const TrayConfig& config;
    Tray tray;
    // The girl whose plate the plate shows (0: none yet).
    int currentTopTag = 0;
    // The girl at the mark where the tray rests or last snapped.
    int charactorIDNow = 1;
    // The hand-tested plate: shown, the running touch began on it, a choice pending.
    bool isVisible = true;
    bool isBeginOn = false;
    bool isTouched = false;
    // The root and plate of a version that keeps its root, and the latest tray layer.
    engine::RefPtr<Layer> keptRoot;
    engine::WeakRef<SpriteLayer> keptPlate;
    engine::WeakRef<SpriteLayer> keptTrayLayer;
};

class TrayLayer;

class TrayChooser : public std::enable_shared_from_this<TrayChooser> {
  public:
    // A new scene of the version, ready to run.
    static engine::Scene* createScene(const std::shared_ptr<TrayRun>& run);
    // Builds the kept root of a version that keeps one (at module load).
    static void buildKeptRoot(TrayRun& run);

    explicit TrayChooser(std::shared_ptr<TrayRun> run);

  private:
    friend class TrayLayer;
    struct Charactor {
        engine::WeakRef<SpriteLayer> spriteLayer;
        const TrayGirl* girl = nullptr;
        bool top = false;
        bool playOnce = false;
        std::string shown;  // the picture it shows now
    };

    engine::Scene* build();
    Layer* makeRoot();
    void layoutRoot(Layer* root);
    void addMenu(Layer* root);
    void init(Layer* root);
    void config();
    void addBackdrops();
    SpriteLayer* addFilled(const std::string& picture, int z, int tag);

    void onEnter();
    void onExit();
    void tick(double seconds);

    void applyTransform();
    void showPicture(Charactor& item, const std::string& picture);
    void greet(Charactor& item);
    void playVoice(const std::string& voice);

    bool onTrayTouch(engine::TouchPhase phase, double x, double y);
    bool onPlate(double x, double y) const;
    void gotoBegan(double x, double y);
    void selectCharactors();
    void gotoMap(double x, double y);

    void setBrandVisible(int girlId);
    int getBranID() const;
    void setFadeIn(ButtonLayer* plate, double scale);
    ButtonLayer* plateOf(int girlId) const;
    void EnterMapAction();
    void changeScene();

    void unscheduleTick();

    std::shared_ptr<TrayRun> run_;
    const TrayConfig& config_;
    engine::Size resolution_;
    engine::WeakRef<Layer> root_;
    engine::WeakRef<SpriteLayer> baseLayer_;
    engine::WeakRef<MenuLayer> menu_;
    std::vector<Charactor> charactors_;
    int front_ = 0;  // the item in front at the last layout
    bool fristin_ = false;
    int currentCharacter_ = 0;
    std::optional<int> tickHandle_;
    // A greeting due while the scene is built, held until entering has stopped the
    // effects, so that it is heard.
    bool creating_ = true;
    std::optional<std::string> heldGreeting_;
};

}  // namespace tray
