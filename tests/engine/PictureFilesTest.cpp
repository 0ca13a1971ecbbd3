// Decoding pictures and the texture cache: premultiplied pixels, missing and broken
// files, and which textures survive a purge.

#include "PixelFixture.h"
#include "engine/JpegCodec.h"
#include "engine/Sprite.h"

using namespace engine;

// Pictures go straight through a codec and back, or as files into the fixture's temporary folder
// and out again by name through the texture cache. The fixture resets the cache, the file paths
// and the resource log before each test, so the exact counts below start from nothing.
class PictureFiles : public PixelTest {};

// Pixels are 0xAARRGGBB with the colour already multiplied by alpha: white at alpha 128 is 255 *
// 128 / 255 = 128 in each channel. At alpha 0 the colour is lost before encoding, so 200, 100, 50
// comes back as zero.
TEST_F(PictureFiles, PngDecodesToPremultipliedPixels) {
    struct Case {
        Color4 straight;
        uint32_t premultiplied;
    };
    const Case cases[] = {
        {{255, 0, 0, 255}, 0xffff0000u},
        {{255, 255, 255, 128}, 0x80808080u},
        {{200, 100, 50, 0}, 0x00000000u},
        {{0, 0, 255, 51}, 0x33000033u},
    };
    Image straight(4, 1);
    // Written as straight RGBA by the encoder, which unpremultiplies what it is given.
    for (int i = 0; i < 4; ++i) {
        const Color4& c = cases[i].straight;
        straight.setPixel(i, 0, premultipliedPixel(c.r, c.g, c.b, c.a));
    }
    auto decoded = decodePng(*encodePng(straight));
    ASSERT_TRUE(decoded);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(decoded->pixel(i, 0), cases[i].premultiplied) << "case " << i;
}

// The missing name is asked for six times, through the cache and through Sprite::create, and the
// broken one three times, yet one line each is expected. A failed load must leave no entry in the
// cache either.
TEST_F(PictureFiles, MissingAndBrokenPicturesGiveNothingAndOneLogLineEach) {
    writeFile("broken.png", "this is not a picture");
    TextureCache& cache = TextureCache::instance();
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(cache.addImage("nothing here.png"), nullptr);
        EXPECT_EQ(cache.addImage("broken.png"), nullptr);
        EXPECT_EQ(Sprite::create("nothing here.png"), nullptr);
    }
    EXPECT_EQ(countLog("missing file: nothing here.png"), 1);
    EXPECT_EQ(countLog("broken file: broken.png"), 1);
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(PictureFiles, PurgesDropOnlyWhatNothingHolds) {
    writePng("a.png", solid(4, 4, {255, 0, 0, 255}));
    writePng("b.png", solid(4, 4, {0, 255, 0, 255}));
    TextureCache& cache = TextureCache::instance();
    // A sprite retained by the game but not in any tree, like a brush.
    Sprite* brush = Sprite::create("a.png");
    brush->retain();
    ASSERT_NE(cache.addImage("b.png"), nullptr);
    // Drops the references still pending in the pool, so that the purge sees lasting holders.
    // Without its own retain the brush would go here too.
    AutoreleasePool::instance().drain();

    cache.removeUnusedTextures();
    EXPECT_NE(cache.getTextureForKey("a.png"), nullptr) << "held by the brush";
    EXPECT_EQ(cache.getTextureForKey("b.png"), nullptr) << "held by nothing";

    // A bare pointer, kept alive by the brush once the cache lets go. As that texture still
    // exists, the reloaded one cannot share its address, so comparing the pointers is meaningful;
    // the brush is therefore released last.
    Texture2D* held = brush->getTexture();
    cache.removeAllTextures();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(held->image().pixel(1, 1), 0xffff0000u) << "still valid for the brush";
    Texture2D* reloaded = cache.addImage("a.png");
    EXPECT_NE(reloaded, held) << "a later lookup loads the file again";
    brush->release();
}

// JPEG codes whole blocks, so a height of 30 shows that padding rows are cut off again. The
// colours change at column 20; columns 5 and 35 lie in other blocks, even with blocks 16 wide, so
// the edge does not disturb them.
TEST_F(PictureFiles, JpegWrittenAndReadBackKeepsSizeAndColours) {
    Image picture(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y,
                             x < 20 ? premultipliedPixel(200, 40, 40, 255)
                                    : premultipliedPixel(30, 90, 220, 255));
    auto bytes = encodeJpeg(picture);
    ASSERT_TRUE(bytes);
    auto back = decodeJpeg(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 40);
    EXPECT_EQ(back->height(), 30);
    EXPECT_TRUE(colourNear(*back, 5, 15, {200, 40, 40, 255}, 8));
    EXPECT_TRUE(colourNear(*back, 35, 15, {30, 90, 220, 255}, 8));
    EXPECT_FALSE(decodeJpeg("not a jpeg"));
}

TEST_F(PictureFiles, AJpegPictureFileBecomesAnOpaqueTexture) {
    writeFile("background.jpg", *encodeJpeg(solid(16, 8, {30, 90, 220, 255})));
    Texture2D* texture = TextureCache::instance().addImage("background.jpg");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->image().width(), 16);
    EXPECT_TRUE(colourNear(texture->image(), 8, 4, {30, 90, 220, 255}, 8));
    // Cut short after its marker it is a broken file, logged once.
    writeFile("cut.jpg", encodeJpeg(solid(16, 8, {30, 90, 220, 255}))->substr(0, 40));
    EXPECT_EQ(TextureCache::instance().addImage("cut.jpg"), nullptr);
    EXPECT_EQ(countLog("broken file: cut.jpg"), 1);
}

namespace {

// CRC-32 as PNG uses it, bit by bit. 0u - (crc & 1u) is all ones when the low bit is set and zero
// otherwise, which applies the polynomial without a branch. A signed char could flip the upper
// bits as well.
uint32_t crc32Of(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites bytes in place, highest first: 10000 in 4 bytes becomes 00 00 27 10. The string must
// already reach at + width, and width may be at most 4.
void putBigEndian(std::string& bytes, size_t at, uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * (width - 1 - i))) & 0xff);
}

// A small PNG whose header declares another size (its checksum made to match).
std::string pngDeclaring(uint32_t width, uint32_t height) {
    std::string bytes = *encodePng(Image(4, 4));
    // Signature (8), chunk length (4), "IHDR" (4), then width and height.
    putBigEndian(bytes, 16, width, 4);
    putBigEndian(bytes, 20, height, 4);
    // The checksum covers the chunk type and its 13 data bytes, 17 from offset 12, and follows
    // them at 29. It is computed last because both sizes feed it; a stale one would make the file
    // corrupt instead of too large.
    putBigEndian(bytes, 29, crc32Of(bytes.substr(12, 17)), 4);
    return bytes;
}

// A small JPEG whose frame header declares another size.
std::string jpegDeclaring(uint16_t width, uint16_t height) {
    std::string bytes = *encodeJpeg(Image(8, 8));
    const size_t frame = bytes.find("\xff\xc0");
    // Marker (2), length (2), precision (1), then height and width.
    putBigEndian(bytes, frame + 5, height, 2);
    putBigEndian(bytes, frame + 7, width, 2);
    return bytes;
}

}  // namespace

TEST_F(PictureFiles, PicturesPastThePixelLimitAreRefusedFromTheirHeader) {
    std::string reason;
    // The pixel data is still that of a 4 x 4 picture, so the reason text is what ties the refusal
    // to the declared size.
    EXPECT_FALSE(decodePng(pngDeclaring(10000, 10000), &reason));
    EXPECT_EQ(reason, "a picture of 10000x10000 pixels is past the limit");
    EXPECT_FALSE(decodePng(pngDeclaring(4097, 4096), &reason));
    EXPECT_EQ(reason, "a picture of 4097x4096 pixels is past the limit");

    // A modest false size still decodes, so the refusals after it come from the size and not from
    // the patching.
    EXPECT_TRUE(decodeJpeg(jpegDeclaring(64, 48)));
    EXPECT_FALSE(decodeJpeg(jpegDeclaring(5000, 5000)));
    EXPECT_FALSE(decodeJpeg(jpegDeclaring(65000, 65000)));
}

TEST_F(PictureFiles, ARelativeResourceRootFindsPicturesAndTheirFullPathsAgain) {
    // The runner takes --assets as typed, often relative to where it was started.
    writePng("menu/dot.png", solid(2, 2, {255, 0, 0, 255}));
    writePng("assets/menu/star.png", solid(2, 2, {0, 255, 0, 255}));
    FileUtils& files = FileUtils::instance();
    files.setResourceRoot(std::filesystem::relative(dir).string());
    files.addSearchPath("assets");
    for (const char* name : {"menu/dot.png", "menu/star.png"}) {
        const std::string full = files.fullPathForFilename(name);
        ASSERT_FALSE(full.empty()) << name;
        // The full path may itself be relative here; putting the root in front of it again would
        // point to the wrong place.
        EXPECT_EQ(files.fullPathForFilename(full), full) << name;
        EXPECT_NE(TextureCache::instance().addImage(name), nullptr) << name;
    }
}
