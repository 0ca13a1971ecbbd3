#pragma once
// The whole game started afresh as one device with the bouncing-model partner chooser
// running. The loading scene and the two wardrobes are replaced by recorders, so a test
// reads what a choice hands on and when.

#include <ostream>
#include <string>
#include <vector>

#include "../common/ChooserFixture.h"
#include "engine/Node.h"
#include "layers/Layer.h"

namespace bouncing_test {

using home_test::Device;
using home_test::Triple;

using chooser_test::recorders;

inline int tapAreaTag(int n) {
    return 3300 + n;
}
inline int modelTag(int n) {
    return 1000 + n;
}
inline constexpr int kSparkleTag = 5000;
inline constexpr int kBackgroundTag = 3200;

// The chooser's one look.
struct Look {
    const char* module;
    bool partner;
    const char* voice;
};
inline const Look kBouncing{"scene_characters7", true, "sfx/baby/b%d.mp3"};

class BouncingChooserTest : public chooser_test::ChooserTest<Look> {
  protected:
    BouncingChooserTest() : ChooserTest({"scene_dress_woman", "scene_dress_man"}, 0) {}

    // Starts the game as the device with the recorders in place and enters the
    // chooser; the clock then counts from its entry.
    void enter(const Device& device = home_test::kIphone5) {
        ChooserTest::enter(kBouncing, device);
    }
    Layer* layer(int tag) const { return dynamic_cast<Layer*>(child(tag)); }
};

}  // namespace bouncing_test
