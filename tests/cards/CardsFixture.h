#pragma once
// A card chooser (or the test scene) running in a fresh game started as one device.
// The loading scene and the scenes a choice leads to (map, spa, the three stations,
// home) are recorders selected in the module registry, so a test reads what the
// chooser hands on, and with which arguments, without those scenes running.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/GameFixture.h"
#include "../common/SceneRecorders.h"
#include "layers/Layer.h"

namespace cards_test {

using home_test::Device;
using home_test::kAndroid;
using home_test::kIpad;
using home_test::kIphone4;
using home_test::kIphone5;
using home_test::Triple;

struct Records {
    std::vector<recording::LoadingCall> loadings;
    std::vector<recording::MadeScene> made;
};
Records& records();

inline constexpr int kHomeTag = 101, kMoreTag = 102;

class CardsTest : public home_test::GameTest {
  protected:
    // Starts the game with the recorders (and a variant of `module`, when given) and
    // runs a first scene of the module, entered.
    void startChooser(const Device& device, const std::string& module,
                      const std::string& variant = "");
    void TearDown() override;

    // The station overlay over the root, or null.
    Layer* overlay() const;
    engine::Node* overlayButton(int tag) const;
    // The scene the recorded loading scene at `index` goes on to, made now.
    const recording::MadeScene* goOn(size_t index = 0);

    std::vector<std::string> audioSince(size_t mark) const;
    size_t audioMark() const;

    std::string module_;
};

}  // namespace cards_test
