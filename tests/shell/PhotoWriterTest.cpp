// The photo writer draws the canvas at the screen's pixel size into a JPEG in the
// writable folder, and puts the node back as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ShellFixture.h"
#include "core/Canvas.h"
#include "engine/Image.h"
#include "engine/JpegCodec.h"
#include "engine/Node.h"
#include "shell/PhotoWriter.h"

namespace {

TEST_F(ShellTest, ThePhotoIsTheCanvasAtTheScreensPixelSize) {
    shell::resetMedia();  // the engine's own render textures
    startAs(deviceProfile(engine::OsKind::Ios, 750, 1334));
    // A canvas-sized red picture anchored at its centre, as the save-photo popup's is.
    engine::RefPtr<engine::Node> picture(
        engine::ColorLayer::create({255, 0, 0, 255}, G::canvasSize.width, G::canvasSize.height));
    picture->setIgnoreAnchorPointForPosition(false);
    picture->setAnchorPoint({0.5, 0.5});
    picture->setPosition(G::canvasCenter);

    std::optional<std::string> path = G::saveImageFile(picture.get(), "screenshot.jpg");
    ASSERT_TRUE(path);
    std::ifstream in(*path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::optional<engine::Image> photo = engine::decodeJpeg(bytes.str());
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width(), 750);
    EXPECT_EQ(photo->height(), 1125);
    EXPECT_EQ(picture->getPosition(), G::canvasCenter);
    EXPECT_EQ(picture->getScale(), 1.0);
}

TEST_F(ShellTest, APhotoThatCannotBeWrittenGivesNoPath) {
    shell::resetMedia();
    startAs(deviceProfile(engine::OsKind::Ios, 640, 1136));
    engine::RefPtr<engine::Node> picture(engine::Node::create());
    EXPECT_FALSE(G::saveImageFile(picture.get(), "no such folder/screenshot.jpg"));
    EXPECT_FALSE(G::saveImageFile(nullptr, "screenshot.jpg"));
}

}  // namespace
