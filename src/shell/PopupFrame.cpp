#include "core/Canvas.h"
#include "engine/Node.h"
#include "shell/ConfigPopup.h"
#include "shell/PopupLayout.h"

namespace config_popup {

namespace {
constexpr int kShadeZ = -100;
constexpr int kShadeAlpha = 153;  // of 255: black at 60 %
}  // namespace

std::string studioPath(const std::string& pattern) {
    std::string path = pattern;
    if (size_t at = path.find("%s"); at != std::string::npos) path.replace(at, 2, kStudio);
    return path;
}

SpriteLayer* createFrame() {
    const engine::Size& size = G::canvasSize;
    SpriteLayer* frame = SpriteLayer::create(size.width, size.height);
    // A colour layer is placed by its bottom-left corner: at (0, 0) it fills the frame.
    frame->addChild(engine::ColorLayer::create({0, 0, 0, kShadeAlpha}, size.width, size.height),
                    kShadeZ);
    return frame;
}

}  // namespace config_popup
