#pragma once
// The map of stations, the hub of play: a skeletal-animation map with a carriage,
// two butterflies, a fountain and seven stations. Everything is a child of one root,
// the map layer, so it all zooms and moves with it. The scene opens zoomed in on its
// middle and opens out over the first second; a touch on a station zooms in on the
// touched point and, 1.5 s later, goes through the loading scene to that station.

#include <optional>

#include "core/ModuleNames.h"
#include "engine/Ref.h"
#include "layers/SpriteLayer.h"

class MenuLayer;

namespace engine {
class Scene;
}

namespace scene_map {

inline constexpr const char* kModule = module_names::kSceneMap;

// A new scene holding the map layer. Without characterId the map takes G::characterId
// when it is 1 to 4, and otherwise goes on without a girl. fromHome has no effect.
engine::Scene* create(std::optional<int> characterId = std::nullopt, bool fromHome = false);

struct Station;

// --- tags and z orders ----------------------------------------------------------------
constexpr int kTagBackground = 10;  // the map animation
constexpr int kTagCarriage = 858585;
constexpr int kTagHomeButton = 101;
constexpr int kTagMoreGames = 102;
constexpr int kTagButterfly1 = 877811;
constexpr int kTagButterfly2 = 877812;
constexpr int kTagBubble = 223345;
constexpr int kTagFinger = 223346;

constexpr int kMenuZ = -100;
constexpr int kCarriageZ = 10;
constexpr int kFountainZ = 8;
constexpr int kTapParticleZ = 13;
constexpr int kTouchAreaZ = 20;
constexpr int kButtonZ = 40;
constexpr int kGuideZ = 1110;

constexpr int kButtonPriority = 1;
constexpr int kMoreGamesPriority = 20;

// --- scales and times -------------------------------------------------------------------
constexpr double kMapScale = 2.0;        // the map layer's scale when built
constexpr double kMapCenterScale = 2.2;  // the zoom to a touched station
constexpr double kZoomSeconds = 0.5;
constexpr double kEntryZoomSeconds = 1.0;
constexpr double kEnterDelayTime = 1.5;  // from a station touch to the scene change
constexpr double kCrossFadeSeconds = 2.0;
constexpr double kBrandBounceDelay = 1.5;  // after entering
constexpr double kIdleTimerDelay = 5.0;    // after entering
constexpr double kButterflyPeriod = 7.0;
constexpr double kSecondButterflyDelay = 2.0;
constexpr double kCarriagePeriod = 8.0;
constexpr double kAndroidMoreGamesX = 140;

// --- files -------------------------------------------------------------------------------
inline constexpr const char* kMusic = "sfx/bgs/home_map.mp3";
inline constexpr const char* kEntrySound = "sfx/map/begin.mp3";
inline constexpr const char* kPressSound = "sfx/common/menu-item-click.mp3";
inline constexpr const char* kMapAnimationFile =
    "images/animation/map/mapanimation1/mapanimation1.ExportJson";
inline constexpr const char* kCarriageFile =
    "images/animation/map/macheanimation1/machedonghua.ExportJson";
inline constexpr const char* kTapParticleFile = "particles/tap.plist";
inline constexpr const char* kFountainFile = "particles/fountain1.plist";
inline constexpr const char* kFingerPicture = "menu/other/02.png";
inline constexpr const char* kBubblePicture = "menu/other/01.png";

class MapLayer : public SpriteLayer {
  public:
    // The map layer for the girl characterId (none: the stations get none).
    static MapLayer* create(std::optional<int> characterId);
    std::string className() const override { return "MapLayer"; }

    void classOnEnter() override;
    void classOnExit() override;

    std::optional<int> characterId() const { return characterId_; }
    // The hidden character menu whose home confirmation the home button uses.
    MenuLayer* menu() const;

    // Brand bounce: every brand in station order waits 1 + i s, then scales to 0.8, 1.0
    // and 0.9. A new bounce does not stop one still running.
    void setBrandBounce();
    // The first-visit guide that points at the spa, and its end.
    void setTipLeader();
    void stopTipLeader();

  private:
    explicit MapLayer(std::optional<int> characterId) : characterId_(characterId) {}
    void build();
    void addHiddenMenu();
    void addAnimations();
    void layoutButtonsAndStations();
    void addMoreGames();
    void addTapParticle();
    void addFountain();

    // Both butterflies' flights: the first now, the second 2 s later.
    void flyButterflies();
    void flyButterfly(int tag);
    // One pass of the carriage across the map.
    void driveCarriage();

    // A station's touch, taken when it begins.
    void onStationTouched(const Station& station, double x, double y);
    void leaveFor(const Station& station);

    std::optional<int> characterId_;
    engine::WeakRef<MenuLayer> menu_;
    engine::WeakRef<engine::Node> tapParticle_;
    engine::WeakRef<engine::Action> fingerAction_;
    engine::WeakRef<engine::Action> bubbleAction_;
    engine::Vec2 carriageStart_;
};

}  // namespace scene_map
