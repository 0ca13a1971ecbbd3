#pragma once
// The makeup station `scene_makeup`: the chosen girl in close-up over the station's
// background, a nine-page tool bench at the bottom, an item sidebar that slides in at
// the right edge and the in-scene menu. The root layer carries the scene's operations
// and state; the tools' wiring is a table of rows (MakeupRows.h), the first-visit
// guides and the idle hint live in MakeupGuides.cpp.
//
// Every visit is fresh: the bench, its wiring, the colour numbers and the sidebar's
// working tool are made anew, and only the face (the makeup layer) travels on.

#include <functional>
#include <map>
#include <string>

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "kit/Sidebar.h"
#include "kit/SidebarSlide.h"
#include "layers/BenchLayer.h"
#include "layers/Layer.h"
#include "layers/MenuLayer.h"
#include "layers/SpriteLayer.h"

namespace engine {
class Scene;
}

namespace scene_makeup {

// Tags of the scene's own nodes.
enum StationTag : int {
    kTagBackgroundPicture = 11110,
    kTagBar = 33,
    kTagSidebarBackground = 5,
    kTagFlyIn = 9527,
    kTagHairSparkle = 88890,
    kTagLeftEarSparkle = 88893,
    kTagRightEarSparkle = 88894,
    kTagHeadwearSparkle = 88895,
};

// The remove item of a picture sidebar.
constexpr int kRemoveItemTag = station_sidebar::kRemoveItemTag;

class MakeupStation : public Layer {
  public:
    // A ready station for the girl; `carried` is the face handed over by the scene
    // before, or null for a first build.
    static MakeupStation* create(int characterId, engine::Node* carried);
    std::string className() const override { return "MakeupStation"; }

    void classOnEnter() override;
    void classOnExit() override;

    // --- the sidebar ----------------------------------------------------------------
    // Shows (on) or hides the sidebar with its background; ignored while they slide.
    void toggleSidebar(bool on, bool notAnimated = false);
    // Fills the sidebar with the pictures of startNum..endNum (startNum on top) and,
    // when asked, the remove item above them.
    void reloadSidebar(const std::string& imgFormat, int startNum, int endNum,
                       const SidebarClick& clickCallback, const SidebarItemAttributes& attrs,
                       bool needResetButton);

    // --- effects the tools use ----------------------------------------------------------
    void resetPosAndActiveStrangleParticle(const engine::Vec2& pos);
    void resetPosAndActiveStrangleEarParticle(const engine::Vec2& pos, const engine::Size& size);
    void resetPosAndActiveStrangleParticle1(const engine::Vec2& pos);
    // A copy of a picked earring or headwear that flies from (x, y) to pos in the parent.
    void replaceAction(double x, double y, const std::string& bigImgFormat, int index,
                       engine::Node* parentLayer, bool isBarCenter, const engine::Vec2& pos);

    // --- the menu's exits and the reset --------------------------------------------------
    void goToMap();
    void goForward();
    void askReset();
    // Puts the face back to the girl's defaults, row by row.
    void setResetTable();

    // The pick counter behind the cheer: counts one pick and cheers at every third.
    void countPick(bool delayed);

    // Earrings and headwear picked but still flying in, by face part tag: a pick lands
    // 0.5 s after the tap. Landing takes it off the list (false when it is no longer
    // there: a reset dropped it, or a later pick of the part replaced it).
    bool landPick(int tag, int n);
    std::map<int, int> landingPicks;

    // --- the scene's nodes (the tree owns them) -------------------------------------
    Layer* background = nullptr;
    SpriteLayer* model = nullptr;
    engine::WeakRef<SpriteLayer> makeup;  // leaves the model at a hand-over
    BenchLayer* bench = nullptr;
    Sidebar* sidebar = nullptr;
    SpriteLayer* sidebarBackground = nullptr;
    MenuLayer* menu = nullptr;
    engine::RefPtr<engine::Sprite> smallBrush, mediumBrush;

    int characterId = 1;
    bool carriedFace = false;
    // The picks since entering, and the praise at every third.
    station_sidebar::PickCheer cheer{{
        "sfx/common/1.mp3",
        "sfx/common/2.mp3",
        "sfx/common/3.mp3",
        "sfx/common/5.mp3",
        "sfx/common/5.mp3",
        "sfx/common/6.mp3",
        "sfx/common/7.mp3",
        "sfx/common/8.mp3",
        "sfx/common/9.mp3",
        "sfx/common/10.mp3",
        "sfx/common/11.mp3",
        "sfx/common/12.mp3",
    }};
    // The tool whose items the sidebar shows, and the colour picked for it.
    engine::WeakRef<Layer> workingBenchTool;
    engine::WeakRef<Layer> selectedItem;
    // Face parts whose first-touch sound has played live on the face itself.

  private:
    MakeupStation() = default;
    void build(engine::Node* carried);
    void buildBackground();
    void buildModel(engine::Node* carried);
    void buildBench();
    void buildSidebar();
    void buildMenu();
    void startBench();
    void blockTouchesAtEntry();
    void pageTurned(int page);
    void setStrangleParticle();
    void handOver();
};

// Reads the station from a running scene; null when it runs another scene.
MakeupStation* stationOf(engine::Scene* scene);

// The first-visit guides and the idle hint (MakeupGuides.cpp).
void setTipLeaderGuide_makeup(MakeupStation* station);
void palyGuideJudument(MakeupStation* station);
void touchIntervalCallBack(MakeupStation* station);

// The tools' wiring (MakeupRows.cpp).
void configAllTools(MakeupStation* station);

}  // namespace scene_makeup
