// One object's own versions of its methods, the class versions behind them, node
// events reaching them, class-level settings and the typed extra fields.

#include "LayerFixture.h"

namespace {

// Checks that a layer's methods can be swapped on one object while the class version stays
// reachable, and that settings and extra fields stay with the objects they belong to. A node event
// such as onEnter is a callable member: assigning to it installs the object's own version, and
// restore brings back the class version. Adding a layer to the running scene or removing it fires
// these events, and counters or a list of names show which version ran.
class ClassPattern : public LayerTest {};

// A layer class whose own version of a node event extends its base's.
class CountingLayer : public Layer {
  public:
    static CountingLayer* create() { return new CountingLayer(); }
    void classOnEnter() override {
        // The base version runs first, so the subclass adds its count to the base's work and does
        // not replace it.
        Layer::classOnEnter();
        ++classEnters;
    }
    int classEnters = 0;
};

}  // namespace

TEST_F(ClassPattern, NodeEventsReachTheObjectsCurrentHandlersInOrder) {
    engine::Scene* scene = runNewScene();
    std::vector<std::string> seen;
    Layer* layer = Layer::create();
    layer->onEnter = [&] { seen.push_back("enter"); };
    layer->onEnterTransitionFinish = [&] { seen.push_back("enterTransitionFinish"); };
    layer->onExitTransitionStart = [&] { seen.push_back("exitTransitionStart"); };
    layer->onExit = [&] { seen.push_back("exit"); };
    layer->onCleanup = [&] { seen.push_back("cleanup"); };
    // The scene is already running, so adding the layer fires both enter events at once, before
    // the next line replaces onExit.
    scene->addChild(layer);
    // Replaced after creation and after entering: the new version is the one that runs.
    layer->onExit = [&] { seen.push_back("exit (replaced)"); };
    layer->removeFromParent();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"enter", "enterTransitionFinish", "exitTransitionStart",
                                        "exit (replaced)", "cleanup"}));
}

TEST_F(ClassPattern, TheClassVersionStaysCallableAndComesBack) {
    engine::Scene* scene = runNewScene();
    CountingLayer* layer = CountingLayer::create();
    int own = 0;
    layer->onEnter = [&] {
        ++own;
        // The object's own version calls the class version explicitly; without this call
        // classEnters would stay at 0.
        layer->classOnEnter();
    };
    scene->addChild(layer);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(layer->classEnters, 1);

    layer->removeFromParentAndCleanup(false);
    // After the restore, entering again skips the object's own version: own stays at 1 while
    // classEnters goes from 1 to 2.
    layer->onEnter.restore();
    scene->addChild(layer);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(layer->classEnters, 2);
}

TEST_F(ClassPattern, TheBaseBeganStepCanBeRunOnAnyLayer) {
    ButtonLayer* button = ButtonLayer::create();
    // Without the bounce a click would come directly at the press, so a count of zero really shows
    // that the button's own step was skipped.
    button->enableOnTouchAnimation = false;
    int clicks = 0, began = 0;
    button->clickHandler = [&](ButtonLayer*) { ++clicks; };
    button->setTouchBeganHandler([&](Layer*, double, double) { ++began; });
    // Naming the class in the call turns off virtual dispatch, so Layer's step runs even though
    // the object is a ButtonLayer.
    EXPECT_TRUE(button->Layer::onTouchBegan(0, 0));
    EXPECT_EQ(began, 1);
    EXPECT_EQ(clicks, 0) << "only the base step ran";
}

// The function removes itself and then still uses its captures, so the running copy must stay
// alive until it returns. The second call reaches the class version, which leaves the count at 1.
TEST_F(ClassPattern, AVersionThatReplacesItselfWhileRunningFinishesSafely) {
    Layer* layer = Layer::create();
    int calls = 0;
    layer->onEnter = [&, layer] {
        layer->onEnter.restore();
        ++calls;
    };
    layer->onEnter();
    layer->onEnter();
    EXPECT_EQ(calls, 1);
}

TEST_F(ClassPattern, AHandlerThatReplacesItselfWhileRunningFinishesSafely) {
    Layer* layer = Layer::create();
    int calls = 0;
    layer->setTouchBeganHandler([&, layer](Layer*, double, double) {
        // The handler is dropped in the middle of its own call, yet the line after it still needs
        // the captured counter.
        layer->setTouchBeganHandler(nullptr);
        ++calls;
    });
    EXPECT_TRUE(layer->onTouchBegan(0, 0));
    EXPECT_TRUE(layer->onTouchBegan(0, 0)) << "no handler: taken";
    EXPECT_EQ(calls, 1);
}

// Each button takes the class setting at creation, so setting and clearing it around one create
// call affects that button alone.
TEST_F(ClassPattern, AClassLevelSettingReachesOnlyTheObjectsMadeWhileItIsSet) {
    ButtonLayer* before = ButtonLayer::create();
    ButtonLayer::classSettings().defaultTouchSound = "sfx/common/bottom icon click.mp3";
    ButtonLayer* during = ButtonLayer::create();
    ButtonLayer::classSettings().defaultTouchSound.reset();
    ButtonLayer* after = ButtonLayer::create();

    EXPECT_FALSE(before->defaultTouchSound);
    EXPECT_EQ(during->defaultTouchSound, "sfx/common/bottom icon click.mp3");
    EXPECT_FALSE(after->defaultTouchSound);
}

// A typed get answers with a pointer that is null when the name is missing or the stored type
// differs; no conversion is tried. The fallbacks given to getOr differ from the stored values, so
// a fallback cannot pass for a hit.
TEST_F(ClassPattern, ExtraFieldsKeepTheirType) {
    Layer* layer = Layer::create();
    layer->properties().set("isEat", true);
    layer->properties().set("picks", 3);
    EXPECT_TRUE(layer->properties().getOr("isEat", false));
    EXPECT_EQ(layer->properties().getOr("picks", 0), 3);
    EXPECT_EQ(layer->properties().get<double>("picks"), nullptr) << "an int is no double";
    EXPECT_EQ(layer->properties().get<int>("missing"), nullptr);
}

TEST_F(ClassPattern, ANewLayerIsAsLargeAsTheWindowAndPlacedByItsCorner) {
    engine::RefPtr<Layer> parent(Layer::create());
    Layer* layer = Layer::create();
    parent->addChild(layer);
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->getContentSize(), engine::Platform::instance().getVisibleSize());
    // The layer's own origin lands exactly on its position, so the position names the bottom-left
    // corner and not the centre. The parent is left unmoved, so it adds no shift.
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), engine::Vec2(10, 20));
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_EQ(layer->name(), "abc");
}
