#pragma once
// The whole game started afresh as one device with a list chooser running. The loading
// scene, the partner's wardrobe and the map are replaced by recorders (variants
// selected in the module registry), so a test reads what the confirm hands on and
// what the next scene is made with, and when.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../common/ChooserFixture.h"
#include "core/SceneModule.h"
#include "engine/ArmatureData.h"
#include "layers/Layer.h"

namespace list_test {

using home_test::Device;
using home_test::Triple;

using chooser_test::LoadingCall;
using chooser_test::MadeScene;
using chooser_test::recorders;

// One list chooser and what its Part-level table says of it.
struct Look {
    const char* name;
    const char* module;
    bool partner;       // writes G::partnerId, else G::characterId
    std::string voice;  // "%d" for the number
    std::string nextModule, adType;
    // The opening, in seconds from entering.
    double thumbnailsAt, touchBackAt, respondersAt, previewAt, previewFade;
    bool grows;  // the plate grows before it pulses
    double pulseAt, firstPulseStep;
};

inline const Look kPartnerLook{"partner",
                               "scene_characters8",
                               true,
                               "sfx/baby/b%d.mp3",
                               "scene_dress_woman",
                               "TP",
                               0.8,
                               2.8,
                               0.5,
                               2.5,
                               0.5,
                               false,
                               2.5,
                               1.1};
inline const Look kGirlLook{"girl",      "scene_characters9",
                            false,       "sfx/charactor/c%d.mp3",
                            "scene_map", "",
                            0.5,         2.5,
                            3.0,         2.8,
                            1.0,         true,
                            3.0,         0.9};

// Test names and failure messages name the look.
inline void PrintTo(const Look& look, std::ostream* out) {
    *out << look.name;
}

inline int buttonTag(int n) {
    return 329 + n;
}
inline int thumbnailTag(int n) {
    return 1000 + n;
}
inline int previewTag(int n) {
    return 2000 + n;
}
inline constexpr int kPlateTag = 320;
inline constexpr int kPanelTag = 3201;
inline constexpr int kSparkleTag = 778;

class ListChooserTest : public chooser_test::ChooserTest<Look> {
  protected:
    ListChooserTest() : ChooserTest({"scene_dress_woman", "scene_map"}, kPlateTag) {
        look_ = &kPartnerLook;
    }

    bool previewShown(int n) const {
        engine::Node* preview = child(previewTag(n));
        return preview && preview->isVisible();
    }
    std::vector<int> previewsShown() const {
        std::vector<int> shown;
        for (int n = 1; n <= 4; ++n)
            if (previewShown(n)) shown.push_back(n);
        return shown;
    }
    // A tap on choice button n, and time for its bounce to end in the click.
    void choose(int n) {
        tapNode(buttonTag(n));
        advanceBy(0.25);
    }
    int64_t priority(int tag) const {
        auto* layer = dynamic_cast<Layer*>(child(tag));
        return layer ? layer->getTouchPriority() : -1;
    }
    static std::vector<std::string> loadedAnimationFiles() {
        return engine::ArmatureDataManager::instance().loadedFiles();
    }
};

}  // namespace list_test
