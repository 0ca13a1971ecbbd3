#pragma once
// The nail station `scene_handmakeup`: the girl's hand with its five fingertips. A touch
// on a fingertip opens that finger in close-up (the finger view), where the finger
// bench's bottles and brushes clean and paint the nail; the return puts the finished
// nail small on its fingertip (the hand view). A button turns to the other hand, the
// left one's picture mirrored with nails of its own.
//
// The root layer carries the scene's nodes and state; every visit builds fresh layers
// and entering resets the state. Tables: NailTables.cpp; the views: NailViews.cpp; the
// nails and the painting tools: NailPainting.cpp.

#include <array>
#include <optional>
#include <string>

#include "core/NailHandOver.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "kit/Sidebar.h"
#include "kit/SidebarSlide.h"
#include "layers/BenchLayer.h"
#include "layers/ButtonLayer.h"
#include "layers/Layer.h"
#include "layers/MenuLayer.h"
#include "layers/ScratchLayer.h"
#include "layers/SpriteLayer.h"
#include "layers/ToolLayer.h"

namespace engine {
class Scene;
}

namespace scene_handmakeup {

// The scene's tags, by the game's names.
enum Tag : int {
    _tagHand = 99,
    _tagLeftHand = 100,
    _tagRightHand = 101,
    _tagSidebarBg = 5,
    _tagReturn = 6,
    _tagChange = 7,
    _tagThumb = 110,
    _tagIndexFinger = 111,
    _tagMedius = 112,
    _tagRingFinger = 113,
    _tagLittleFinger = 114,
    // Children of a nail layer.
    _tagScratch = 11,
    _tagHLStar = 12,
    _tagPaster = 13,
    _tagDiamond = 16,
    // The whole-hand sets in the set holder.
    _tagWLeftPaster = 14,
    _tagWRightPaster = 15,
    _tagSidebarResetButton = station_sidebar::kRemoveItemTag,
};

// One finger: its fingertip arrow and touch zone on the hand, its close-up in the model
// layer, its nail's pictures and places, and where the finished nail sits on the hand.
// Positions are bottom-left corners.
struct Finger {
    int tag;
    const char* key;     // its key among the places on the hand ("_tagThumb", ...)
    const char* folder;  // "Thumb", "InFinger", ...
    int arrowTag;
    engine::Vec2 arrow;
    int zoneTag;
    engine::Vec2 zone;
    engine::Size zoneSize;
    const char* closeUp;  // "%d" is the girl's number, where it has one
    engine::Vec2 closeUpAt;
    engine::Vec2 nailOrigin;
    engine::Vec2 diamondAt;
    engine::Size diamondSize;
    engine::Vec2 onHand;  // where the nail layer's origin goes in the hand view
    double onHandScale;
    const char* leftLayer;  // the nail layers' names ("_layerLThumb", "_layerRThumb")
    const char* rightLayer;
};
// The five fingers, in the order of the arrows and zones: thumb to little finger.
const std::array<Finger, 5>& fingerTable();
// The finger with that tag; null for another number.
const Finger* fingerOf(int tag);

// A finished nail's place on the hand: where its layer's origin goes in the model layer,
// and the layer's scale; the same for both hands (the right one seen mirrored).
struct HandPlace {
    engine::Vec2 at;
    double scale;
};
// The place of the finger with that key ("_tagThumb", ...); nothing for another key.
std::optional<HandPlace> wholeHaPos(const std::string& key);

// The close-up's picture for the girl: the little finger's is the same for every girl.
std::string closeUpPicture(const Finger& finger, int characterId);

// The two finishes of the colour bottles.
enum class Finish { Matt, Light };
const char* finishFolder(Finish finish);  // "matt", "light"
// hand/<folder>/<finish>/<n>.png and hand/tool/<finish>/<n>.png.
std::string colourPicture(const Finger& finger, Finish finish, int n);
std::string brushPicture(Finish finish, int n);

// One nail of one hand: its layer and what it carries.
struct Nail {
    engine::WeakRef<SpriteLayer> layer;
    const Finger* finger = nullptr;
    int hand = _tagLeftHand;
    bool finished = false;  // its finger view has been left since entering
    ScratchLayer* colour() const;
    ScratchLayer* glitter() const;
    const char* name() const {
        return hand == _tagLeftHand ? finger->leftLayer : finger->rightLayer;
    }
};

// A diamond's tag is this plus the diamond counter.
constexpr int kDiamondTagBase = 300;
constexpr const char* kDiamondIcons = "hand/icon/diamond/%d.png";

class NailStation : public Layer {
  public:
    // A ready station for the girl; `layerModel` only travels on to the show.
    static NailStation* create(int characterId, bool fromMap, engine::Node* layerModel);
    std::string className() const override { return "NailStation"; }

    void classOnEnter() override;
    void classOnExit() override;

    // --- the sidebar (the kit's steps with this station's look) --------------------
    void toggleSidebar(bool on, bool notAnimated = false);
    void reloadSidebar(const std::string& imgFormat, int startNum, int endNum,
                       const SidebarClick& clickCallback, const SidebarItemAttributes& attrs,
                       bool needResetButton);
    // Fills the sidebar with the tool's items unless it already shows them; true when
    // it filled it (the tool became the working tool).
    bool offerItems(Layer* tool, const std::string& iconFormat, int first, int last,
                    const SidebarClick& pick, bool removeItem);
    // One pick of a colour, sticker, diamond or set: every third cheers.
    void countPick() { cheer.countPick(); }

    // --- the views (NailViews.cpp) ---------------------------------------------------
    void openFinger(int fingerTag);
    // The return to the hand view from the finger and nail layer it was opened for.
    void onBackward(int fingerTag, SpriteLayer* nailLayer);
    void changeHand();
    void winkTouchtip();
    // Shows the current hand's finished nails and hides the other hand's (true), or
    // hides the current hand's finished nails (false).
    void dispalyNail(bool shown);
    // Puts the open finger's nail layer at its place and scale on the hand.
    void scaleOut();
    bool fingerOpen() const { return _whichFinger.has_value(); }

    // --- the nails and the painting tools (NailPainting.cpp) -------------------------
    Nail& nail(int hand, int fingerTag);
    Nail* nailOfLayer(const SpriteLayer* layer);
    void configFingerTools(int fingerTag, SpriteLayer* nailLayer, const std::string& folder);
    void removeToolAction();
    void configHandTool();

    // --- stickers, diamonds and sets (NailDecorations.cpp) ---------------------------
    void configSidebarForImageReplacing(ToolLayer* tool, int childTag,
                                        const std::string& iconFormat, int first, int last,
                                        const std::string& imageFormat, bool removeItem,
                                        SpriteLayer* nailLayer);
    void configFaceDecoration(ToolLayer* tool, int childTag, const std::string& iconFormat,
                              int first, int last, bool removeItem, SpriteLayer* nailLayer);
    void configSidebarForWholePaster(ToolLayer* tool, const std::string& iconFormat, int first,
                                     int last, const std::string& imageFormat, bool removeItem);
    // Takes every diamond off the nail, hides its zone and restarts the counter.
    void deleteDiamondsOf(SpriteLayer* nailLayer);
    SpriteLayer* setOf(int whichHand) const;
    int& setNumber(int whichHand);
    // The current hand's set, shown when one is chosen.
    void showSetIfChosen();
    // The diamond counter, shared by every nail and every visit of the run.
    static int diamondCounter();

    // --- the reset and the hand-over (NailHandOver.cpp) --------------------------------
    void askReset();
    void resetNails();
    shell::NailHandOver scaleToShow();
    void goToShow();
    ToolLayer* fingerTool(int page, int n) const;
    ToolLayer* handTool(int page, int n) const;

    // --- the scene's nodes (the tree owns them) -------------------------------------
    Layer* background = nullptr;
    SpriteLayer* model = nullptr;
    SpriteLayer* hand = nullptr;
    SpriteLayer* setHolder = nullptr;
    SpriteLayer* sidebarBackground = nullptr;
    ButtonLayer* returnButton = nullptr;
    ButtonLayer* changeButton = nullptr;
    MenuLayer* menu = nullptr;
    BenchLayer* handBench = nullptr;
    BenchLayer* fingerBench = nullptr;
    Sidebar* sidebar = nullptr;
    std::array<std::array<Nail, 5>, 2> nails;  // [left, right][thumb .. little]
    // The brush that paints the nails, from entering to leaving; never scaled.
    engine::RefPtr<engine::Sprite> brush;

    int characterId = 1;
    bool fromMap = false;
    engine::WeakRef<engine::Node> layerModel;

    // --- the scene's state, reset by entering ----------------------------------------
    int _whichHand = _tagLeftHand;
    // The open finger: its tag and key; its nail layer and that layer's name.
    struct OpenFinger {
        int tag;
        std::string key;
    };
    struct OpenNail {
        engine::WeakRef<SpriteLayer> layer;
        std::string name;
    };
    std::optional<OpenFinger> _whichFinger;
    std::optional<OpenNail> _whichFLayer;
    station_sidebar::PickCheer cheer{{
        "sfx/nail/3 - that's beautiful.mp3",
        "sfx/nail/5 - gorgious.mp3",
        "sfx/nail/2 - love it.mp3",
        "sfx/nail/4 - i like that.mp3",
        "sfx/nail/6 - Perfect!.mp3",
    }};
    // The tool whose items the sidebar shows, and the colour picked for it.
    engine::WeakRef<Layer> workingBenchTool;
    engine::WeakRef<Layer> selectedItem;
    // The colour brush (its tag) that made the last stroke, and whether the other
    // colour bottle was touched since (set at a brush's pick-up).
    std::optional<int> previousTouchTool;
    bool preTool = false;
    // The chosen whole-hand set of each hand, 0 for none.
    int leftSetNum = 0, rightSetNum = 0;
    // The next tool has handed the nails to the show; this station is leaving.
    bool handedOver = false;

  private:
    NailStation() = default;
    void build();
    void buildBackground();
    void buildModel();
    void buildHand();
    void buildNails();
    void buildSets();
    engine::Rect diamondBounds(const Layer* zone) const;
    void addDiamond(Layer* zone, int n, int64_t toolPriority);
    void buildButtons();
    void buildBenches();
    void buildSidebar();
    void buildMenu();
    void addScratchLayers();
    // The colour sidebar of a colour bottle, and a colour brush's choice of colour.
    void configSidebarForScratch(ToolLayer* bottle, Finish finish, const Finger& finger,
                                 ScratchLayer* colour);
    void configColourChoice(ToolLayer* brushTool, Finish finish, const Finger& finger,
                            ScratchLayer* colour);
    void blockTouchesAtEntry();
    void pageTurned();
};

// Reads the station from a running scene; null when it runs another scene.
NailStation* stationOf(engine::Scene* scene);

}  // namespace scene_handmakeup
