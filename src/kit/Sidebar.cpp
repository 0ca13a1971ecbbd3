#include "kit/Sidebar.h"

#include <cmath>
#include <memory>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "kit/NumberedPath.h"
#include "layers/LayerServices.h"
#include "layers/SpriteLayer.h"

namespace {

const char* const kClickSound = "sfx/common/right side icon click.mp3";
constexpr double kSelectedScale = 1.1;
// Where the two background pictures sit in an item, from its foot.
constexpr double kSelectedBackgroundY = 30;
constexpr double kBackgroundY = 40;

// The most vertical travel of a touch handed to an item by a sideways drag that still
// counts as a tap: 20 on iPhones (and Android), 40 on iPads.
double itemTapTravel() {
    return layerServices().deviceValue(20, 20, 40);
}

// An item's centre in its parent, whether it is placed by its corner (a plain Layer)
// or by its anchor.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    if (node->isIgnoreAnchorPointForPosition())
        return node->getPosition() + engine::Vec2(size.width / 2, size.height / 2);
    const engine::Vec2& anchor = node->getAnchorPoint();
    return node->getPosition() + engine::Vec2((0.5 - anchor.x) * size.width * node->getScaleX(),
                                              (0.5 - anchor.y) * size.height * node->getScaleY());
}

void placeCentre(engine::Node* node, const engine::Vec2& centre) {
    node->setPosition(node->getPosition() + (centre - centreOf(node)));
}

// What an item remembers of the touch it is following.
struct ItemTouch {
    double travel = 0;  // summed vertical travel
    engine::Vec2 last;
};

}  // namespace

Sidebar* Sidebar::create(double width, double height, double centerXOffset, double buttonYPadding,
                         bool noScaleOnClick, bool noSoundOnClick) {
    auto* sidebar = new Sidebar();
    sidebar->setContentSize({width, height});
    sidebar->paginated = false;
    sidebar->direction = SCROLL_DIRECTION_VERTICAL;
    sidebar->centerXOffset = centerXOffset;
    sidebar->buttonYPadding = buttonYPadding;
    sidebar->noScaleOnClick = noScaleOnClick;
    sidebar->noSoundOnClick = noSoundOnClick;
    sidebar->setupScroll();
    return sidebar;
}

Sidebar* config_sidebar::createSidebar(double width, double height, double centerXOffset,
                                       double buttonYPadding, bool noScaleOnClick,
                                       bool noSoundOnClick) {
    return Sidebar::create(width, height, centerXOffset, buttonYPadding, noScaleOnClick,
                           noSoundOnClick);
}

// --- the column -------------------------------------------------------------------------

void Sidebar::clear() {
    container->removeAllTouchResponders();
    container->removeAllChildrenWithCleanup(true);
    totalItemHeight = 0;
    lastItemSelected = nullptr;
    containerSize = viewSize();
    container->setContentSize(*containerSize);
}

void Sidebar::addItem(const std::string& image, int tag, SidebarClick onClick,
                      const SidebarItemAttributes& attrs,
                      const std::optional<std::string>& bgFormat) {
    engine::RefPtr<SpriteLayer> item(SpriteLayer::create(image));
    if (!item->getSprite()) {
        // A new layer without its picture would be as tall as the window.
        engine::logf("++++++[Sidebar] item %d left out: no picture \"%s\" ++++++", tag,
                     image.c_str());
        return;
    }
    addSubLayer(item.get(), tag, std::move(onClick), attrs, bgFormat);
}

void Sidebar::addSubLayer(Layer* subLayer, int tag, SidebarClick onClick,
                          const SidebarItemAttributes& attrs,
                          const std::optional<std::string>& bgFormat) {
    if (!subLayer) {
        engine::logf("++++++[Sidebar] no item to add under tag %d ++++++", tag);
        return;
    }
    engine::RefPtr<Layer> item(subLayer);
    if (bgFormat) addBackgrounds(item.get(), *bgFormat);

    const double height = item->getContentSize().height;
    totalItemHeight += height + buttonYPadding;
    containerSize = engine::Size(viewSize().width, totalItemHeight);
    container->setContentSize(*containerSize);
    // Above the items added before, one gap below the column's new top.
    placeCentre(item.get(), {viewSize().width / 2 + centerXOffset,
                             totalItemHeight - buttonYPadding - height / 2});

    installTouchHandlers(item.get(), std::move(onClick));
    if (attrs) attrs(item.get());
    container->addChild(item.get(), 1, tag);
    container->addToTouchResponders(item.get());
    // The item just added is in view.
    showColumnTop();
}

void Sidebar::addBackgrounds(Layer* item, const std::string& bgFormat) {
    const double x = item->getContentSize().width / 2;
    struct Background {
        int number, tag, z;
        double y;
        bool visible;
    };
    for (const Background& bg :
         {Background{1, kSelectedBackgroundTag, -2, kSelectedBackgroundY, false},
          Background{2, kBackgroundTag, -1, kBackgroundY, true}}) {
        engine::RefPtr<engine::Node> picture(
            layerServices().makeSprite(numberedPath(bgFormat, bg.number)));
        if (!picture) continue;
        picture->setPosition(x, bg.y);
        picture->setVisible(bg.visible);
        item->addChild(picture.get(), bg.z, bg.tag);
    }
}

double Sidebar::topOffset() const {
    return viewSize().height - containerSize.value_or(viewSize()).height;
}

void Sidebar::showColumnTop() {
    scrollView->setContentOffset({contentOffset().x, topOffset()});
}

void Sidebar::scanThroughAnimate(double delay, double duration) {
    scrollView->setContentOffset({contentOffset().x, 0});
    // Bound to the sidebar: dropped when it leaves the scene first.
    scheduleOnce(
        [this, duration] {
            scrollView->setContentOffsetInDuration({contentOffset().x, topOffset()}, duration);
        },
        delay);
}

// --- taps ---------------------------------------------------------------------------------

void Sidebar::installTouchHandlers(Layer* item, SidebarClick onClick) {
    auto touch = std::make_shared<ItemTouch>();
    engine::WeakRef<Sidebar> self(this);
    item->setTouchBeganHandler([touch](Layer*, double x, double y) {
        touch->travel = 0;
        touch->last = engine::Vec2(x, y);
        return true;
    });
    item->setTouchMovedHandler([touch](Layer*, double x, double y) {
        touch->travel += std::abs(y - touch->last.y);
        touch->last = engine::Vec2(x, y);
    });
    item->setTouchEndedHandler([touch, self, onClick](Layer* sender, double x, double y) {
        Sidebar* sidebar = self.get();
        // A plain tap arrives as a began and an ended at once, so only a touch handed
        // over by a sideways drag can travel here.
        if (!sidebar || sidebar->isEat || touch->travel > itemTapTravel()) return;
        sidebar->itemTapped(sender, x, y, onClick);
    });
}

void Sidebar::itemTapped(Layer* item, double x, double y, const SidebarClick& onClick) {
    engine::RefPtr<Sidebar> keepAlive(this);
    engine::RefPtr<Layer> keepItem(item);
    markSelected(item);
    scrollIntoView(item);
    if (!noSoundOnClick) engine::AudioEngine::instance().playEffect(kClickSound);
    if (onClick) onClick(item, x, y);
}

void Sidebar::markSelected(Layer* item) {
    if (!noScaleOnClick) {
        if (Layer* previous = lastItemSelected.get()) {
            previous->setScale(1.0);
            if (engine::Node* bg = previous->getChildByTag(kSelectedBackgroundTag))
                bg->setVisible(false);
        }
        item->setScale(kSelectedScale);
        if (engine::Node* bg = item->getChildByTag(kSelectedBackgroundTag)) bg->setVisible(true);
    }
    lastItemSelected = item;
}

void Sidebar::scrollIntoView(Layer* item) {
    // The item's band with one gap above and below, unscaled, in the container.
    const double centreY = centreOf(item).y;
    const double half = item->getContentSize().height / 2;
    const double bandBottom = centreY - half - buttonYPadding;
    const double bandTop = centreY + half + buttonYPadding;
    const engine::Vec2 offset = contentOffset();
    const double windowBottom = -offset.y;
    const double windowTop = windowBottom + viewSize().height;
    if (bandBottom < windowBottom)
        scrollView->setContentOffsetInDuration({offset.x, -bandBottom}, kScrollIntoViewDuration);
    else if (bandTop > windowTop)
        scrollView->setContentOffsetInDuration({offset.x, viewSize().height - bandTop},
                                               kScrollIntoViewDuration);
}
