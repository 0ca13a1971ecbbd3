// The makeup station's hints: the idle wiggle of the current page's key tool after 7 s
// without a touch, and the first-visit guides of the brows, liner, shadow, mascara and
// blusher pages (a finger showing the stroke, dashed outlines of the tool and of the
// place to paint), each played once in a run, the first time its page is on view.

#include <array>
#include <memory>

#include "core/DevicePickers.h"
#include "core/World.h"
#include "engine/Action.h"
#include "scenes/makeup/MakeupStation.h"

namespace scene_makeup {

namespace {

constexpr int kGuideZ = 1110;
constexpr double kWiggleTime = 1.0;

enum GuideTag : int {
    kFinger1 = 990005,
    kFinger2 = 990006,
    kFinger3 = 990007,
    kFinger4 = 990008,
    kFinger5 = 990009,
    kLinerTool = 990010,
    kShadowTool = 990011,
    kLashTool = 990012,
    kBrowOutline = 990001,
    kLinerTarget = 990002,
    kLashTarget = 990015,
    kShadowTarget = 990003,
    kBlusherOutline = 990004,
};

struct GuideSprite {
    int tag;
    const char* picture;
    double scale;
};
const GuideSprite kGuideSprites[] = {
    {kFinger1, "menu/other/02.png", 1.0},
    {kFinger2, "menu/other/02.png", 1.0},
    {kFinger3, "menu/other/02.png", 1.0},
    {kFinger4, "menu/other/02.png", 1.0},
    {kFinger5, "menu/other/02.png", 1.0},
    {kLinerTool, "images/makeup/xuxian/5.png", 0.6},
    {kShadowTool, "images/makeup/xuxian/5.png", 1.0},
    {kLashTool, "images/makeup/xuxian/6.png", 0.6},
    {kBrowOutline, "images/makeup/xuxian/3.png", 1.0},
    {kLinerTarget, "images/makeup/xuxian/4.png", 1.0},
    {kLashTarget, "images/makeup/xuxian/4.png", 1.0},
    {kShadowTarget, "images/makeup/xuxian/1.png", 0.1},
    {kBlusherOutline, "images/makeup/xuxian/2.png", 0.9},
};

// The key tool of each page's idle wiggle, by position on the page.
constexpr int kKeyTool[] = {1, 3, 4, 4, 4, 3, 3, 3, 1};

// One flag per guide (pages 2 to 6) for the whole run: set when the module loads.
std::array<bool, 5> palyGuideFlag{true, true, true, true, true};

// A fresh start of the game is a new run.
const bool resetFlags =
    G::registerWorldReset(G::WorldPart::Scenes, [] { palyGuideFlag.fill(true); });

// The running finger loops and outline pulses, by sprite tag. Stopping one that does
// not run does nothing.
engine::Node* sprite(MakeupStation* s, int tag) {
    return s->getChildByTag(tag);
}

void stopLoop(MakeupStation* s, int tag) {
    if (engine::Node* node = sprite(s, tag)) node->stopActionByTag(tag);
}

void hide(MakeupStation* s, std::initializer_list<int> tags) {
    for (int tag : tags)
        if (engine::Node* node = sprite(s, tag)) node->setVisible(false);
}

void runTagged(engine::Node* node, engine::Action* action) {
    action->setTag(node->getTag());
    node->runAction(action);
}

void fingerAction(MakeupStation* s, int tag) {
    engine::Node* finger = sprite(s, tag);
    if (!finger) return;
    runTagged(finger, engine::RepeatForever::create(engine::Sequence::createWith(
                          engine::DelayTime::create(0.5), engine::Show::create(),
                          engine::MoveBy::create(0.5, {0, -80}), engine::Hide::create(),
                          engine::MoveBy::create(0, {0, 80}))));
}

void pulse(MakeupStation* s, int tag, double low, double high) {
    engine::Node* outline = sprite(s, tag);
    if (!outline) return;
    runTagged(outline, engine::RepeatForever::create(engine::Sequence::createWith(
                           engine::ScaleTo::create(0.3, low), engine::ScaleTo::create(0.3, high),
                           engine::ScaleTo::create(0.3, low), engine::ScaleTo::create(0.3, high))));
}

void place(MakeupStation* s, int tag, double x4, double x5, double xPad, double y4, double y5,
           double yPad) {
    if (engine::Node* node = sprite(s, tag))
        node->setPosition(G::iOSValue(x4, x5, xPad), G::iOSValue(y4, y5, yPad));
}

void show(MakeupStation* s, std::initializer_list<int> tags) {
    for (int tag : tags)
        if (engine::Node* node = sprite(s, tag)) node->setVisible(true);
}

// The two-stage guides: the tool outline first, then the finger moves to the face and
// the target outline shows (only while the page is still on view), all over by 4 s.
struct TwoStageGuide {
    int page, finger, toolOutline, target;
    double toolLow, toolHigh, targetLow, targetHigh;
    double fingerSecond[6];  // where the finger moves at 2 s, as x4, x5, xPad, y4, y5, yPad
};

void runTwoStage(MakeupStation* s, const TwoStageGuide& g) {
    fingerAction(s, g.finger);
    pulse(s, g.toolOutline, g.toolLow, g.toolHigh);
    pulse(s, g.target, g.targetLow, g.targetHigh);
    hide(s, {g.target});
    show(s, {g.toolOutline});
    engine::WeakRef<MakeupStation> station(s);
    s->scheduleOnce(
        [station, g] {
            if (!station) return;
            MakeupStation* st = station.get();
            stopLoop(st, g.toolOutline);
            // The finger's loop starts again from its new place: a loop left running
            // would put its last step back on top of the move (80 points off).
            stopLoop(st, g.finger);
            hide(st, {g.finger, g.toolOutline});
            const double* p = g.fingerSecond;
            place(st, g.finger, p[0], p[1], p[2], p[3], p[4], p[5]);
            fingerAction(st, g.finger);
            if (st->bench->currentPage == g.page) show(st, {g.target});
        },
        2.0);
    s->scheduleOnce(
        [station, g] {
            if (!station) return;
            stopLoop(station.get(), g.target);
            stopLoop(station.get(), g.finger);
            hide(station.get(), {g.finger, g.target});
        },
        4.0);
}

// The one-stage guides: finger and outline together for 2 s, with the key tool's wiggle.
void runOneStage(MakeupStation* s, int finger, int outline, double low, double high) {
    fingerAction(s, finger);
    pulse(s, outline, low, high);
    show(s, {finger, outline});
    touchIntervalCallBack(s);
    engine::WeakRef<MakeupStation> station(s);
    s->scheduleOnce(
        [station, finger, outline] {
            if (!station) return;
            stopLoop(station.get(), outline);
            stopLoop(station.get(), finger);
            hide(station.get(), {finger, outline});
        },
        2.0);
}

void eyeBrowGuide(MakeupStation* s) {
    place(s, kFinger1, 210, 235, 280, 530, 750, 750);
    place(s, kBrowOutline, 300, 310, 370, 430, 640, 550);
    runOneStage(s, kFinger1, kBrowOutline, 0.9, 1.0);
}

void eyeLineGuide(MakeupStation* s) {
    place(s, kFinger2, 168, 180, 215, 360, 280, 280);
    place(s, kLinerTool, 165, 180, 215, 155, 115, 110);
    place(s, kLinerTarget, 320, 310, 370, 595, 570, 480);
    runTwoStage(s, {3,
                    kFinger2,
                    kLinerTool,
                    kLinerTarget,
                    0.8,
                    0.9,
                    1.1,
                    1.2,
                    {230, 245, 270, 640, 670, 550}});
}

void eyeshadowGuide(MakeupStation* s) {
    place(s, kFinger3, 178, 125, 130, 350, 320, 310);
    place(s, kShadowTool, 175, 115, 125, 125, 105, 100);
    place(s, kShadowTarget, 320, 310, 365, 625, 600, 505);
    runTwoStage(s, {4,
                    kFinger3,
                    kShadowTool,
                    kShadowTarget,
                    0.9,
                    1.0,
                    1.1,
                    1.2,
                    {230, 240, 280, 680, 720, 640}});
}

void eyeLashGuide(MakeupStation* s) {
    place(s, kFinger4, 178, 168, 180, 380, 350, 330);
    place(s, kLashTarget, 320, 310, 370, 595, 570, 475);
    place(s, kLashTool, 175, 155, 185, 155, 130, 135);
    runTwoStage(
        s,
        {5, kFinger4, kLashTool, kLashTarget, 0.8, 0.9, 1.1, 1.2, {230, 240, 280, 640, 660, 580}});
}

void blusherGuide(MakeupStation* s) {
    place(s, kFinger5, 210, 230, 250, 530, 640, 590);
    place(s, kBlusherOutline, 295, 315, 345, 400, 450, 370);
    runOneStage(s, kFinger5, kBlusherOutline, 0.8, 0.9);
}

// Stops a finger's loop and hides the sprites of a guide cut short by a page change.
void endGuide(MakeupStation* s, int finger, std::initializer_list<int> sprites) {
    stopLoop(s, finger);
    hide(s, {finger});
    hide(s, sprites);
}

void endBrows(MakeupStation* s) {
    endGuide(s, kFinger1, {kBrowOutline});
}
void endLiner(MakeupStation* s) {
    endGuide(s, kFinger2, {kLinerTarget, kLinerTool});
}
void endShadow(MakeupStation* s) {
    endGuide(s, kFinger3, {kShadowTarget, kShadowTool});
}
void endLashes(MakeupStation* s) {
    endGuide(s, kFinger4, {kLashTarget, kLashTool});
}
void endBlusher(MakeupStation* s) {
    endGuide(s, kFinger5, {kBlusherOutline});
}

}  // namespace

void setTipLeaderGuide_makeup(MakeupStation* station) {
    for (const GuideSprite& g : kGuideSprites) {
        SpriteLayer* layer = SpriteLayer::create(g.picture);
        layer->setScale(g.scale);
        layer->setVisible(false);
        station->addChild(layer, kGuideZ, g.tag);
    }
}

void palyGuideJudument(MakeupStation* s) {
    struct Step {
        void (*endBefore)(MakeupStation*);
        void (*start)(MakeupStation*);
        void (*endAlways)(MakeupStation*);
    };
    static const Step kSteps[] = {
        {nullptr, eyeBrowGuide, endLiner},      // page 2
        {endBrows, eyeLineGuide, endShadow},    // page 3
        {endLiner, eyeshadowGuide, endLashes},  // page 4
        {endShadow, eyeLashGuide, endBlusher},  // page 5
        {endLashes, blusherGuide, nullptr},     // page 6
    };
    const int page = s->bench->currentPage;
    if (page < 2 || page > 6) {
        endBrows(s);
        endBlusher(s);
        return;
    }
    const Step& step = kSteps[page - 2];
    bool& flag = palyGuideFlag[page - 2];
    if (flag) {
        if (step.endBefore) step.endBefore(s);
        step.start(s);
        flag = false;
    }
    if (step.endAlways) step.endAlways(s);
}

void touchIntervalCallBack(MakeupStation* s) {
    const int page = s->bench->currentPage;
    if (page < 1 || page > 9) return;
    Layer* tool = s->bench->getTool(page, kKeyTool[page - 1]);
    if (!tool) return;
    const double noted = tool->getRotation();
    engine::Action* wiggle =
        tool->runAction(engine::RepeatForever::create(engine::Sequence::createWith(
            engine::RotateBy::create(0.04, -6), engine::RotateBy::create(0.08, 12),
            engine::RotateBy::create(0.04, -6))));
    engine::WeakRef<Layer> weakTool(tool);
    engine::RefPtr<engine::Action> handle(wiggle);
    // A tool picked up during its wiggle stops wiggling at once and keeps the angle it
    // turns to as it is picked up.
    auto picked = std::make_shared<bool>(false);
    engine::Action* watch =
        tool->runAction(engine::PerFrame::create([weakTool, handle, picked](double) {
            if (!weakTool || !weakTool->isTouched() || *picked) return;
            *picked = true;
            weakTool->stopAction(handle.get());
        }));
    engine::RefPtr<engine::Action> watchHandle(watch);
    s->scheduleOnce(
        [weakTool, handle, watchHandle, picked, noted] {
            if (!weakTool) return;
            weakTool->stopAction(watchHandle.get());
            if (*picked) return;
            weakTool->stopAction(handle.get());
            weakTool->setRotation(noted);
        },
        kWiggleTime);
}

}  // namespace scene_makeup
