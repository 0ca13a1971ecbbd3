#pragma once
// A tray chooser running in a fresh game started as one device. The loading scene and
// the scenes a choice leads to (map, spa, home) are recorders selected in the module
// registry, so a test reads what the chooser hands on without those scenes running.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../common/GameFixture.h"
#include "../common/SceneRecorders.h"
#include "core/SceneModule.h"
#include "layers/SpriteLayer.h"
#include "shell/SceneLoading.h"

namespace tray_test {

using home_test::Device;
using home_test::kAndroid;
using home_test::kIpad;
using home_test::kIphone4;
using home_test::kIphone5;

using recording::LoadingCall;
using recording::MadeScene;
struct Records {
    std::vector<LoadingCall> loadings;
    std::vector<MadeScene> made;
};
Records& records();

inline constexpr const char* kRecordVariant = "tray-test:record";

// Tags of the scene's nodes.
inline constexpr int kPlateTag = 21;
inline constexpr int kHomeTag = 101;

class TrayTest : public home_test::GameTest {
  protected:
    // Starts the game with the recorders and the chooser's variant selected, then runs
    // a first scene of the chooser, entered.
    void startTray(const Device& device, const std::string& module,
                   const std::string& variant = "");
    void TearDown() override;
    // Another visit: a new scene of the chooser replaces the running one.
    void visitAgain();
    // Leaves the chooser for an empty scene.
    void leave();

    // The tray layer (the root's child holding the items) and item i (from 1).
    SpriteLayer* trayLayer() const;
    SpriteLayer* item(int i) const;
    // What item i shows at rest: its centre in the tray layer, scale, z and picture.
    struct ItemAt {
        double x, y, scale;
        int z;
        std::string picture;
    };
    void expectItem(int i, const ItemAt& expected) const;
    // The path of the picture an item (or another sprite layer) shows.
    static std::string pictureOf(const SpriteLayer* layer);
    engine::Vec2 canvasCentre() const;

    void move(const engine::Vec2& at);
    // A touch that goes down at `from` and moves in `moves` equal steps to `to`, one
    // event a step, then is released there.
    void drag(const engine::Vec2& from, const engine::Vec2& to, int moves = 10);
    // A drag that brings the next girl to the left (dx < 0) or right to the front,
    // with the snap finished.
    void dragOnePlace(double dx);

    std::vector<std::string> audioSince(size_t mark) const;
    size_t audioMark() const;
    int countLogged(const std::string& line) const;

    std::string module_;
    // When the latest visit entered, and the audio calls before it.
    double enteredAt_ = 0;
    size_t enterAudio_ = 0;
};

}  // namespace tray_test
