// Labels: the box they take, whatever the glyphs look like.

#include "EngineFixture.h"
#include "engine/Label.h"
#include "engine/TextRaster.h"

using namespace engine;

class Labels : public EngineTest {};

TEST_F(Labels, SizeFollowsTextOrBox) {
    Label* short1 = Label::createWithSystemFont("Hi", "Helvetica", 26);
    Label* long1 = Label::createWithSystemFont("Hi there, friend", "Helvetica", 26);
    Label* bold = Label::createWithSystemFont("Coming Soon...", "Helvetica-Bold", 70);
    ASSERT_GT(short1->getContentSize().width, 0);
    EXPECT_GT(long1->getContentSize().width, short1->getContentSize().width * 3);
    EXPECT_EQ(long1->getContentSize().height, short1->getContentSize().height);
    EXPECT_GT(bold->getContentSize().height, short1->getContentSize().height * 2);

    // A fixed box: the label is the box, and text wraps inside it.
    Label* boxed =
        Label::createWithSystemFont("one two three four five six seven", "Helvetica", 26,
                                    Size(120, 78), TextHAlignment::Left, TextVAlignment::Top);
    EXPECT_EQ(boxed->getContentSize(), Size(120, 78));
    Label* wrapped = Label::createWithSystemFont("one two three four five six seven", "Helvetica",
                                                 26, Size(120, 0));
    EXPECT_EQ(wrapped->getContentSize().width, 120);
    EXPECT_GE(wrapped->getContentSize().height, short1->getContentSize().height * 3);
}

TEST_F(Labels, LeftAlignedTopTextInksTheTopLeftOfItsBox) {
    Label* label = Label::createWithSystemFont("MMMM", "Helvetica-Bold", 30, Size(300, 100),
                                               TextHAlignment::Left, TextVAlignment::Top);
    bool inkTopLeft = false, inkBottomRight = false;
    for (int x = 0; x < 60; ++x)
        for (int y = 70; y < 100; ++y) inkTopLeft |= label->alphaAt({x + 0.5, y + 0.5}) > 128;
    for (int x = 240; x < 300; ++x)
        for (int y = 0; y < 30; ++y) inkBottomRight |= label->alphaAt({x + 0.5, y + 0.5}) > 0;
    EXPECT_TRUE(inkTopLeft);
    EXPECT_FALSE(inkBottomRight);
}

// A word wider than the box is cut where it overflows: every piece is as long as fits,
// at least one character, and the pieces give the word back.
TEST_F(Labels, AWordWiderThanTheBoxIsCutIntoTheLongestPiecesThatFit) {
    std::shared_ptr<FontFace> font = FontFace::forName("Helvetica");
    ASSERT_TRUE(font);
    constexpr int kSize = 26, kBox = 120;
    auto width = [&](const std::u32string& text) {
        int w = 0;
        for (char32_t c : text) w += font->glyph(c, kSize).advance;
        return w;
    };
    const std::u32string word(3000, U'W');
    const std::vector<std::u32string> lines = layoutLines(U"go " + word, *font, kSize, kBox);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines.front(), U"go");
    std::u32string joined;
    for (size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(width(lines[i]), kBox);
        if (i + 1 < lines.size()) {
            EXPECT_GT(width(lines[i] + U'W'), kBox) << "a piece shorter than fits";
        }
        joined += lines[i];
    }
    EXPECT_EQ(joined, word);

    // A character wider than the box still makes progress, one a line.
    EXPECT_EQ(layoutLines(U"WWW", *font, kSize, 1),
              (std::vector<std::u32string>{U"W", U"W", U"W"}));
}
