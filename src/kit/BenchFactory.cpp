/*
 * Builds a bench by creating each table entry's tool and adding it in table order, filling in
 * defaults for what the entry leaves out.
 */
#include "kit/BenchFactory.h"

#include "core/Canvas.h"
#include "core/Log.h"

namespace {

void addEntry(BenchLayer* bench, const BenchToolEntry& entry) {
    // The class-wide sound first, then the options: an option's default sound wins.
    ToolLayer* tool = ToolLayer::create(entry.image, entry.toolOptions);
    tool->rotation = entry.rotation.value_or(0);
    bench->addTool(tool, entry.tag, entry.page, entry.x, entry.y, entry.z.value_or(1),
                   entry.shadow ? PictureSource(*entry.shadow) : PictureSource(), entry.shadowX,
                   entry.shadowY, entry.touchPriority, entry.rotation);
    if (entry.pickupStateImage) {
        tool->setStateSprite(*entry.pickupStateImage, "pickup");
        // Must name the state registered on the line above.
        tool->spriteStateOnPickUp = "pickup";
    }
    cclog("%d", entry.tag);
}

}  // namespace

BenchLayer* buildBench(const ToolTable& tools, const BenchShape& shape) {
    // Lives until the function returns, so the default press sound covers every tool made in the
    // loop.
    BenchClickWhileBuilding click;
    BenchLayer* bench =
        BenchLayer::create(G::canvasSize.width, shape.height, shape.pages, false, false, true);
    for (const BenchToolEntry& entry : tools) addEntry(bench, entry);
    return bench;
}

std::function<BenchLayer*()> createBenchFunc(ToolTable tools, BenchShape shape) {
    // The closure owns its table, so it can outlive the caller's and be called repeatedly.
    return [tools = std::move(tools), shape] { return buildBench(tools, shape); };
}
