// Labels: the box they take, whatever the glyphs look like.

#include "EngineFixture.h"
#include "engine/Label.h"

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
