/*
 * Saves a picture of a node by briefly rescaling and moving the live node, handing it to the media
 * layer, and restoring it before the result is looked at, so a failed save leaves it unchanged
 * too.
 */
#include "shell/PhotoWriter.h"

#include <cmath>

#include "core/Canvas.h"
#include "core/Media.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"

namespace G {

std::optional<std::string> saveImageFile(engine::Node* node, const std::string& fileName) {
    if (!node || canvasScaleFactor <= 0) return std::nullopt;
    // Canvas units are divided by the factor to get pixels: a 1536 x 2048 canvas with factor 2
    // gives a 768 x 1024 image, with the node drawn at scale 0.5.
    const double s = canvasScaleFactor;
    const double width = canvasSize.width / s;
    const double height = canvasSize.height / s;

    // Draw the node at the screen's pixel size, centred in the target, then put it back.
    const double scaleX = node->getScaleX();
    const double scaleY = node->getScaleY();
    const engine::Vec2 position = node->getPosition();
    node->setScale(1 / s);
    node->setPosition(width / 2, height / 2);

    const std::string path = engine::FileUtils::instance().getWritablePath() + fileName;
    const bool saved = shell::media().saveJpeg(node, static_cast<int>(std::lround(width)),
                                               static_cast<int>(std::lround(height)), path);
    node->setScale(scaleX, scaleY);
    node->setPosition(position);
    if (!saved) return std::nullopt;
    return path;
}

}  // namespace G
