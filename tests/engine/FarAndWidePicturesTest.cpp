// Every picture on the frame is drawn where it stands, however far from the origin: a
// picture shrunk to a few per cent (the first frames of a grow-from-nothing animation)
// far from the frame's corner, turned, flipped, tinted, under a far-off parent, drawn
// directly and from its kept picture. Pictures as wide as every draw path takes are
// drawn whole; wider ones are refused, with a log line, when decoded or made.

#include <string>

#include "../common/TestNames.h"
#include "PixelFixture.h"
#include "engine/PngCodec.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

using namespace engine;

namespace {

constexpr Color4 kColour{200, 40, 90, 255};

struct FarPicture {
    const char* name;
    int side;  // of the square picture, in pixels
    double scaleX, scaleY, turn;
    Vec2 centre;  // where it stands on the 1536 x 2048 frame (y up)
    bool tinted = false;
    Vec2 parentAt{};  // a parent far off, the picture placed back under it
};

void PrintTo(const FarPicture& c, std::ostream* out) {
    *out << c.name;
}

class FarPictures : public PixelTest, public ::testing::WithParamInterface<FarPicture> {};

TEST_P(FarPictures, AreDrawnWhereTheyStand) {
    const FarPicture& c = GetParam();
    Node* parent = Node::create();
    parent->retain();
    parent->setPosition(c.parentAt);
    Sprite* sprite = Sprite::createWithTexture(Texture2D::create(solid(c.side, c.side, kColour)));
    sprite->setPosition(c.centre - c.parentAt);
    sprite->setScale(c.scaleX, c.scaleY);
    sprite->setRotation(c.turn);
    if (c.tinted) sprite->setColor({255, 255, 128});
    parent->addChild(sprite);
    const Color4 want =
        c.tinted ? Color4{kColour.r, kColour.g, (kColour.b * 128 + 127) / 255, 255} : kColour;
    // Twice: the second draw of a picture scaled without a turn comes from its kept copy.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        Image image(1536, 2048);
        drawInto(image, parent);
        const int x = static_cast<int>(c.centre.x), y = 2048 - 1 - static_cast<int>(c.centre.y);
        EXPECT_TRUE(colourNear(image, x, y, want)) << "at the picture's centre";
        // Nothing lands beyond the picture's own box.
        const int reach =
            static_cast<int>(c.side * std::max(std::fabs(c.scaleX), std::fabs(c.scaleY)) * 1.5) + 2;
        for (int dx : {-reach, reach})
            if (image.contains(x + dx, y)) {
                EXPECT_EQ(image.alphaAt(x + dx, y), 0) << "beside it";
            }
    }
    parent->release();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FarPictures,
    ::testing::Values(
        FarPicture{"ShrunkToThreePerCentFarFromTheOrigin", 600, 0.03, 0.03, 0, {1200, 1500}},
        FarPicture{"ShrunkToOnePerCentAtTheFarCorner", 600, 0.01, 0.01, 0, {1530, 2040}},
        FarPicture{"ShrunkUnevenly", 600, 0.05, 0.02, 0, {900, 300}},
        FarPicture{"ShrunkAndTurned", 600, 0.03, 0.03, 30, {1400, 300}},
        FarPicture{"ShrunkAndFlipped", 600, -0.04, 0.04, 0, {1300, 300}},
        FarPicture{"ShrunkAndTinted", 600, 0.03, 0.03, 0, {1450, 1700}, true},
        FarPicture{"ShrunkTurnedAndTinted", 600, 0.03, 0.03, 45, {1450, 200}, true},
        FarPicture{"UnderAFarOffParent", 600, 0.03, 0.03, 0, {1200, 1500}, false, {-9e4, 7e4}}),
    test_names::ByCaseName{});

// A picture of w x 4 pixels: red on its left half, blue on its right.
Image halves(int w) {
    Image image(w, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           x < w / 2 ? premultipliedPixel(255, 0, 0, 255)
                                     : premultipliedPixel(0, 0, 255, 255));
    return image;
}

class WidePictures : public PixelTest {};

TEST_F(WidePictures, AsWideAsEveryDrawPathTakesAreDrawnWholeWhenScaled) {
    for (double turn : {0.0, 0.5}) {
        SCOPED_TRACE(turn);
        Sprite* sprite = Sprite::createWithTexture(Texture2D::create(halves(kMaxDrawnSide)));
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(10, 20);
        sprite->setScale(0.01, 10);
        sprite->setRotation(turn);
        Image image(200, 80);
        drawInto(image, sprite);
        // The picture is 163.84 pixels wide from x = 10: both ends show.
        EXPECT_TRUE(colourNear(image, 12, 80 - 1 - 40, {255, 0, 0, 255})) << "its left end";
        EXPECT_TRUE(colourNear(image, 171, 80 - 1 - 40, {0, 0, 255, 255})) << "its right end";
    }
}

TEST_F(WidePictures, WiderOnesAreRefusedWithALine) {
    Texture2D* texture = Texture2D::create(halves(kMaxDrawnSide + 1));
    EXPECT_EQ(texture->getPixelsWide(), 0);
    EXPECT_EQ(countLog("picture of 16385 x 4 px cannot be drawn (each side at most 16384 px)"), 1);

    // A file that would decode to a picture past the side is refused from its header.
    writePng("wide.png", halves(kMaxDrawnSide + 1));
    EXPECT_EQ(TextureCache::instance().addImage("wide.png"), nullptr);
    EXPECT_EQ(countLog("a picture of 16385x4 pixels is past the limit"), 1);
    std::string reason;
    EXPECT_FALSE(decodePng(*encodePng(Image(4, kMaxDrawnSide + 1)), &reason));
    EXPECT_EQ(reason, "a picture of 4x16385 pixels is past the limit");
}

}  // namespace
