#pragma once
// The window board running in a fresh game started as one device, with the loading
// scene and the map recorded, so the choice step's hand-over can be read without the
// map running. The clock counts from the board's entry.

#include <gtest/gtest.h>

#include <string>

#include "../common/GameFixture.h"
#include "../common/SceneRecorders.h"
#include "core/Database.h"
#include "layers/SpriteLayer.h"
#include "scenes/choosers/window/Characters13.h"
#include "scenes/choosers/window/Characters13Table.h"

namespace window_board_test {

using home_test::Device;
using home_test::kAndroid;
using home_test::kIpad;
using home_test::kIphone4;
using home_test::kIphone5;

namespace tags = characters13::tags;

struct Records {
    std::vector<recording::LoadingCall> loadings;
    std::vector<recording::MadeScene> made;
};
Records& records();

inline constexpr const char* kRecordVariant = "window-board-test:record";
inline constexpr double kEps = 1e-6;

class WindowBoardTest : public home_test::GameTest {
  protected:
    // Starts the game as the device and runs the board; t0 is its entry.
    void enter(const Device& device = kIphone5);
    void TearDown() override;

    void at(double seconds) { advanceTo(t0 + seconds); }
    characters13::WindowBoardLayer* board() const {
        return dynamic_cast<characters13::WindowBoardLayer*>(root());
    }
    SpriteLayer* sprite(int tag) const { return dynamic_cast<SpriteLayer*>(child(tag)); }
    // The path of the picture a piece shows.
    std::string picture(int tag) const {
        SpriteLayer* holder = sprite(tag);
        return holder && holder->getSprite() ? holder->getSprite()->picturePath() : "";
    }
    void tapPlate(int k) { tapNode(tags::kPlate + k); }

    static engine::Vec2 record(const char* group, int index) {
        const data::ImageRecord r = data::recordOf(database::images["selection"][group][index]);
        return {r.x, r.y};
    }
    // Where a door of window k has its bottom-left corner at rest.
    static engine::Vec2 restingCorner(int k, bool right) {
        return record("window", right ? 6 : 7) + characters13::boardWindow(k).offset -
               engine::Vec2(0, characters13::kDrop);
    }

    double t0 = 0;
};

}  // namespace window_board_test
