/*
 * Builds the shared parts of a wardrobe scene through free functions that keep no state between
 * calls. The bars reach the root in a single layout call. The wheel strip is taken out of its own
 * bench and hung in the category bench, and the node returned is the one whose wheels are then
 * turned. The turning, hopping and sparkle helpers do nothing on a null node.
 */
#include "scenes/wardrobe/WardrobePieces.h"

#include "engine/Action.h"
#include "engine/ParticleSystem.h"
#include "kit/DressBench.h"
#include "layers/ButtonLayer.h"
#include "layers/SpriteLayer.h"

namespace wardrobe_pieces {

void layoutBars(Layer* root, const Bars& bars) {
    auto picture = [](const LayerClass& cls, const std::string& image, engine::Vec2 at, int tag,
                      int64_t touch) {
        LayoutEntry entry = layoutEntry(cls, at.x, at.y, 1, tag, touch);
        entry.image = image;
        return entry;
    };
    LayoutList list;
    list.push_back(
        picture(SpriteLayer::kClass, bars.benchBar, bars.benchBarAt, bars.benchBarTag, -1));
    list.push_back(
        picture(SpriteLayer::kClass, bars.sidebarBar, bars.sidebarBarAt, bars.sidebarBarTag, -1));
    LayoutEntry button = picture(ButtonLayer::kClass, bars.showBenchButton, bars.showBenchButtonAt,
                                 bars.showBenchButtonTag, bars.showBenchPriority);
    button.scale = bars.showBenchButtonScale;
    button.attributes.minClickInterval = bars.showBenchButtonInterval;
    list.push_back(std::move(button));
    root->layout(list);
}

engine::Node* takeWheelStrip(DressBench* wheelBench, DressBench* categories, engine::Vec2 offset,
                             int z, int tag) {
    // Holds the wheel bench until the function returns, on the early return too, so its container
    // can be read and detached first.
    engine::RefPtr<DressBench> keepBench(wheelBench);
    if (!wheelBench || !wheelBench->container || !categories) return nullptr;
    // This reference keeps the strip alive between leaving its old parent and joining the new one.
    engine::RefPtr<engine::Node> strip(wheelBench->container.get());
    strip->removeFromParentAndCleanup(false);
    strip->setPosition(strip->getPosition() + offset);
    categories->container->addChild(strip.get(), z, tag);
    return strip.get();
}

void turnWheels(engine::Node* strip, int count, double seconds, double turn) {
    // Wheels are found by tag, so a missing number is skipped and the rest still turn.
    for (int tag = 1; strip && tag <= count; ++tag)
        if (engine::Node* wheel = strip->getChildByTag(tag))
            wheel->runAction(engine::RotateBy::create(seconds, turn));
}

void hopForever(engine::Node* next) {
    if (!next) return;
    // A button 80 high hops 40.
    const double hop = next->getContentSize().height / 2;
    next->runAction(engine::RepeatForever::create(engine::JumpBy::create(1, {0, 0}, hop, 1)));
}

void restartAt(engine::ParticleSystem* system, const engine::Vec2& at) {
    if (!system) return;
    system->setPosition(at);
    system->resetSystem();
}

}  // namespace wardrobe_pieces
