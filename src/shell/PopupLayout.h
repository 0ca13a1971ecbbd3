#pragma once
// Small helpers the popups share: their layout entries and their art paths.

#include <cstdint>
#include <string>

#include "layers/ButtonLayer.h"
#include "layers/LayoutEntry.h"
#include "layers/SpriteLayer.h"

namespace config_popup {

// A picture entry of a layout list: bottom-left corner (x, y), z order, tag and touch
// priority (negative: not touchable).
inline LayoutEntry pictureEntry(const LayerClass& cls, const std::string& image, double x, double y,
                                int z, int tag, int64_t touch) {
    LayoutEntry entry = layoutEntry(cls, x, y, z, tag, touch);
    entry.image = image;
    return entry;
}

// A button entry with its press sound and click.
inline LayoutEntry buttonEntry(const std::string& image, double x, double y, int z, int tag,
                               int64_t touch, const std::string& sound, ClickHandler click) {
    LayoutEntry entry = pictureEntry(ButtonLayer::kClass, image, x, y, z, tag, touch);
    entry.attributes.touchSound = sound;
    entry.attributes.clickHandler = std::move(click);
    return entry;
}

// The pattern with the studio's code in place of its "%s".
std::string studioPath(const std::string& pattern);

constexpr const char* kClickSound = "sfx/common/bottom icon click.mp3";
constexpr const char* kCloseSound = "sfx/common/share close.mp3";

}  // namespace config_popup
