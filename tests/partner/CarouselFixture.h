#pragma once
// The whole game started afresh as one device with a carousel running. The loading
// scene and the scenes the carousels lead to are replaced by recorders (variants
// selected in the module registry), so a test reads what the confirm hands on.

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../common/ChooserFixture.h"
#include "engine/Sprite.h"
#include "scenes/choosers/step/Carousel.h"

namespace carousel_test {

using chooser_test::filled;
using chooser_test::LoadingCall;
using chooser_test::MadeScene;
using chooser_test::recorders;
using home_test::Device;

// One carousel and what its layout table says of it.
struct Look {
    const char* name;
    const char* module;   // the module a test makes
    const char* variant;  // selected for it, or ""
    bool partner;         // writes G::partnerId, else G::characterId
    const char* voice;    // of choice n, "%d" for n
    const char* plateGroup;
    double quarterSeconds;
    bool swipe, pulse, automatic;
    // The front index after one right-arrow turn from the start.
    int frontAfterRightArrow;
    const char* nextModule;
    double leaveDelay;
    std::optional<int> fixedArgument;  // the next scene's argument whatever was chosen
    // The bottom-left corners of pictures 1 to 4 at an angle of 0, per device class.
    std::array<std::array<engine::Vec2, 4>, 3> corners;
};

inline void PrintTo(const Look& look, std::ostream* out) {
    *out << look.name;
}

inline const Look kPartner{"partner",
                           "scene_selection",
                           "",
                           true,
                           "sfx/baby/b%d.mp3",
                           "brand1",
                           0.45,
                           true,
                           true,
                           false,
                           1,
                           "scene_dress_man",
                           0.5,
                           std::nullopt,
                           {{{{{130.87, 40.00}, {280, 90}, {129.13, 140.00}, {-20, 90}}},
                             {{{170.87, 40.00}, {320, 90}, {169.13, 140.00}, {20, 90}}},
                             {{{210.87, 0.00}, {360, 50}, {209.13, 100.00}, {60, 50}}}}}};
inline const Look kGirls{"girls",
                         "scene_characters5",
                         "",
                         false,
                         "sfx/charactor/c%d.mp3",
                         "brand",
                         0.54,
                         true,
                         true,
                         false,
                         1,
                         "scene_map",
                         0.5,
                         std::nullopt,
                         {{{{{41.13, 25.00}, {200, 90}, {38.87, 155.00}, {-120, 90}}},
                           {{{81.13, 25.00}, {240, 90}, {78.87, 155.00}, {-80, 90}}},
                           {{{121.13, 35.00}, {280, 100}, {118.87, 165.00}, {-40, 100}}}}}};
inline const Look kEarlier{"earlier",
                           "scene_selection",
                           "scene_selection1",
                           false,
                           "sfx/baby/b%d.mp3",
                           "brand1",
                           0.9,
                           false,
                           false,
                           true,
                           3,
                           "scene_dress_ladybro",
                           1.0,
                           1,
                           {{{{{101.75, -49.98}, {200, 50}, {98.25, 149.98}, {0, 50}}},
                             {{{141.75, 50.02}, {240, 150}, {138.25, 249.98}, {40, 150}}},
                             {{{181.75, 0.02}, {280, 100}, {178.25, 199.98}, {80, 100}}}}}};

inline const Look kLooks[] = {kPartner, kGirls, kEarlier};

class CarouselTest : public chooser_test::ChooserTest<Look> {
  protected:
    CarouselTest()
        : ChooserTest({"scene_dress_man", "scene_map", "scene_dress_ladybro"},
                      carousel::kPlateTag) {
        look_ = &kPartner;
    }

    carousel::CarouselLayer* layer() const {
        return dynamic_cast<carousel::CarouselLayer*>(root());
    }
    int front() const { return layer()->front(); }
    int angle() const { return layer()->angle(); }

    // The picture standing lowest: the one in front.
    int inFront() const {
        int best = 0;
        double lowest = 1e9;
        for (int n = 1; n <= 4; ++n) {
            const double y = bottomLeftOf(child(n)).y;
            if (y < lowest) lowest = y, best = n;
        }
        return best;
    }

    // A tap on an arrow, and the steps until its click has started a turn (the front
    // changes as a turn starts). Returns false when no turn started within a second.
    bool clickArrow(int tag) {
        const int before = front();
        tapNode(tag);
        const double until = now() + 1;
        while (front() == before && now() < until) engine::Director::instance().step();
        return front() != before;
    }
    // Steps until every turn has ended.
    void settle() { advanceBy(2 * look_->quarterSeconds + 0.1); }
};

}  // namespace carousel_test
