#include "kit/DressBench.h"

#include <cmath>
#include <memory>

#include "core/Database.h"
#include "core/DevicePickers.h"
#include "engine/Log.h"
#include "kit/BenchFactory.h"
#include "kit/NumberedPath.h"
#include "layers/ButtonLayer.h"
#include "layers/LayerServices.h"
#include "layers/WheelTurn.h"

namespace {

// The nominal cell of an item is 160 x 117; neighbours stand 130 + gap apart.
constexpr double kItemStep = 130;
constexpr double kNextStep = 160;
constexpr double kItemCentreX = 80;
constexpr double kItemCentreY = 58.5;

double gap() {
    return G::iOSValue(0, 10, 10);
}
engine::Vec2 stripOrigin() {
    return G::iOSValue(engine::Vec2(9, 100), engine::Vec2(9, 100), engine::Vec2(12, 92));
}

// The most horizontal travel of a touch handed to a child by a vertical drag that
// still counts as a tap: 20 on iPhones (and Android), 40 on iPads.
double childTapTravel() {
    return layerServices().deviceValue(20, 20, 40);
}

// What a child remembers of the touch it is following.
struct ChildTouch {
    double travel = 0;
    engine::Vec2 last;
};

// A layer whose picture could not be made gets no size: a new layer is as large as
// the window and would take every touch on the strip.
void sizeZeroWithoutPicture(SpriteLayer* layer, const std::string& path) {
    if (layer->getSprite()) return;
    engine::logf("++++++[DressBench] no picture \"%s\": an empty item ++++++", path.c_str());
    layer->setContentSize({0, 0});
}

}  // namespace

DressBench* DressBench::create(double w, double h, int num, const std::string& format,
                               const DressBenchLook& look) {
    auto* strip = new DressBench(num, look);
    strip->setContentSize({w, h});
    strip->paginated = false;
    strip->direction = SCROLL_DIRECTION_HORIZONTAL;
    strip->setupScroll();
    strip->containerSize = engine::Size((num + 1) * (kItemStep + gap()), h);
    strip->container->setContentSize(*strip->containerSize);

    const engine::Vec2 origin = stripOrigin();
    for (int i = 1; i <= num; ++i) {
        const std::string path = numberedPath(format, i);
        SpriteLayer* item = SpriteLayer::create(path);
        sizeZeroWithoutPicture(item, path);
        strip->addChildOfStrip(
            item, i,
            {origin.x + kItemCentreX + (i - 1) * (kItemStep + gap()), origin.y + kItemCentreY});
    }

    BenchClickWhileBuilding click;
    const std::string nextPicture = G::menu["common"]["nextScene"].text("image");
    ButtonLayer* next = ButtonLayer::create(nextPicture);
    sizeZeroWithoutPicture(next, nextPicture);
    next->minClickInterval = kNextClickInterval;
    const engine::Size button = next->getContentSize();
    strip->addChildOfStrip(
        next, num + 1,
        {origin.x + button.width / 2 + num * (kNextStep + gap()) + look.nextButtonXTerm,
         origin.y + kItemCentreY - button.height / 6});
    return strip;
}

void DressBench::addChildOfStrip(Layer* child, int tag, const engine::Vec2& centre) {
    child->setPosition(centre);
    installTouchHandlers(child);
    container->addChild(child, 1, tag);
    child->setTouchPriority(0);
    container->addToTouchResponders(child);
}

void DressBench::installTouchHandlers(Layer* child) {
    auto touch = std::make_shared<ChildTouch>();
    engine::WeakRef<DressBench> self(this);
    child->setTouchBeganHandler([touch](Layer* sender, double x, double y) {
        layerServices().setColorDim(sender, true);
        touch->travel = 0;
        touch->last = engine::Vec2(x, y);
        return true;
    });
    child->setTouchMovedHandler([touch, self](Layer*, double x, double y) {
        touch->travel += std::abs(x - touch->last.x);
        touch->last = engine::Vec2(x, y);
        if (DressBench* strip = self.get(); strip && strip->look_.turnItemsOnMove)
            strip->turnItems();
    });
    child->setTouchEndedHandler([touch, self](Layer* sender, double, double) {
        layerServices().setColorDim(sender, false);
        // A plain tap arrives as a began and an ended at once, so only a touch handed
        // over by a vertical drag can travel here.
        DressBench* strip = self.get();
        if (!strip || touch->travel > childTapTravel()) return;
        engine::RefPtr<DressBench> keepAlive(strip);
        auto found = strip->clicks_.find(sender->getTag());
        if (found == strip->clicks_.end() || !found->second) return;
        DressItemClick onClick = found->second;
        onClick(sender);
    });
}

void DressBench::turnItems() {
    // Each move adds another half turn; the turns add up and are never undone.
    for (int tag = 1; tag <= num_; ++tag)
        if (engine::Node* item = container->getChildByTag(tag))
            item->runAction(WheelTurn::create(kItemTurnDuration, kItemTurn));
}

void DressBench::setOnClick(int tag, DressItemClick onClick) {
    clicks_[tag] = std::move(onClick);
}

double DressBench::scanStartOffsetX() const {
    return viewSize().width - containerSize.value_or(viewSize()).width + look_.scanStartExtra;
}

void DressBench::scanThroughAnimate(double delay, double duration) {
    scrollView->setContentOffset({scanStartOffsetX(), 0});
    // Bound to the strip: dropped when it leaves the scene first.
    scheduleOnce(
        [this, duration] {
            scrollView->setContentOffsetInDuration({0, 0}, duration);
        },
        delay);
}
