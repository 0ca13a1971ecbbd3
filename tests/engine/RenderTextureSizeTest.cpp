// Sizes of render textures and pictures: outside the documented limits a render
// texture is refused with a log line and a null result, and a picture wider than
// 16-bit coordinates is still filled where it is asked, and only there.

#include <climits>
#include <ostream>
#include <string>

#include "EngineFixture.h"
#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/SoftwareRenderer.h"

using namespace engine;

namespace {

// One request for a render texture and whether it should be granted. The parameterised test asks
// for that size and checks the outcome: a made texture has exactly the size and logs nothing, a
// refused one is null and logs one line. Two plain tests then check very wide pictures directly.
struct SizeCase {
    std::string name;
    int width, height;
    bool made;
};

// A failing case names itself in the test output.
void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.name;
}

class RenderTextureSize : public EngineTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(RenderTextureSize, IsMadeOnlyWithinTheLimits) {
    const SizeCase& c = GetParam();
    RenderTexture* texture = RenderTexture::create(c.width, c.height);
    if (c.made) {
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), c.width);
        EXPECT_EQ(texture->getPixelsHigh(), c.height);
        EXPECT_TRUE(log.empty());
        return;
    }
    EXPECT_EQ(texture, nullptr);
    // Stops the test when the log is empty, since the next check reads log[0].
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "RenderTexture: refused " + std::to_string(c.width) + " x " +
                          std::to_string(c.height) + " px (each side 1 to " +
                          std::to_string(RenderTexture::kMaxSide) + ")");
}

constexpr int kMax = RenderTexture::kMaxSide;
// Both sides are tried at kMax and one past it. A width of 1 << 29 at 4 bytes a pixel is
// 2147483648 bytes a row, one more than INT_MAX. The names become part of the test names, so they
// hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Sizes, RenderTextureSize,
    ::testing::Values(SizeCase{"OnePixel", 1, 1, true}, SizeCase{"AWideStrip", kMax, 2, true},
                      SizeCase{"ATallStrip", 2, kMax, true}, SizeCase{"ZeroWide", 0, 10, false},
                      SizeCase{"ZeroHigh", 10, 0, false}, SizeCase{"NegativeWidth", -5, 5, false},
                      SizeCase{"OnePastTheWidth", kMax + 1, 1, false},
                      SizeCase{"OnePastTheHeight", 1, kMax + 1, false},
                      SizeCase{"PastSixteenBits", 40000, 1, false},
                      SizeCase{"AStrideThatOverflows", 1 << 29, 1, false},
                      SizeCase{"TheLargestInts", INT_MAX, INT_MAX, false}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

TEST_F(EngineTest, APictureWiderThanSixteenBitsIsFilledOnlyWhereAsked) {
    constexpr int kWidth = 70000;
    Image wide(kWidth, 2);
    ASSERT_EQ(wide.width(), kWidth);
    SoftwareRenderer renderer(wide, SoftwareRenderer::flipView(2));
    // From x = 33000 to the right edge.
    renderer.fillRect(Affine::translate(33000, 0), Size(kWidth - 33000, 2), {255, 0, 0}, 1.0);
    EXPECT_EQ(wide.alphaAt(32999, 0), 0);
    EXPECT_EQ(wide.alphaAt(100, 1), 0);
    EXPECT_EQ(wide.alphaAt(33000, 0), 255);
    EXPECT_EQ(wide.alphaAt(kWidth - 1, 1), 255);
    renderer.clear(premultipliedPixel(0, 0, 255, 255));
    EXPECT_EQ(wide.alphaAt(kWidth - 1, 0), 255);
    // The red fill had already made this alpha 255, so it is the blue that shows the clear reached
    // the last column.
    EXPECT_EQ(wide.colorAt(kWidth - 1, 0).b, 255);
}

TEST_F(EngineTest, APictureWhoseBytesWouldOverflowIsEmptyWithALogLine) {
    // 536870912 * 8 pixels of 4 bytes are 2^34 bytes, which no 32-bit size can hold.
    Image huge(1 << 29, 8);
    EXPECT_TRUE(huge.empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("picture of 536870912 x 8 px refused"), std::string::npos) << log[0];
}

}  // namespace
