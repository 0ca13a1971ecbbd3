// The character windows' moves on the simulated clock: the doors' swings about
// either pivot and back, the name plate's wobble angles, its pulse, and the entry
// drop's landing and rest.

#include <functional>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/Action.h"
#include "engine/Node.h"
#include "scenes/choosers/window/WindowAnimations.h"

using namespace engine;
using namespace characters;

namespace {

class WindowMoves : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = Node::create();
        node->setPosition(200, 300);
        runNewScene()->addChild(node);
    }
    // Runs the action and steps until `seconds` have passed from its start.
    void runFor(Action* action, double seconds) {
        node->runAction(action);
        steps(static_cast<int>(seconds * 60 + 0.5));
    }
    // Steps through (seconds from now, expected value) pairs, reading the node each time.
    void expectAlong(const std::vector<std::pair<double, double>>& timeline,
                     const std::function<double()>& read) {
        double elapsed = 0;
        for (auto [at, expected] : timeline) {
            steps(static_cast<int>((at - elapsed) * 60 + 0.5));
            elapsed = at;
            EXPECT_NEAR(read(), expected, 1e-6) << "at " << at << " s";
        }
    }
    Node* node = nullptr;
};

struct Swing {
    const char* name;
    std::function<Action*()> open, close;
    double openDx;  // how far the door slides while it opens
};

const std::vector<Swing> kSwings = {
    {"centre pivot, right door", OpendoorR, ClosedoorR, 80},
    {"centre pivot, left door", OpendoorL, ClosedoorL, -80},
    {"corner pivot, right door", Opendoor2R, Closedoor2R, 165},
    {"corner pivot, left door", Opendoor2L, Closedoor2L, 10},
};

}  // namespace

TEST_F(WindowMoves, DoorsOpenMirroredAtHalfWidthAndCloseBackToTheirPlace) {
    for (const Swing& swing : kSwings) {
        SCOPED_TRACE(swing.name);
        node->setScale(1.0);
        node->setPosition(200, 300);

        runFor(swing.open(), kDoorSeconds);
        EXPECT_NEAR(node->getScaleX(), -0.5, 1e-9);
        EXPECT_NEAR(node->getScaleY(), 1.0, 1e-9);
        EXPECT_NEAR(node->getPositionX(), 200 + swing.openDx, 1e-9);
        EXPECT_NEAR(node->getPositionY(), 300, 1e-9);

        runFor(swing.close(), kDoorSeconds);
        EXPECT_NEAR(node->getScaleX(), 1.0, 1e-9);
        EXPECT_NEAR(node->getScaleY(), 1.0, 1e-9);
        EXPECT_NEAR(node->getPositionX(), 200, 1e-9);
    }
}

TEST_F(WindowMoves, OpeningNarrowsThePictureThroughNothingHalfWay) {
    node->setScale(1.0);
    runFor(OpendoorR(), kDoorSeconds * 2 / 3);
    EXPECT_NEAR(node->getScaleX(), 0.0, 1e-9) << "1 -> -0.5 passes 0 at two thirds";
}

TEST_F(WindowMoves, PlateWobbleGoesLeftRightLeftAndBackEveryCycle) {
    node->runAction(RotateBrand());
    // A 0.5 s rest, then 0.1 s per turn; 0.9 s a cycle.
    expectAlong(
        {{0.5, 0}, {0.6, -10}, {0.7, 10}, {0.8, -10}, {0.9, 0}, {1.4, 0}, {1.5, -10}, {1.8, 0}},
        [this] { return node->getRotation(); });
}

TEST_F(WindowMoves, PlatePulseGoesToOnePointTwoThenOnePointThree) {
    node->setScale(0.6);
    JumpBrand(node);
    expectAlong({{0.25, 0.9}, {0.5, 1.2}, {1.0, 1.3}, {1.5, 1.2}, {2.0, 1.2}, {2.5, 1.3}},
                [this] { return node->getScale(); });
}

TEST_F(WindowMoves, EntryDropLandsAtTwoSecondsAndRestsAfterItsHops) {
    for (double hops : {2.0, 3.5}) {
        SCOPED_TRACE(hops);
        node->setPosition(100, 1000);
        node->runAction(entryDrop(hops));
        steps(120);
        EXPECT_NEAR(node->getPositionY(), 50, 1e-6) << "landed";
        steps(static_cast<int>(hops * 60 / 4 + 0.5));
        EXPECT_GT(node->getPositionY(), 50 + 20) << "in the air during the first hop";
        steps(static_cast<int>(hops * 60 * 3 / 4 + 0.5));
        EXPECT_NEAR(node->getPositionY(), 50, 1e-6) << "at rest";
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_NEAR(node->getPositionX(), 100, 1e-9);
    }
}
