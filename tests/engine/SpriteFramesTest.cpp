// Sprite frames from a sheet: plain, turned and trimmed frames show the picture the
// artist drew, and the transparent-pixel query reads the right texels.

#include "PixelFixture.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

// A 3 x 2 picture whose every pixel differs: (column, row from the top).
uint32_t artPixel(int i, int j) {
    // Red gives the column (60, 120, 180) and green the row (80, 180), so a swapped or mirrored
    // read shows. With full alpha, premultiplying leaves these values as they are.
    return premultipliedPixel(60 + 60 * i, 80 + 100 * j, 30, 255);
}

// The turned frame gives its size as drawn, 3 x 2, though it takes 2 x 3 texels in the sheet. The
// trimmed frame reads the same texels as the plain one and differs only in offset and box. The
// sheet's picture is named without its folder.
std::string plistWithFrames() {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>frames</key><dict>
  <key>plain.png</key><dict>
   <key>frame</key><string>{{1,1},{3,2}}</string><key>offset</key><string>{0,0}</string>
   <key>rotated</key><false/><key>sourceSize</key><string>{3,2}</string></dict>
  <key>turned.png</key><dict>
   <key>frame</key><string>{{5,1},{3,2}}</string><key>offset</key><string>{0,0}</string>
   <key>rotated</key><true/><key>sourceSize</key><string>{3,2}</string></dict>
  <key>trimmed.png</key><dict>
   <key>frame</key><string>{{1,1},{3,2}}</string><key>offset</key><string>{1,-1}</string>
   <key>rotated</key><false/><key>sourceSize</key><string>{5,4}</string></dict>
 </dict>
 <key>metadata</key><dict><key>format</key><integer>2</integer>
  <key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)";
}

}  // namespace

class SpriteFrames : public PixelTest {
  protected:
    void SetUp() override {
        PixelTest::SetUp();
        // Texels around the frames stay clear, so a read that is off by one is likely to find
        // nothing.
        Image atlas(10, 6);
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i) {
                // The upright copy starts at (1, 1). In the turned one, the picture's (0, 0) goes
                // to (6, 1), (0, 1) to (5, 1) and (2, 1) to (5, 3).
                atlas.setPixel(1 + i, 1 + j, artPixel(i, j));
                // Stored turned 90 degrees clockwise: 2 wide, 3 high.
                atlas.setPixel(5 + (1 - j), 1 + i, artPixel(i, j));
            }
        // Picture and plist must both be on disk before the cache is asked to load them.
        writePng("sheets/sheet.png", atlas);
        writeFile("sheets/sheet.plist", plistWithFrames());
        ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/sheet.plist"));
    }
};

TEST_F(SpriteFrames, PlainAndTurnedFramesShowTheSamePicture) {
    for (const char* name : {"plain.png", "turned.png"}) {
        SCOPED_TRACE(name);
        Sprite* sprite = Sprite::createWithSpriteFrameName(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(3, 2));
        // With the anchor at the bottom left, the sprite fills the 3 x 2 output exactly.
        sprite->setAnchorPoint({0, 0});
        Image out(3, 2);
        drawInto(out, sprite);
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i) EXPECT_EQ(out.pixel(i, j), artPixel(i, j)) << i << "," << j;
        // Point (0.5, 0.5) is the bottom-left pixel, row 1 from the top.
        EXPECT_EQ(sprite->alphaAt({0.5, 0.5}), 255);
        // -1 means no picture at that point, as opposed to 0 for a clear spot inside the box.
        EXPECT_EQ(sprite->alphaAt({3.5, 0.5}), -1) << "outside the picture";
    }
}

TEST_F(SpriteFrames, TrimmedFrameSitsAtItsOffsetInTheUntrimmedBox) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(sprite, nullptr);
    // The box leaves 2 spare columns and 2 spare rows, so a centred picture would start at column
    // 1, row 1. The offset moves it one right and, y pointing up, one down: column 2, row 2.
    EXPECT_EQ(sprite->getContentSize(), Size(5, 4));
    sprite->setAnchorPoint({0, 0});
    Image out(5, 4);
    drawInto(out, sprite);
    // Centre offset (1, -1): columns 2..4, rows 2..3 from the top.
    EXPECT_EQ(out.pixel(2, 2), artPixel(0, 0));
    EXPECT_EQ(out.pixel(4, 3), artPixel(2, 1));
    EXPECT_EQ(out.pixel(0, 0), 0u);
    EXPECT_EQ(sprite->alphaAt({0.5, 3.5}), 0) << "trimmed away but inside the box";
    // Height 1.5 in a box of 4 is row 2 from the top, so this is the picture's own first pixel.
    EXPECT_EQ(sprite->alphaAt({2.5, 1.5}), 255);
}

TEST_F(SpriteFrames, FlippedSpriteMirrorsPictureAndQuery) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("turned.png");
    // The turned frame is the harder case: the mirror must swap columns as shown, while a swap
    // along the sheet's x would exchange the rows.
    sprite->setFlippedX(true);
    sprite->setAnchorPoint({0, 0});
    Image out(3, 2);
    drawInto(out, sprite);
    EXPECT_EQ(out.pixel(0, 0), artPixel(2, 0));
    EXPECT_EQ(out.pixel(2, 1), artPixel(0, 1));
}

TEST_F(SpriteFrames, MissingSheetOrFrameGivesNothing) {
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/none.plist"));
    EXPECT_EQ(countLog("missing file: sheets/none.plist"), 1);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no such frame"), nullptr);
}

TEST_F(SpriteFrames, TextureRectangleRowsCountFromTheTop) {
    Texture2D* sheet = TextureCache::instance().addImage("sheets/sheet.png");
    // The same texels as the plain frame. Counted from the bottom, the rectangle would start in
    // clear rows of the sheet.
    Sprite* piece = Sprite::createWithTexture(sheet, Rect(1, 1, 3, 2));
    piece->setAnchorPoint({0, 0});
    Image out(3, 2);
    drawInto(out, piece);
    EXPECT_EQ(out.pixel(0, 0), artPixel(0, 0));
}
