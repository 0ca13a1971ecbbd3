#pragma once
// The whole game started afresh as one device with a spotlight chooser running. The
// loading scene and the scenes the choosers lead to are replaced by recorders (variants
// selected in the module registry), so a test reads what the confirm hands on.

#include <ostream>
#include <string>
#include <vector>

#include "../common/ChooserFixture.h"
#include "scenes/choosers/step/Spotlight.h"

namespace spotlight_test {

using chooser_test::filled;
using chooser_test::LoadingCall;
using chooser_test::MadeScene;
using chooser_test::recorders;
using home_test::Device;
using home_test::Triple;

// One spotlight chooser and what the game says of it.
struct Look {
    const char* name;
    const char* module;   // the module a test makes
    const char* variant;  // selected for it, or ""
    bool partner;         // writes G::partnerId, else G::characterId
    const char* voice;    // of choice n, "%d" for n
    const char* plateGroup;
    double threshold;      // of the swipe
    double clickInterval;  // of the arrows
    bool effect;           // "lizi" is built
    bool plateFromStart;   // else shown at 1 s
    Triple modelScale;     // as built
    Triple confirmScale;
    const char* nextModule;
    const char* adType;
};

inline void PrintTo(const Look& look, std::ostream* out) {
    *out << look.name;
}

inline const Look kSpotlight{"spotlight",
                             "scene_characters10",
                             "",
                             false,
                             "sfx/charactor/c%d.mp3",
                             "brand",
                             50,
                             1,
                             true,
                             false,
                             {1, 1.1, 1.03},
                             {1, 1.1, 1},
                             "scene_map",
                             ""};
inline const Look kEarlier{"earlier",
                           "scene_characters10",
                           "scene_charcters10-1",
                           false,
                           "sfx/charactor/c%d.mp3",
                           "brand",
                           50,
                           0,
                           false,
                           false,
                           {1, 1.1, 1.03},
                           {1, 1.1, 1},
                           "scene_map",
                           ""};
inline const Look kGrowing{"growing",
                           "scene_characters12",
                           "",
                           false,
                           "sfx/charactor/c%d.mp3",
                           "brand",
                           100,
                           1,
                           false,
                           false,
                           {0.3, 0.3, 0.3},
                           {1, 1.1, 1},
                           "scene_map",
                           ""};
inline const Look kBeams{"beams",
                         "scene_characters6",
                         "",
                         false,
                         "sfx/charactor/c%d.mp3",
                         "brand",
                         0,
                         0,
                         false,
                         true,
                         {1, 1, 0.9},
                         {1, 1.1, 1},
                         "scene_map",
                         ""};
inline const Look kPartner{"partner",
                           "scene_characters11",
                           "",
                           true,
                           "sfx/baby/b%d.mp3",
                           "brand1",
                           0,
                           0,
                           false,
                           false,
                           {1, 1.1, 1},
                           {1, 1.1, 1},
                           "scene_dress_man",
                           "TP"};

inline const Look kLooks[] = {kSpotlight, kEarlier, kGrowing, kBeams, kPartner};

class SpotlightTest : public chooser_test::ChooserTest<Look> {
  protected:
    SpotlightTest() : ChooserTest({"scene_dress_man", "scene_map"}, spotlight::kPlateTag) {
        look_ = &kSpotlight;
    }

    void step() { engine::Director::instance().step(); }

    spotlight::SpotlightLayer* layer() const {
        return dynamic_cast<spotlight::SpotlightLayer*>(root());
    }

    // The models shown, in number order.
    std::vector<int> shownModels() const {
        std::vector<int> shown;
        for (int n = 1; n <= 4; ++n)
            if (engine::Node* model = child(spotlight::modelTag(n)); model && model->isVisible())
                shown.push_back(n);
        return shown;
    }
    // A point on the stage where no arrow and no plate lies.
    static engine::Vec2 stage() { return {320, 200}; }
    // A press, one move to each point in turn (a step between), the release, and a step.
    void swipe(const engine::Vec2& from, const std::vector<engine::Vec2>& moves) {
        swipeThrough(from, moves);
        step();
    }
    // A tap on an arrow, and the steps until its click has made its step.
    void clickArrow(int tag) {
        tapNode(tag);
        advanceBy(0.25);
    }
};

}  // namespace spotlight_test
