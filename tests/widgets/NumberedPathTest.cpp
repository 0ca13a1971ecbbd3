// Numbered picture paths come from data patterns with one integer placeholder.

#include <gtest/gtest.h>

#include "kit/NumberedPath.h"

TEST(NumberedPathTest, FillsTheFirstIntegerPlaceholderOnly) {
    struct Case {
        const char* format;
        int number;
        const char* path;
    };
    const Case cases[] = {
        {"images/dress/bg/%d.png", 1, "images/dress/bg/1.png"},
        {"w%d.png", 12, "w12.png"},
        {"item%02d.png", 3, "item03.png"},
        {"item%i.png", -4, "item-4.png"},
        {"%d/%d.png", 7, "7/%d.png"},       // a second placeholder stays as written
        {"100%%/%d.png", 2, "100%/2.png"},  // an escaped percent
        {"bad%s.png", 5, "bad%s.png"},      // not an integer placeholder: left alone
        {"no placeholder.png", 5, "no placeholder.png"},
        {"trailing%", 5, "trailing%"},
    };
    for (const Case& c : cases) EXPECT_EQ(numberedPath(c.format, c.number), c.path) << c.format;
}
