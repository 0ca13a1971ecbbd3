/*
 * Builds a paged scroll layer and places tools on its pages by page-relative coordinates. addTool
 * makes a tool a child of the scroll container, for drawing and lookup by tag, and a touch
 * responder of it, then notes it weakly in the list of its page. A shadow is another child of the
 * same container, found again through the tool's tag. create sizes the page lists, and pages count
 * from 1.
 */
#include "layers/BenchLayer.h"

#include "engine/Log.h"
#include "layers/ToolLayer.h"

BenchLayer* BenchLayer::create(double width, double height, int pages, bool vertical, bool clipping,
                               bool isScrollEnable) {
    auto* bench = new BenchLayer();
    if (pages < 1) {
        engine::logf("++++++[BenchLayer] %d pages asked, 1 made ++++++", pages);
        pages = 1;
    }
    bench->direction = vertical ? SCROLL_DIRECTION_VERTICAL : SCROLL_DIRECTION_HORIZONTAL;
    bench->setContentSize({width, height});
    bench->paginated = true;
    bench->pages = pages;
    bench->setupScroll();
    bench->scrollView->setClippingToBounds(clipping);
    bench->isScrollEnable = isScrollEnable;
    bench->_toolPages.assign(pages, {});
    return bench;
}

engine::Vec2 BenchLayer::centreOnPage(int page, double x, double y, const engine::Size& box) const {
    // Pages lie side by side along the scroll direction.
    const engine::Size view = viewSize();
    // With a view 600 wide, page 3 starts at 1200, so a box 100 wide at x = 50 has its centre at
    // 1200 + 50 + 50 = 1300.
    const double pageStart =
        (page - 1) * (direction == SCROLL_DIRECTION_HORIZONTAL ? view.width : view.height);
    if (direction == SCROLL_DIRECTION_HORIZONTAL)
        return {pageStart + x + box.width / 2, y + box.height / 2};
    return {x + box.width / 2, pageStart + y + box.height / 2};
}

void BenchLayer::addTool(Layer* tool, int tag, int page, double x, double y, int z,
                         const PictureSource& shadow, std::optional<double> shadowX,
                         std::optional<double> shadowY, std::optional<int64_t> touchPriority,
                         std::optional<double> rotation) {
    if (!tool) {
        engine::logf("++++++[BenchLayer] no tool to add under tag %d ++++++", tag);
        return;
    }
    engine::RefPtr<Layer> keep(tool);
    tool->setPosition(centreOnPage(page, x, y, tool->getContentSize()));
    // Set before the tool joins the responders, since that list is ordered by priority at
    // insertion.
    tool->setTouchPriority(touchPriority.value_or(1));
    tool->setRotation(rotation.value_or(0));
    container->addChild(tool, z, tag);
    container->addToTouchResponders(tool);

    // The shadow is centred by its own size, so it shares the tool's bottom-left corner by
    // default, not its centre: at x = 50, a tool 100 wide is centred at 100 and a shadow 120 wide
    // at 110.
    if (!shadow.empty()) {
        engine::RefPtr<engine::Node> picture(shadow.make());
        if (picture) {
            picture->setRotation(rotation.value_or(0));
            picture->setPosition(centreOnPage(page, shadowX.value_or(x), shadowY.value_or(y),
                                              picture->getContentSize()));
            container->addChild(picture.get(), -1, BENCH_SHADOW_TAG_BASE + tag);
        } else {
            engine::logf("++++++[BenchLayer] no shadow picture \"%s\" for tool %d ++++++",
                         shadow.path().c_str(), tag);
        }
    }

    if (auto* asTool = dynamic_cast<ToolLayer*>(tool)) asTool->benchParent = this;
    // A tool with a page out of range is still a child and a responder; only the lookup by page
    // and position misses it.
    if (page >= 1 && page <= static_cast<int>(_toolPages.size()))
        _toolPages[page - 1].emplace_back(tool);
    else
        engine::logf("++++++[BenchLayer] tool %d added on page %d of %d ++++++", tag, page,
                     static_cast<int>(_toolPages.size()));
}

Layer* BenchLayer::getTool(int tag) const {
    return dynamic_cast<Layer*>(container->getChildByTag(tag));
}

Layer* BenchLayer::getTool(int page, int position) const {
    if (page < 1 || page > static_cast<int>(_toolPages.size())) return nullptr;
    const std::vector<engine::WeakRef<Layer>>& tools = _toolPages[page - 1];
    if (position < 1 || position > static_cast<int>(tools.size())) return nullptr;
    // The entry of a destroyed tool stays in the list and gives null, so the positions after it do
    // not shift.
    return tools[position - 1].get();
}

void BenchLayer::toggleToolShadow(int toolTag, bool shown) {
    if (engine::Node* shadow = container->getChildByTag(BENCH_SHADOW_TAG_BASE + toolTag))
        shadow->setVisible(shown);
}
