// Decoded pixels kept below the texture cache: a picture let go and asked for again
// comes back without a decode, with the file's pixels, while the texture cache shows
// the game what it showed before.

#include "../common/TestNames.h"
#include "PixelFixture.h"
#include "engine/DecodedPictureCache.h"

using namespace engine;

class DecodedPictures : public PixelTest {
  protected:
    void SetUp() override {
        PixelTest::SetUp();
        DecodedPictureCache::instance().reset();
    }
    void TearDown() override {
        PixelTest::TearDown();
        DecodedPictureCache::instance().reset();
    }
    // Loads the picture and lets the texture go as the loading scene does.
    void loadAndLetGo(const std::string& name) {
        ASSERT_NE(TextureCache::instance().addImage(name), nullptr);
        AutoreleasePool::instance().drain();
        TextureCache::instance().removeUnusedTextures();
    }
    DecodedPictureCache& kept = DecodedPictureCache::instance();
};

TEST_F(DecodedPictures, ALetGoTextureIsGoneForTheGameButItsPixelsComeBack) {
    writePng("a.png", solid(8, 4, {255, 0, 0, 255}, 1));
    loadAndLetGo("a.png");
    TextureCache& cache = TextureCache::instance();
    EXPECT_EQ(cache.getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(Texture2D::liveTotals().textures, 0u) << "kept pixels are no texture";
    EXPECT_EQ(kept.pictures(), 1u);
    EXPECT_EQ(kept.bytes(), 8u * 4u * 4u);

    Texture2D* again = cache.addImage("a.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(kept.pictures(), 0u) << "taken back, not decoded";
    EXPECT_EQ(again->image().pixel(0, 0), 0u);
    EXPECT_EQ(again->image().pixel(1, 1), 0xffff0000u);
    EXPECT_EQ(again->getKey(), "a.png");
    EXPECT_EQ(cache.getTextureForKey("a.png"), again);
}

// What the file holds on the way back decides: kept pixels never stand in for a file
// that changed or went.
struct ReturnCase {
    const char* name;
    const char* rewrite;  // "" keeps the file as it is
    bool gone;
    uint32_t pixel;  // at (1, 1), when a texture comes back
    const char* logLine;
};

void PrintTo(const ReturnCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodedPictureReturn : public DecodedPictures,
                             public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(DecodedPictureReturn, TheFileDecides) {
    const ReturnCase& c = GetParam();
    writePng("a.png", solid(4, 4, {255, 0, 0, 255}));
    loadAndLetGo("a.png");
    ASSERT_EQ(kept.pictures(), 1u);
    if (std::string(c.rewrite) == "green")
        writePng("a.png", solid(4, 4, {0, 255, 0, 255}));
    else if (std::string(c.rewrite) == "broken")
        writeFile("a.png", "not a picture any more");
    if (c.gone) std::filesystem::remove(dir / "a.png");

    Texture2D* again = TextureCache::instance().addImage("a.png");
    if (c.pixel == 0) {
        EXPECT_EQ(again, nullptr);
    } else {
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->image().pixel(1, 1), c.pixel);
    }
    if (*c.logLine) {
        EXPECT_EQ(countLog(c.logLine), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodedPictureReturn,
    ::testing::Values(ReturnCase{"Unchanged", "", false, 0xffff0000u, ""},
                      ReturnCase{"Rewritten", "green", false, 0xff00ff00u, ""},
                      ReturnCase{"Broken", "broken", false, 0, "broken file: a.png"},
                      ReturnCase{"Removed", "", true, 0, "missing file: a.png"}),
    test_names::ByCaseName{});

TEST_F(DecodedPictures, WrittenPixelsAreNotTheFilesAndAreNotKept) {
    writePng("a.png", solid(4, 4, {255, 0, 0, 255}));
    Texture2D* texture = TextureCache::instance().addImage("a.png");
    ASSERT_NE(texture, nullptr);
    texture->mutableImage().fill(0xff0000ffu);  // painted on, as a scratch layer does
    AutoreleasePool::instance().drain();
    TextureCache::instance().removeUnusedTextures();
    EXPECT_EQ(kept.pictures(), 0u);
    Texture2D* again = TextureCache::instance().addImage("a.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->image().pixel(1, 1), 0xffff0000u);
}

TEST_F(DecodedPictures, TheBudgetDropsTheOldestAndRefusesWhatNeverFits) {
    for (const char* name : {"a.png", "b.png", "c.png"})
        writePng(name, solid(4, 4, {255, 0, 0, 255}));
    writePng("big.png", solid(16, 16, {255, 0, 0, 255}));
    kept.setByteBudget(2 * 4 * 4 * 4);  // two of the small pictures
    for (const char* name : {"a.png", "b.png", "c.png", "big.png"}) loadAndLetGo(name);
    EXPECT_EQ(kept.pictures(), 2u);
    EXPECT_EQ(kept.bytes(), 2u * 4u * 4u * 4u);
    // b and c are kept; a, let go first, has to be decoded again.
    for (const char* name : {"b.png", "c.png", "a.png"}) {
        const size_t before = kept.pictures();
        ASSERT_NE(TextureCache::instance().addImage(name), nullptr);
        EXPECT_EQ(kept.pictures(), std::string(name) == "a.png" ? before : before - 1) << name;
    }
}

TEST_F(DecodedPictures, ATextureStillHeldAfterRemoveAllKeepsItsOwnPixels) {
    writePng("a.png", solid(4, 4, {255, 0, 0, 255}));
    Texture2D* held = TextureCache::instance().addImage("a.png");
    held->retain();
    TextureCache::instance().removeAllTextures();
    Texture2D* second = TextureCache::instance().addImage("a.png");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, held);
    EXPECT_EQ(held->image().pixel(1, 1), 0xffff0000u);
    EXPECT_EQ(second->image().pixel(1, 1), 0xffff0000u);
    held->release();
    AutoreleasePool::instance().drain();
    EXPECT_EQ(kept.pictures(), 1u) << "the freed copy is kept, once";
}
