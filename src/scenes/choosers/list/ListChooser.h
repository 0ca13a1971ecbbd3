#pragma once
// The list chooser: four animated thumbnails slide in from the right, a choice button
// stands by each, the chosen one's large preview shows on the left, and a pulsing
// plate confirms the choice and leaves through the loading scene.
//
// One layer builds every list chooser of the game; a chooser is a `ListChooserLook`,
// the table of everything in which the choosers differ (records, pictures, places per
// device class, animation files, the opening's timeline, sounds, the global a choice
// writes and where the confirm leads).

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/DevicePickers.h"
#include "engine/Geometry.h"
#include "layers/Layer.h"

namespace data {
class Table;
}
namespace engine {
class Scene;
class ParticleSystem;
}  // namespace engine

namespace list_chooser {

using ByDevice = G::ByDevice;
using PlaceByDevice = G::PlaceByDevice;

// The three files of an animation of a numbered series and its armature's name:
// every %d of the patterns takes the number.
struct AnimationSeries {
    std::string stem;  // "folder/name" without the sheet's "0.png" or ".ExportJson"
    std::string name;
    std::string picture(int n) const;
    std::string frames(int n) const;
    std::string exportJson(int n) const;
    std::string armature(int n) const;
};

// Which game-wide choice the buttons write, and so where the confirm leads.
enum class Chosen { Partner, Character };

struct ListChooserLook {
    Chosen chosen = Chosen::Partner;

    // --- sounds ---------------------------------------------------------------------
    std::string voiceFormat;    // voice of choice n, "%d" filled with n
    std::string openingEffect;  // played 0.5 s after entering
    std::string music;

    // --- pictures and places --------------------------------------------------------
    std::array<std::string, 3> background;  // iphone4, iphone5, ipad

    // The side panel (tag 3201, z 12): its record, the offset of its resting place from
    // the record's corner, and how far right of it the panel is built to slide in.
    std::function<const data::Table&()> panelRecord;
    ByDevice panelDx, panelDy;
    double panelSlide = 0;  // 0: it never moves

    // The confirm plate (tag 320): its record and the offset of its corner.
    std::function<const data::Table&()> plateRecord;
    ByDevice plateDx;
    int plateZ = 1000;

    // The choice buttons (tags 330 to 333).
    std::string buttonPicture;
    int buttonZ = 1003;
    double buttonScale = 1;
    ByDevice buttonX;
    std::array<ByDevice, 4> buttonY;

    // Thumbnails (tag 1000 + n, z 100 n + thumbnailZ, scale 0.8), built at x before
    // their slide.
    AnimationSeries thumbnail;
    int thumbnailZ = 5;
    ByDevice thumbnailX;
    std::array<ByDevice, 4> thumbnailY;

    // Previews (tag 2000 + n, z 10 n + 5), hidden until shown.
    AnimationSeries preview;
    PlaceByDevice previewPlace;
    double previewScale = 1;

    // An animation playing just above the background (tag 111, z 1), kept loaded when
    // the chooser leaves.
    struct BackgroundAnimation {
        std::string picture, frames, exportJson, name;
        PlaceByDevice place;
    };
    std::optional<BackgroundAnimation> backgroundAnimation;

    // --- the opening, in seconds from entering ---------------------------------------
    double panelSlideAt = 0, panelSlideSeconds = 0.8;
    double thumbnailsSlideAt = 0.8, thumbnailsSlideEvery = 0.5, thumbnailSlideSeconds = 0.4;
    double touchBackAt = 2.8;
    double respondersAt = 0.5;  // buttons 331 to 333 join the responders
    double previewAt = 2.5, previewFadeSeconds = 0.5;
    // The plate may first grow from its starting 0.01; its pulse takes over from the
    // size the grow has reached.
    struct PlateGrow {
        double at, seconds, to;
    };
    std::optional<PlateGrow> plateGrow;
    double pulseAt = 2.5;
    std::array<double, 4> pulse{1.1, 1.0, 0.9, 1.0};  // 0.3 s steps, looping

    // --- the confirm ----------------------------------------------------------------
    // Lets the carried makeup layer go before the scene changes.
    bool releasesMakeupLayer = false;
    std::string nextScene;  // made, when the loading scene goes on, for the global
    std::string adType;
};

// The live look, the partner choice's; every other list chooser is a copy of it with
// its differences set.
const ListChooserLook& partnerChoiceLook();

// The root layer of a list chooser; the look outlives it.
class ListChooserLayer : public Layer {
  public:
    static ListChooserLayer* create(const ListChooserLook& look);
    std::string className() const override { return "ListChooserLayer"; }

    // Choice button n's click: sparkle, the global, the voice and preview n.
    void choose(int n);
    // The plate's touch: touch off for good, the voice, a bounce, the leave 0.5 s later.
    void confirm();

    void classOnEnter() override;
    void classOnExit() override;

  private:
    explicit ListChooserLayer(const ListChooserLook& look) : look_(look) {}
    void build();
    LayoutList pieces();
    void addAnimations();
    engine::ParticleSystem* createParticle();
    void runOpening();
    void showOpeningPreview();
    void startPlate();
    void showPreview(int n);
    void leave();

    const ListChooserLook& look_;
    bool confirmed_ = false;
};

// A new scene whose only child is the chooser's root layer, ready to run. The look
// must outlive the scene (the looks are function-local constants).
engine::Scene* createScene(const ListChooserLook& look);

// The global that a choice of the look writes.
int& chosenGlobal(Chosen chosen);

}  // namespace list_chooser
