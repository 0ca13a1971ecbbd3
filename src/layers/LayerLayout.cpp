// The layout-list builder: one child layer per entry, in list order.

#include "engine/Log.h"
#include "layers/ButtonLayer.h"
#include "layers/LayerServices.h"
#include "layers/SpriteLayer.h"

namespace {

// The name of the first field that every entry must give and this one lacks.
const char* missingField(const LayoutEntry& entry) {
    // Presence is tested, not value, so a coordinate, z or tag of 0 passes. The first gap in this
    // order is the one reported: an entry lacking both y and tag gives "y".
    if (!entry.x) return "x";
    if (!entry.y) return "y";
    if (!entry.z) return "z";
    if (!entry.tag) return "tag";
    if (!entry.touch) return "touch";
    if (!entry.cls || !entry.cls->create) return "class";
    return nullptr;
}

engine::Node* makeEntryPicture(const LayoutEntry& entry) {
    // An image wins when both sources are given; with neither, the result is null and the layer
    // gets no picture.
    if (entry.image) return layerServices().makeSprite(*entry.image);
    if (entry.spriteFrameName) return layerServices().makeSpriteFromFrame(*entry.spriteFrameName);
    return nullptr;
}

// Only the two picture classes themselves take the entry's picture, not their subclasses.
void givePicture(Layer* child, const LayoutEntry& entry) {
    // Classes are compared by the address of their class object, so a variant with an object of
    // its own gets no picture either, even under the same name.
    const bool sprite = entry.cls == &SpriteLayer::kClass;
    const bool button = entry.cls == &ButtonLayer::kClass;
    if (!sprite && !button) return;
    engine::RefPtr<engine::Node> picture(makeEntryPicture(entry));
    if (!picture) return;
    if (sprite) {
        if (auto* holder = dynamic_cast<SpriteLayer*>(child)) holder->setSprite(picture.get());
    } else {
        auto* asButton = dynamic_cast<ButtonLayer*>(child);
        if (!asButton) return;
        // The picture is stored under "normal" before the button switches to that state, so the
        // switch has a picture to show.
        asButton->setStateSprite(picture.get(), "normal");
        asButton->setState("normal");
    }
}

// Fades the picture rather than the layer. Unlike givePicture, the cast also accepts subclasses of
// SpriteLayer, so one that made its own picture can still be given an opacity.
void giveOpacity(Layer* child, int opacity, int tag) {
    auto* holder = dynamic_cast<SpriteLayer*>(child);
    engine::Node* picture = holder ? holder->getSprite() : nullptr;
    if (!picture) {
        engine::logf("++++++[layout] tag %d: opacity given to a layer without a picture ++++++",
                     tag);
        return;
    }
    picture->setOpacity(opacity);
}

}  // namespace

// Takes each entry through check, creation, picture, geometry, listing, attributes and nested
// list. A skipped or incomplete entry takes its whole nested list with it, while the entries after
// it are still built.
void Layer::layout(const LayoutList& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const LayoutEntry& entry = entries[i];
        if (entry.nCreate) continue;
        if (const char* missing = missingField(entry)) {
            // Logged positions count from one: the entry at index 0 is reported as entry 1.
            engine::logf("++++++[layout] entry %zu has no %s and is not built ++++++", i + 1,
                         missing);
            continue;
        }
        engine::RefPtr<Layer> child(entry.cls->create());
        givePicture(child.get(), entry);
        // The size has to be final here, because the position below is worked out from it. A width
        // without a height, or the reverse, changes nothing.
        if (entry.width && entry.height) child->setContentSize({*entry.width, *entry.height});

        const engine::Size& size = child->getContentSize();
        // Turns the bottom-left corner into the centre: x 100, y 50 with a 40 by 20 box gives
        // (120, 60). The size is the unscaled one, so a later scale does not enter the sum.
        child->setPosition(*entry.x + size.width / 2, *entry.y + size.height / 2);
        if (entry.color) child->setColor(*entry.color);
        if (entry.opacity) giveOpacity(child.get(), *entry.opacity, *entry.tag);
        if (entry.visible) child->setVisible(*entry.visible);
        if (entry.scale) child->setScale(*entry.scale);

        addChild(child.get(), *entry.z, *entry.tag);
        // Priority 0 still makes a responder. With a negative one the child is added and drawn but
        // not listed for touches.
        if (*entry.touch >= 0) {
            child->setTouchPriority(*entry.touch);
            addToTouchResponders(child.get());
        }
        // After the listing, so that an attribute overrides what the builder set, and
        // before the nested list, so that its handlers are in place for it.
        child->applyAttributes(entry.attributes);
        if (!entry.layout.empty()) child->layout(entry.layout);
    }
}

// Unset fields leave the child's own settings alone, so an empty handler here cannot clear one it
// already has.
void Layer::applyLayerAttributes(const LayoutAttributes& attributes) {
    if (attributes.isTouchEnabled) setTouchEnabled(*attributes.isTouchEnabled);
    if (attributes.touchBeganHandler) setTouchBeganHandler(attributes.touchBeganHandler);
    if (attributes.tapHandler) setTapHandler(attributes.tapHandler);
}

void Layer::applyAttributes(const LayoutAttributes& attributes) {
    applyLayerAttributes(attributes);
    // The optionals count as soon as they are set, so enableOnTouchAnimation given as false is
    // also reported.
    const bool buttonOnly = attributes.clickHandler || attributes.minClickInterval ||
                            attributes.enableOnTouchAnimation || attributes.touchSound ||
                            attributes.defaultTouchSound;
    if (buttonOnly)
        engine::logf("++++++[layout] tag %d: button attributes on a %s are ignored ++++++",
                     getTag(), className().c_str());
}
