// Touch dispatch down the layer tree: who takes a touch, who follows it, and how a
// touch ends whatever happens to its owner.

#include <thread>

#include "LayerFixture.h"

using engine::Rect;
using engine::TouchPhase;

namespace {

// Records which layer ran its own touch steps, as "name:phase".
class Dispatch : public LayerTest {
  protected:
    // Replaces all four touch handlers of the layer. The name is read when a handler runs and not
    // here, so a layer may be named after it has been recorded.
    void record(Layer* layer) {
        layer->setTouchBeganHandler(
            [this](Layer* l, double, double) { events.push_back(l->name() + ":began"); });
        layer->setTouchMovedHandler(
            [this](Layer* l, double, double) { events.push_back(l->name() + ":moved"); });
        layer->setTouchEndedHandler(
            [this](Layer* l, double, double) { events.push_back(l->name() + ":ended"); });
        layer->setTapHandler([this](Layer* l) { events.push_back(l->name() + ":tap"); });
    }
    // Makes a listed responder whose touches are recorded. The box is in the parent's coordinates,
    // and among equal priorities the order of these calls decides who comes first.
    Layer* responder(Layer* parent, const Rect& box, int64_t priority, const std::string& name,
                     int z = 0) {
        Layer* layer = addResponder(parent, box, priority, name, z);
        record(layer);
        return layer;
    }
    std::vector<std::string> events;
};

struct Candidate {
    std::string name;
    int64_t priority;
    int z;
};

// One set of overlapping responders and the name of the one that must get the touch. Priority and
// z are separate so that a case can set them against each other.
struct ChoiceCase {
    const char* what;
    std::vector<Candidate> added;  // in the order they are added, all under the finger
    std::string taker;
};

}  // namespace

// Higher priority wins, and among equals the one added last: with a at 1 and b and c at 2, c takes
// the touch. Drawing order has no say, so a at priority 5 and z -10 beats b at 3 and z 10.
TEST_F(Dispatch, TheTouchGoesToTheFirstHitResponderByPriorityThenByLastAdded) {
    const std::vector<ChoiceCase> cases = {
        {"equal priorities: the one added last", {{"a", 1, 0}, {"b", 1, 0}}, "b"},
        {"higher priority first", {{"a", 5, 0}, {"b", 3, 0}}, "a"},
        {"higher priority added later", {{"a", 3, 0}, {"b", 5, 0}}, "b"},
        {"z order plays no part", {{"a", 5, -10}, {"b", 3, 10}}, "a"},
        {"among three, last of the highest", {{"a", 1, 0}, {"b", 2, 0}, {"c", 2, 0}}, "c"},
        {"priority zero is a responder too", {{"a", 0, 0}}, "a"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Director::instance().reset();
        events.clear();
        Layer* root = runRoot();
        for (const Candidate& k : c.added)
            responder(root, {0, 0, 100, 100}, k.priority, k.name, k.z);
        tap(50, 50);
        // The whole list is compared, so the case also fails if a layer that was not chosen runs a
        // step of its own.
        EXPECT_EQ(events, (std::vector<std::string>{c.taker + ":began", c.taker + ":ended",
                                                    c.taker + ":tap"}));
    }
}

// Taking a touch lifts the owner to the top priority, which moves it to the front of the list: c,
// b, a becomes b, c, a. The end gives back both the old priority and the old place, so b stands
// before a again although both have priority 1.
TEST_F(Dispatch, TheOwnerStandsFirstAtMaxPriorityUntilItsTouchEnds) {
    Layer* root = runRoot();
    Layer* a = responder(root, {0, 0, 100, 100}, 1, "a");
    Layer* b = responder(root, {0, 0, 100, 100}, 1, "b");
    Layer* c = responder(root, {200, 0, 100, 100}, 3, "c");
    ASSERT_EQ(namesOf(root->getTouchResponders()), (std::vector<std::string>{"c", "b", "a"}));

    touch(TouchPhase::Began, 50, 50);
    EXPECT_EQ(b->getTouchPriority(), MAX_TOUCH_PRIORITY);
    EXPECT_EQ(namesOf(root->getTouchResponders()), (std::vector<std::string>{"b", "c", "a"}));

    touch(TouchPhase::Ended, 50, 50);
    EXPECT_EQ(b->getTouchPriority(), 1);
    EXPECT_EQ(namesOf(root->getTouchResponders()), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(a->getTouchPriority(), 1);
    EXPECT_EQ(c->getTouchPriority(), 3);
}

// Hit testing matters only for the began. Once a layer owns the touch, moves and the end go to it
// even when it is hidden, switched off or no longer under the finger.
TEST_F(Dispatch, TheOwnerKeepsItsTouchWhateverHappensToItMeanwhile) {
    struct Case {
        const char* what;
        std::function<void(Layer*)> change;
    };
    const std::vector<Case> cases = {
        {"finger leaves it", [](Layer*) {}},
        {"hidden", [](Layer* l) { l->setVisible(false); }},
        {"touch switched off", [](Layer* l) { l->setTouchEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Director::instance().reset();
        events.clear();
        Layer* root = runRoot();
        // The root is recorded as well, so a move or end that slipped past the button would show
        // up as a root event.
        record(root);
        root->setName("root");
        Layer* button = responder(root, {0, 0, 100, 100}, 1, "button");
        touch(TouchPhase::Began, 50, 50);
        c.change(button);
        touch(TouchPhase::Moved, 400, 400);
        touch(TouchPhase::Ended, 400, 400);
        EXPECT_EQ(events, (std::vector<std::string>{"button:began", "button:moved", "button:ended",
                                                    "button:tap"}));
    }
}

// Each level passes the touch down to its own responders and runs its own steps only when none of
// them takes it. The point (120, 120) lies in the button, (10, 10) only in the panel, and (500,
// 500) in neither, which leaves it to the root.
TEST_F(Dispatch, LevelsNestAndOnlyTheDeepestHitLayerRunsItsSteps) {
    Layer* root = runRoot();
    root->setName("root");
    record(root);
    Layer* panel = responder(root, {0, 0, 300, 300}, 1, "panel");
    // The button's box is in the panel's own coordinates.
    responder(panel, {100, 100, 50, 50}, 1, "button");

    tap(120, 120);
    tap(10, 10);
    tap(500, 500);
    EXPECT_EQ(events, (std::vector<std::string>{"button:began", "button:ended", "button:tap",
                                                "panel:began", "panel:ended", "panel:tap",
                                                "root:began", "root:ended", "root:tap"}));
}

TEST_F(Dispatch, ASecondFingerIsRefusedAndTheFirstTouchGoesOn) {
    Layer* root = runRoot();
    Layer* button = responder(root, {0, 0, 100, 100}, 1, "button");
    responder(root, {200, 0, 100, 100}, 1, "other");

    EXPECT_TRUE(root->onTouch(TouchPhase::Began, 50, 50));
    // The second finger is right over another responder, so the refusal comes from the running
    // touch and not from a miss.
    EXPECT_FALSE(root->onTouch(TouchPhase::Began, 250, 50));
    EXPECT_EQ(button->getTouchPriority(), MAX_TOUCH_PRIORITY);
    root->onTouch(TouchPhase::Ended, 50, 50);
    EXPECT_EQ(events, (std::vector<std::string>{"button:began", "button:ended", "button:tap"}));
}

// An end without a began before it is harmless: no handler runs, and the root does not count as
// touched afterwards.
TEST_F(Dispatch, AStrayEndIsAnsweredTrueAndChangesNothing) {
    Layer* root = runRoot();
    responder(root, {0, 0, 100, 100}, 1, "button");
    for (TouchPhase phase : {TouchPhase::Ended, TouchPhase::Cancelled}) {
        EXPECT_TRUE(root->onTouch(phase, 50, 50));
    }
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(root->touchHasBegan());
}

// When the deepest layer refuses, the layers above it undo their part too. The priorities must be
// back at 4 and 2, since one left at the maximum would put that layer first for later touches.
TEST_F(Dispatch, ARefusedBeganLeavesTheWholeChainIdle) {
    Layer* root = runRoot();
    Layer* panel = responder(root, {0, 0, 300, 300}, 4, "panel");
    Layer* button = responder(panel, {0, 0, 100, 100}, 2, "button");
    bool refuse = true;
    // This handler returns a bool, and false refuses the touch. The flag is captured by reference,
    // so the test can change the answer later.
    button->setTouchBeganHandler([&](Layer*, double, double) { return !refuse; });

    EXPECT_FALSE(root->onTouch(TouchPhase::Began, 50, 50));
    for (Layer* layer : {root, panel, button}) {
        EXPECT_FALSE(layer->touchHasBegan());
        EXPECT_FALSE(layer->isTouched());
    }
    EXPECT_EQ(panel->getTouchPriority(), 4);
    EXPECT_EQ(button->getTouchPriority(), 2);

    refuse = false;
    // The same touch is now accepted, which shows that the refusal left nothing behind that blocks
    // a new one.
    EXPECT_TRUE(root->onTouch(TouchPhase::Began, 50, 50));
    EXPECT_TRUE(button->touchHasBegan());
}

// A began handler may return nothing, and that counts as taking the touch. The move that arrives
// afterwards proves that the touch is being followed.
TEST_F(Dispatch, ABeganHandlerThatAnswersNothingTakesTheTouch) {
    Layer* root = runRoot();
    Layer* button = addResponder(root, {0, 0, 100, 100}, 1, "button");
    button->setTouchBeganHandler([](Layer*, double, double) {});
    int moves = 0;
    button->setTouchMovedHandler([&](Layer*, double, double) { ++moves; });
    touch(TouchPhase::Began, 50, 50);
    touch(TouchPhase::Moved, 60, 60);
    EXPECT_EQ(moves, 1) << "the engine follows the touch";
    EXPECT_TRUE(button->touchHasBegan());
}

// A cancelled touch ends like a lifted one, tap included, so code in a tap handler must expect to
// run after a cancel.
TEST_F(Dispatch, ACancelledTouchRunsTheEndedHandlerAndTheTap) {
    Layer* root = runRoot();
    Layer* button = responder(root, {0, 0, 100, 100}, 1, "button");
    touch(TouchPhase::Began, 50, 50);
    touch(TouchPhase::Cancelled, 50, 50);
    EXPECT_EQ(events, (std::vector<std::string>{"button:began", "button:ended", "button:tap"}));
    EXPECT_EQ(button->getTouchPriority(), 1);
    EXPECT_FALSE(root->touchHasBegan());
}

TEST_F(Dispatch, SwitchingTheRootsInputOffUnderAFingerCancelsTheTouch) {
    Layer* root = runRoot();
    Layer* button = responder(root, {0, 0, 100, 100}, 1, "button");
    touch(TouchPhase::Began, 50, 50);
    // Switching dispatching off ends the running touch within this call, so the button gets its
    // end and its old priority back without waiting for the finger.
    root->enableTouchDispatching(false);
    EXPECT_EQ(events, (std::vector<std::string>{"button:began", "button:ended", "button:tap"}));
    EXPECT_EQ(button->getTouchPriority(), 1);
    EXPECT_FALSE(root->touchHasBegan());
    // The real lift arrives later and must not run the end handlers a second time, so the count
    // stays at three.
    touch(TouchPhase::Ended, 50, 50);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Dispatch, OnAndroidInTheBackgroundEveryEventIsDroppedAndNothingChanges) {
    engine::Platform::instance().setProfile({engine::OsKind::Android});
    Layer* root = runRoot();
    Layer* button = responder(root, {0, 0, 100, 100}, 1, "button");
    inBackground = true;
    for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended})
        EXPECT_FALSE(root->onTouch(phase, 50, 50));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(root->touchHasBegan());
    EXPECT_EQ(button->getTouchPriority(), 1);
    EXPECT_EQ(log.back(), "++++++ discard touch events when application is in background ++++++");

    // A dropped event must not use up the intercept flag either, so the flag is still set after
    // this began.
    Layer::setGlobalTouchIntercepted(true);
    root->onTouch(TouchPhase::Began, 50, 50);
    EXPECT_TRUE(Layer::isGlobalTouchIntercepted());
}

// The background check depends on the platform: with the same background state, a began is
// accepted here and refused on Android.
TEST_F(Dispatch, InTheBackgroundOnIosTouchesStillCount) {
    engine::Platform::instance().setProfile({engine::OsKind::Ios});
    Layer* root = runRoot();
    responder(root, {0, 0, 100, 100}, 1, "button");
    inBackground = true;
    EXPECT_TRUE(root->onTouch(TouchPhase::Began, 50, 50));
}

// The flag covers a touch whose end never arrived. The next began closes the old touch at the new
// point, (70, 80), clears the flag and is itself refused; the began after that is handled
// normally.
TEST_F(Dispatch, TheInterceptFlagEndsARunningTouchAtTheNextBegan) {
    Layer* root = runRoot();
    Layer* button = responder(root, {0, 0, 100, 100}, 1, "button");
    std::vector<engine::Vec2> endedAt;
    button->setTouchEndedHandler([&](Layer*, double x, double y) { endedAt.push_back({x, y}); });
    touch(TouchPhase::Began, 50, 50);
    // The end of that touch is lost; the ad callback sets the flag from its own thread.
    std::thread adCallback([] { Layer::setGlobalTouchIntercepted(true); });
    // Joining makes sure that the other thread has set the flag before the next began reads it.
    adCallback.join();

    EXPECT_FALSE(root->onTouch(TouchPhase::Began, 70, 80));
    ASSERT_EQ(endedAt.size(), 1u);
    EXPECT_EQ(endedAt[0], engine::Vec2(70, 80));
    EXPECT_EQ(button->getTouchPriority(), 1);
    EXPECT_FALSE(root->touchHasBegan());
    EXPECT_FALSE(Layer::isGlobalTouchIntercepted());

    EXPECT_TRUE(root->onTouch(TouchPhase::Began, 50, 50));
    root->onTouch(TouchPhase::Ended, 50, 50);
    EXPECT_EQ(endedAt.size(), 2u);
}

// With no touch to close, the began that finds the flag clears it and is still accepted, unlike
// the one that had to end an older touch.
TEST_F(Dispatch, TheInterceptFlagWithoutARunningTouchIsJustCleared) {
    Layer* root = runRoot();
    responder(root, {0, 0, 100, 100}, 1, "button");
    Layer::setGlobalTouchIntercepted(true);
    EXPECT_TRUE(root->onTouch(TouchPhase::Began, 50, 50));
    EXPECT_FALSE(Layer::isGlobalTouchIntercepted());
    root->onTouch(TouchPhase::Ended, 50, 50);
    EXPECT_EQ(events, (std::vector<std::string>{"button:began", "button:ended", "button:tap"}));
}

TEST_F(Dispatch, ADestroyedResponderDropsOutAndTheOthersKeepTheirOrder) {
    Layer* root = runRoot();
    root->setName("root");
    record(root);
    responder(root, {0, 0, 100, 100}, 1, "a");
    Layer* b = responder(root, {200, 0, 100, 100}, 2, "b");
    responder(root, {0, 0, 100, 100}, 3, "c");
    b->removeFromParent();
    // The removed layer has to be really gone before the list is read, so pending releases are run
    // first.
    drain();
    EXPECT_EQ(namesOf(root->getTouchResponders()), (std::vector<std::string>{"c", "a"}));
    // The point lies where b used to be and outside a and c, so the touch now falls to the root.
    tap(250, 50);
    EXPECT_EQ(events, (std::vector<std::string>{"root:began", "root:ended", "root:tap"}));
}

// A responder that does not swallow still gets the whole touch, but the root's own step runs too.
// At each phase the responder comes first, and its tap comes before the root's ended handler.
TEST_F(Dispatch, AResponderThatDoesNotSwallowLetsTheWalkGoOnToTheLayersOwnStep) {
    Layer* root = runRoot();
    root->setName("root");
    record(root);
    Layer* see = responder(root, {0, 0, 100, 100}, 2, "see");
    see->setSwallowTouch(false);
    tap(50, 50);
    EXPECT_EQ(events, (std::vector<std::string>{"see:began", "root:began", "see:ended", "see:tap",
                                                "root:ended", "root:tap"}));
    // Sharing the touch does not change the clean-up: the responder's priority returns to 2.
    EXPECT_EQ(see->getTouchPriority(), 2);
}

// Blocks are counted, not switched: each one has to end before touches pass again. Taps made
// meanwhile leave no half-begun touch behind.
TEST_F(Dispatch, ABlockedLayerTakesNoTouchUntilItsLastBlockEnds) {
    Layer* root = runRoot();
    responder(root, {0, 0, 100, 100}, 1, "button");
    TouchBlock first = root->blockTouches();
    TouchBlock second = root->blockTouches();
    EXPECT_FALSE(root->onTouch(TouchPhase::Began, 50, 50)) << "a began is refused";
    tap(50, 50);
    first.end();
    tap(50, 50);
    EXPECT_TRUE(events.empty()) << "the second block still holds";
    EXPECT_FALSE(root->touchHasBegan());
    second.end();
    tap(50, 50);
    EXPECT_EQ(events, (std::vector<std::string>{"button:began", "button:ended", "button:tap"}));
}

TEST_F(Dispatch, ABlockForSecondsEndsByItselfAndOneOutlivingItsLayerEndsQuietly) {
    Layer* root = runRoot();
    responder(root, {0, 0, 100, 100}, 1, "button");
    root->blockTouchesFor(0.5);
    // At 60 frames a second, 20 steps are about 0.33 s, still inside the 0.5 s block; 20 more make
    // about 0.67 s, which is past it.
    steps(20);
    tap(50, 50);
    EXPECT_TRUE(events.empty()) << "a third of a second in";
    steps(20);
    tap(50, 50);
    EXPECT_EQ(events, (std::vector<std::string>{"button:began", "button:ended", "button:tap"}));

    TouchBlock left;
    {
        // This reference is the layer's only owner, so leaving the braces lets the layer go while
        // the block taken from it lives on.
        engine::RefPtr<Layer> gone(Layer::create());
        left = gone->blockTouches();
        EXPECT_TRUE(gone->touchesBlocked());
    }
    drain();
    left.end();  // its layer is freed: nothing to give back, nothing touched
}

// When the owner is gone, the rest of its touch is not handed to the root or to any other layer.
// The root still has to close its own side of that touch, or the next tap would be refused as a
// second finger.
TEST_F(Dispatch, WhenTheOwnerIsDestroyedDuringItsTouchTheRestOfTheTouchGoesNowhere) {
    Layer* root = runRoot();
    root->setName("root");
    record(root);
    Layer* popupButton = responder(root, {0, 0, 100, 100}, 1, "button");
    touch(TouchPhase::Began, 50, 50);
    popupButton->removeFromParent();
    // This frees the button between the began and the move, so its pointer must not be used from
    // here on.
    drain();
    touch(TouchPhase::Moved, 60, 60);
    touch(TouchPhase::Ended, 60, 60);
    EXPECT_EQ(events, (std::vector<std::string>{"button:began"}));
    EXPECT_FALSE(root->touchHasBegan());
    tap(300, 300);
    EXPECT_EQ(events,
              (std::vector<std::string>{"button:began", "root:began", "root:ended", "root:tap"}));
}
