// ButtonLayer: press and release, the bounce, the pause after a click, states, sounds.

#include <algorithm>

#include "LayerFixture.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {

// Drives a ButtonLayer with simulated touches and frame steps, then checks what its callbacks did,
// in which order and when. SetUp registers the picture sizes before a test makes its button. The
// helper then hooks the click and touch callbacks so that they append to one list, which the dim
// recorder shares; comparing that list proves the order between callbacks. Time moves on with the
// stepped frames, so a click that waits for the bounce shows up only after enough steps.
class Button : public LayerTest {
  protected:
    void SetUp() override {
        LayerTest::SetUp();
        pictures["normal.png"] = {100, 50};
        pictures["selected.png"] = {100, 50};
        pictures["large.png"] = {200, 120};
        // This stands in for the real dimming: it writes down the request and leaves the node
        // unchanged, so tests can place a dim or undim among the other events.
        layerServices().setColorDim = [this](engine::Node*, bool on) {
            events.push_back(on ? "dim" : "undim");
        };
    }
    // A listed button centred at (100, 100) of the root, recording what it runs.
    ButtonLayer* button(Layer* root) {
        ButtonLayer* b = ButtonLayer::create("normal.png", "selected.png");
        b->setPosition(100, 100);
        root->addChild(b);
        // The button must also be listed as a responder, besides being a child; a test that takes
        // it off the root has to do both again.
        root->addToTouchResponders(b);
        b->clickHandler = [this](ButtonLayer*) {
            events.push_back("click");
            clickTimes.push_back(now());
        };
        b->setTouchBeganHandler([this](Layer*, double, double) { events.push_back("began"); });
        b->setTouchEndedHandler([this](Layer*, double, double) { events.push_back("ended"); });
        b->setTapHandler([this](Layer*) { events.push_back("tap"); });
        return b;
    }
    // Lists the recorded audio calls that start with "playEffect", in call order. Searching
    // backwards from position 0 can match only at the start, so other audio calls are left out.
    std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> played;
        for (const std::string& call : engine::AudioEngine::instance().calls())
            if (call.rfind("playEffect", 0) == 0) played.push_back(call);
        return played;
    }
    std::vector<std::string> events;
    std::vector<double> clickTimes;
};

}  // namespace

// The bounce is relative to the scale found at the press: 0.8 rises to 0.8 x 1.2 = 0.96 and
// returns to 0.8. The click waits for its end, about 0.2 s or 12 frames in, so the 30 frames
// stepped here leave ample room.
TEST_F(Button, APressBouncesFromTheScaleAtThePressAndClicksAtTheEnd) {
    Layer* root = runRoot();
    ButtonLayer* b = button(root);
    b->setScale(0.8);
    touch(TouchPhase::Began, 100, 100);
    touch(TouchPhase::Ended, 300, 300);  // lifted elsewhere, before the bounce ends
    double peak = 0;
    for (int i = 0; i < 30; ++i) {
        steps(1);
        // The peak is sampled after every single frame, because it lies inside the bounce and
        // would be missed by stepping all 30 at once.
        peak = std::max(peak, b->getScale());
    }
    EXPECT_NEAR(peak, 0.96, 1e-6);
    EXPECT_NEAR(b->getScale(), 0.8, 1e-9);
    ASSERT_EQ(clickTimes.size(), 1u);
    EXPECT_NEAR(clickTimes[0], 0.2, 1.0 / 60 + 1e-6);
    EXPECT_FALSE(b->_touchAnimating);
}

TEST_F(Button, ASecondPressDuringTheBounceClicksAtOnceAndStartsNoSecondBounce) {
    Layer* root = runRoot();
    ButtonLayer* b = button(root);
    tap(100, 100);
    // Three frames are about 0.05 s, well inside the 0.2 s bounce, so the first click is still
    // pending when the second tap arrives.
    steps(3);
    tap(100, 100);
    EXPECT_EQ(clickTimes.size(), 1u) << "at once";
    steps(30);
    EXPECT_EQ(clickTimes.size(), 2u) << "the first bounce still clicks";
    // A second bounce started halfway would have taken an enlarged scale as its base and come to
    // rest above 1.0.
    EXPECT_NEAR(b->getScale(), 1.0, 1e-9);
}

TEST_F(Button, WithoutTheBounceTheClickComesFirstAtThePress) {
    Layer* root = runRoot();
    ButtonLayer* b = button(root);
    b->enableOnTouchAnimation = false;
    touch(TouchPhase::Began, 100, 100);
    // With the bounce off, the click runs within the began call itself, ahead of the dimming and
    // of the began handler.
    EXPECT_EQ(events, (std::vector<std::string>{"click", "dim", "began"}));
    touch(TouchPhase::Ended, 100, 100);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "dim", "began", "undim", "ended", "tap"}));
}

// With the click moved to the release, the bounce no longer triggers it: 30 frames pass without a
// click. The release then clicks even far off the button and even when the touch is cancelled,
// after the undim but before the ended and tap handlers.
TEST_F(Button, ClickOnReleaseComesOnceBeforeTheEndedHandlers) {
    for (TouchPhase end : {TouchPhase::Ended, TouchPhase::Cancelled}) {
        SCOPED_TRACE(engine::touchPhaseName(end));
        // Both rounds share one fixture, so the director and the event list are emptied before the
        // next root is built.
        engine::Director::instance().reset();
        events.clear();
        Layer* root = runRoot();
        ButtonLayer* b = button(root);
        b->doClickHandlerOnTouchEnded = true;
        touch(TouchPhase::Began, 100, 100);
        steps(30);
        EXPECT_EQ(events, (std::vector<std::string>{"dim", "began"}));
        touch(end, 400, 400);
        EXPECT_EQ(events,
                  (std::vector<std::string>{"dim", "began", "undim", "click", "ended", "tap"}));
    }
}

// The taps fall at 0 s, 1 s and about 2.17 s (130 frames) against a pause of 2 s. The second one
// reaches the layer below, and the third reaches the button again.
TEST_F(Button, AfterAClickTheTouchFallsThroughForMinClickInterval) {
    Layer* root = runRoot();
    root->setName("root");
    std::vector<std::string> takers;
    root->setTouchBeganHandler([&](Layer* l, double, double) { takers.push_back(l->name()); });
    Layer* below = addResponder(root, {0, 0, 300, 300}, 1, "below");
    // The layer below borrows the root's recorder, so whichever of the two takes a touch adds its
    // own name.
    below->setTouchBeganHandler(root->touchHandlers().began);
    ButtonLayer* b = button(root);
    // Priority 5 puts the button ahead of the layer below at 1, so "below" can appear only when
    // the button lets the touch through.
    b->setTouchPriority(5);
    b->minClickInterval = 2;
    b->setTouchBeganHandler([&](Layer*, double, double) { takers.push_back("button"); });

    tap(100, 100);
    steps(60);
    tap(100, 100);
    // The third tap still lands on the button, so the end of the pause switches touch on whatever
    // its state was by then.
    b->setTouchEnabled(false);  // some other code switches it off meanwhile
    steps(70);
    tap(100, 100);
    EXPECT_EQ(takers, (std::vector<std::string>{"button", "below", "button"}));
}

// The button's own sound wins over the default, which is used only when no own sound is set. An
// unset optional and a set one are different cases here, so a plain string could not replace the
// optional.
TEST_F(Button, PressSounds) {
    struct Case {
        const char* what;
        std::optional<std::string> touchSound, defaultTouchSound;
        std::vector<std::string> played;
    };
    const std::vector<Case> cases = {
        {"own sound", "sfx/own.mp3", "sfx/default.mp3", {"playEffect sfx/own.mp3"}},
        {"default sound", std::nullopt, "sfx/default.mp3", {"playEffect sfx/default.mp3"}},
        {"neither", std::nullopt, std::nullopt, {}},
        {"an empty default silences", std::nullopt, "", {}},
        {"an empty own sound silences the default", "", "sfx/default.mp3", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Director::instance().reset();
        // The audio engine is one shared instance that remembers its calls, so without this reset
        // a case would also see the effects of the cases before it.
        engine::AudioEngine::instance().reset();
        Layer* root = runRoot();
        ButtonLayer* b = button(root);
        b->touchSound = c.touchSound;
        b->defaultTouchSound = c.defaultTouchSound;
        tap(100, 100);
        EXPECT_EQ(effectsPlayed(), c.played);
    }
}

TEST_F(Button, TheClassDefaultSoundIsTheOneInForceWhenTheButtonWasMade) {
    ButtonLayer::classSettings().defaultTouchSound = "sfx/common/menu-item-click.mp3";
    Layer* root = runRoot();
    button(root);
    // Clearing the class setting before the tap proves that the button plays the value it took
    // when it was created.
    ButtonLayer::classSettings().defaultTouchSound.reset();
    tap(100, 100);
    EXPECT_EQ(effectsPlayed(),
              (std::vector<std::string>{"playEffect sfx/common/menu-item-click.mp3"}));
}

// Auto state follows the touch: the press shows "selected" and hides "normal", and the release
// swaps them back.
TEST_F(Button, DimmingAndAutoState) {
    Layer* root = runRoot();
    ButtonLayer* b = button(root);
    b->enableAutoState = true;
    touch(TouchPhase::Began, 100, 100);
    EXPECT_EQ(b->getState(), "selected");
    EXPECT_FALSE(b->getStateSprite("normal")->isVisible());
    touch(TouchPhase::Ended, 100, 100);
    EXPECT_EQ(b->getState(), "normal");
    EXPECT_TRUE(b->getStateSprite("normal")->isVisible());
    EXPECT_FALSE(b->getStateSprite("selected")->isVisible());

    b->dimOnPress = false;
    // The first press has already recorded a "dim", so the list is emptied before counting those
    // of the undimmed tap.
    events.clear();
    tap(100, 100);
    EXPECT_EQ(std::count(events.begin(), events.end(), "dim"), 0);
}

TEST_F(Button, AButtonWithoutPicturesBecomesANormalButton) {
    ButtonLayer* b = ButtonLayer::create();
    EXPECT_FALSE(b->hasState("normal"));
    EXPECT_EQ(b->getSprite(), nullptr);
    b->setStateSprite("normal.png", "normal");
    // Setting the picture only stores it; this call is what gives the button the picture's size.
    b->setState("normal");
    EXPECT_EQ(b->getContentSize(), engine::Size(100, 50));
    EXPECT_EQ(b->getStateSprite("normal"), b->getSprite());
    EXPECT_TRUE(b->getSprite()->isVisible());
}

// Asking for a state that has no picture is ignored as a whole: the state name, the visible sprite
// and the size all stay as they were.
TEST_F(Button, AStateWithoutAPictureChangesNothing) {
    ButtonLayer* b = ButtonLayer::create("normal.png");
    b->setState("disabled");
    EXPECT_EQ(b->getState(), "normal");
    EXPECT_TRUE(b->getSprite()->isVisible());
    EXPECT_EQ(b->getContentSize(), engine::Size(100, 50));
}

TEST_F(Button, ALargerStatePictureGrowsTheTouchAreaAboutTheSameCentre) {
    Layer* root = runRoot();
    ButtonLayer* b = button(root);
    b->setStateSprite("large.png", "pickup");
    EXPECT_FALSE(b->getStateSprite("pickup")->isVisible()) << "hidden until shown";
    // The 100 x 50 button centred at (100, 100) reaches from x = 50 to 150, so 180 misses. At 200
    // x 120 it reaches from 0 to 200, and the same point hits.
    EXPECT_FALSE(b->touchHit(180, 100));
    b->setState("pickup");
    EXPECT_EQ(b->getContentSize(), engine::Size(200, 120));
    EXPECT_EQ(b->getPosition(), Vec2(100, 100));
    EXPECT_TRUE(b->touchHit(180, 100));
    // Sprites are placed in the button's own coordinates, so the centre is half of the new size,
    // 200 x 120, and not the button's position.
    EXPECT_EQ(b->getStateSprite("pickup")->getPosition(), Vec2(100, 60));
    EXPECT_FALSE(b->getSprite()->isVisible());
    EXPECT_FALSE(b->getStateSprite("selected")->isVisible());
}

// A new picture takes over the z order and visibility of the one it replaces, so swapping pictures
// never changes which state is on show.
TEST_F(Button, ReplacingAStatePictureKeepsItsZOrderAndVisibility) {
    ButtonLayer* b = ButtonLayer::create("normal.png", "selected.png");
    b->getStateSprite("selected")->setLocalZOrder(3);
    b->setState("selected");
    b->setStateSprite("large.png", "selected");
    engine::Node* selected = b->getStateSprite("selected");
    EXPECT_EQ(selected->getContentSize(), engine::Size(200, 120));
    EXPECT_EQ(selected->getLocalZOrder(), 3);
    EXPECT_TRUE(selected->isVisible());
    EXPECT_EQ(b->getChildrenCount(), 2u) << "the old picture is gone";

    b->setStateSprite("large.png", "normal");
    EXPECT_FALSE(b->getSprite()->isVisible()) << "normal was hidden and stays hidden";
    EXPECT_EQ(b->getContentSize(), engine::Size(100, 50)) << "only setState changes the size";
}

TEST_F(Button, AReplacedBounceTakesOverTheClick) {
    Layer* root = runRoot();
    ButtonLayer* b = button(root);
    int bounces = 0;
    // The click is part of the standard bounce, so a replacement that does not run it leaves the
    // button without a click.
    b->onTouchAnimation = [&] { ++bounces; };
    tap(100, 100);
    steps(30);
    EXPECT_EQ(bounces, 1);
    EXPECT_TRUE(clickTimes.empty());
}

TEST_F(Button, ABounceCutShortByACleanUpDoesNotLingerOnTheButton) {
    Layer* root = runRoot();
    // The reference keeps the button alive after its parent lets go of it, so that the same object
    // can be added again.
    engine::RefPtr<ButtonLayer> b(button(root));
    tap(100, 100);
    steps(3);
    b->removeFromParent();  // cleans up, which stops the bounce
    // The bounce was stopped partway and left the button enlarged, so the scale is put back before
    // the next bounce takes it as its base.
    b->setScale(1.0);
    root->addChild(b.get());
    root->addToTouchResponders(b.get());
    clickTimes.clear();
    tap(100, 100);
    // Had the bounce still counted as running, this tap would have been treated as a second press
    // and clicked immediately.
    EXPECT_TRUE(clickTimes.empty()) << "a new bounce, not a click at once";
    steps(30);
    EXPECT_EQ(clickTimes.size(), 1u);
}
