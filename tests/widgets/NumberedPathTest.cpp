// Numbered picture paths come from data patterns; only %d and %s are filled, with
// numbers in decimal, and every other pattern is refused rather than guessed at.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "kit/NumberedPath.h"

namespace {

// Runs a table of patterns through fillPathPattern and compares each result with the expected
// path, or with an empty optional where the pattern must be refused. Each row becomes a test of
// its own; fill turns its list of numbers into a call, while a log sink collects lines so that a
// refusal is also checked to name its pattern. The last test covers numberedPath, which gives an
// empty string for a refused pattern.
struct PatternCase {
    const char* name;
    const char* pattern;
    std::vector<long long> numbers;
    std::optional<std::string> path;  // nothing: refused
};

// A failing case names itself in the test output.
void PrintTo(const PatternCase& c, std::ostream* out) {
    *out << c.name;
}

class PathPatternTest : public ::testing::TestWithParam<PatternCase> {};

// A braced list has its length fixed in the source, so each count needs its own call. The default
// branch is reached with three numbers or more and passes on the first three, so a row with four
// would silently lose one.
std::optional<std::string> fill(const std::string& pattern, const std::vector<long long>& n) {
    switch (n.size()) {
        case 0:
            return fillPathPattern(pattern, {});
        case 1:
            return fillPathPattern(pattern, {n[0]});
        case 2:
            return fillPathPattern(pattern, {n[0], n[1]});
        default:
            return fillPathPattern(pattern, {n[0], n[1], n[2]});
    }
}

TEST_P(PathPatternTest, FillsOrRefuses) {
    const PatternCase& c = GetParam();
    std::vector<std::string> lines;
    // The sink holds a reference to the local lines, so it must be taken out before this function
    // returns. The check in between is an EXPECT, which carries on after a failure and still
    // reaches that reset.
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(fill(c.pattern, c.numbers), c.path);
    engine::setLogSink(nullptr);
    // A refusal says so in one line; a filled path says nothing.
    ASSERT_EQ(lines.size(), c.path ? 0u : 1u);
    if (!c.path) {
        EXPECT_NE(lines[0].find(c.pattern), std::string::npos) << lines[0];
    }
}

const PatternCase kCases[] = {
    {"OneInteger", "images/dress/bg/%d.png", {1}, "images/dress/bg/1.png"},
    {"TwoDigits", "w%d.png", {12}, "w12.png"},
    {"Negative", "item%d.png", {-4}, "item-4.png"},
    {"TextPlaceholderTakesANumber", "images/makeup/lip/%s.png", {5}, "images/makeup/lip/5.png"},
    {"ShapeAndColour", "images/makeup/paint/%d/%s.png", {3, 7}, "images/makeup/paint/3/7.png"},
    {"EscapedPercent", "100%%/%d.png", {2}, "100%/2.png"},
    {"NoPlaceholderNoNumber", "plain.png", {}, "plain.png"},
    {"Width", "item%02d.png", {3}, std::nullopt},
    {"OtherConversion", "item%x.png", {3}, std::nullopt},
    {"WritesMemory", "item%n.png", {3}, std::nullopt},
    {"FloatConversion", "item%f.png", {3}, std::nullopt},
    {"TooFewNumbers", "%d/%d.png", {7}, std::nullopt},
    {"TooManyNumbers", "%d.png", {7, 8}, std::nullopt},
    {"NumberWithoutPlaceholder", "plain.png", {5}, std::nullopt},
    {"LonePercentAtEnd", "trailing%", {}, std::nullopt},
};

// GoogleTest builds the test name from this string, so row names must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Patterns, PathPatternTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumberedPathTest, ARefusedPatternGivesNoPath) {
    EXPECT_EQ(numberedPath("images/dress/bg/%d.png", 2), "images/dress/bg/2.png");
    EXPECT_EQ(numberedPath("images/dress/bg/%i.png", 2), "");
}

}  // namespace
