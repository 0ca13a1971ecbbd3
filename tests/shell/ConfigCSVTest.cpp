// The configuration reader: line splitting, quoted fields, trimming, device columns
// and every accessor, on small files.
#include <gtest/gtest.h>

#include <ostream>

#include "ShellFixture.h"
#include "shell/Common.h"
#include "shell/ConfigCSV.h"

namespace {

using Row = ConfigCSV::Row;

// The text and the exact lines it must split into. Both are owned copies, so the parameters stay
// valid after the suite is set up.
struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

// A failing case names itself in the test output.
void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << c.name;
}

class SplitLines : public ::testing::TestWithParam<SplitCase> {};

// The whole list is compared, so a lost or an extra empty line fails as surely as wrong text does.
TEST_P(SplitLines, GivesTheLinesOfTheText) {
    EXPECT_EQ(ConfigCSV::splitLines(GetParam().text), GetParam().lines);
}

// A doubled line feed counts as one line end, just as a carriage return with its line feed does.
// So "a\n\nb" gives two lines, while "a\n\n\nb" is one pair and one single line end, with an empty
// line between them. With "\r\n" the blank line stays, because each pair is already complete. Text
// after the last line end is a line even when it is empty, which is why empty text still gives one
// line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLines,
    ::testing::Values(SplitCase{"lf", "a\nb", {"a", "b"}}, SplitCase{"crlf", "a\r\nb", {"a", "b"}},
                      SplitCase{"cr", "a\rb", {"a", "b"}},
                      SplitCase{"oneBlankLineInLfDisappears", "a\n\nb", {"a", "b"}},
                      SplitCase{"twoBlankLinesInLfLeaveOne", "a\n\n\nb", {"a", "", "b"}},
                      SplitCase{"blankLineInCrlfStays", "a\r\n\r\nb", {"a", "", "b"}},
                      SplitCase{"finalLineEndGivesAnEmptyLine", "a\nb\n", {"a", "b", ""}},
                      SplitCase{"emptyText", "", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

// The fields must come out in order, and the key is only the first of them; at this level it has
// no special role.
struct FieldCase {
    const char* name;
    std::string line;
    Row fields;
};

// A failing case names itself in the test output.
void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.name;
}

class ParseLine : public ::testing::TestWithParam<FieldCase> {};

// White space is kept here, and only the accessors trim it, as the "cb id" row shows further down.
TEST_P(ParseLine, GivesTheUntrimmedFields) {
    EXPECT_EQ(ConfigCSV::parseCSVLine(GetParam().line), GetParam().fields);
}

// A separator at the end opens no field, so "key," gives one field and not two; only a quoted
// empty value makes an empty last field. Quotes count only at the start of a field: there a
// doubled quote stands for one quote, and whatever follows the closing quote up to the next
// separator is lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseLine,
    ::testing::Values(
        FieldCase{"plain", "a,b,c", {"a", "b", "c"}}, FieldCase{"emptyLineHasNoFields", "", {}},
        FieldCase{"trailingSeparatorAddsNoField", "key,", {"key"}},
        FieldCase{"emptyFieldsBetweenSeparators", ",a,,b", {"", "a", "", "b"}},
        FieldCase{"untrimmed", " a , b ", {" a ", " b "}},
        FieldCase{"quotedCommas", "k,\"1,2\",x", {"k", "1,2", "x"}},
        FieldCase{"doubledQuotes", "k,\"say \"\"hi\"\", ok\"", {"k", "say \"hi\", ok"}},
        FieldCase{"quotedEmpty", "k,\"\"", {"k", ""}},
        FieldCase{"quoteInsideUnquotedIsOrdinary", "k,a\"b", {"k", "a\"b"}},
        FieldCase{"unclosedQuoteTakesTheRest", "k,\"open, still, open", {"k", "open, still, open"}},
        FieldCase{"textAfterClosingQuoteIsDropped", "k,\"a\"junk,b", {"k", "a", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The callback gets the row by reference and must see the same fields that are returned. The
// semicolon shows that the separator is a parameter.
TEST(ParseLine, HandsTheFieldsToTheCallback) {
    Row seen;
    Row fields = ConfigCSV::parseCSVLine("a;b", ';', [&seen](Row& row) { seen = row; });
    EXPECT_EQ(fields, (Row{"a", "b"}));
    EXPECT_EQ(seen, fields);
}

// No value means that the text is not a number, which keeps it apart from a real zero.
struct NumberCase {
    const char* text;
    std::optional<double> value;
};

// The whole text must form one number, apart from white space at either end. So "1e", "0x" and "1
// 2" are refused instead of being read up to the first bad character. Hexadecimal takes a sign and
// either case: "-0x10" is minus 16 and "0XfF" is 255.
TEST(ReadNumber, DecimalAndHexWithWhiteSpaceAround) {
    const NumberCase cases[] = {
        {"7", 7},
        {" -2.5 ", -2.5},
        {"1e3", 1000},
        {".5", 0.5},
        {"5.", 5},
        {"0x1F", 31},
        {"\t0XfF\n", 255},
        {"-0x10", -16},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"1e", std::nullopt},
        {"0x", std::nullopt},
        {"1 2", std::nullopt},
        {"nan", std::nullopt},
        {"+", std::nullopt},
    };
    for (const NumberCase& c : cases) EXPECT_EQ(ConfigCSV::readNumber(c.text), c.value) << c.text;
}

// A file of every kind of row, read as each device class.
const char* kFile =
    "key,iphone4,iphone5,ipad,point4,point5,pointPad\r\n"
    "greeting,Hello,,Hi\r\n"
    "\r\n"
    "trailing,\r\n"
    "quotedEmpty,\"\"\r\n"
    "pair,\"1,2\"\r\n"
    "holey,\"1,x,3\"\r\n"
    "seven,7\r\n"
    "  cb id  ,\t abc \r\n"
    "twice,first\r\n"
    "twice,second\r\n"
    "coord,label,,,\"10,20\",,\"30,40\"\r\n"
    "hex,0x10\r\n"
    "quote,\"say \"\"hi\"\"\"\r\n"
    "broken,\"never closed, at all\r\n";

// Every test reads the same text under a chosen device class, since that class decides which
// column a lookup takes.
class ConfigFile : public ShellTest {
  protected:
    // Sets the device class through the globals, as the game does.
    ConfigCSV readAs(const engine::PlatformProfile& p) {
        // The profile has to be set before the globals load, because they take the device class
        // from it. The file is read last, so it never meets the class of an earlier call.
        engine::Platform::instance().setProfile(p);
        G::loadCommon();
        return ConfigCSV(kFile, "test.csv");
    }
};

const engine::PlatformProfile kIphone4 =
    deviceProfile(engine::OsKind::Ios, 640, 960, engine::IosTarget::Iphone);
const engine::PlatformProfile kIphone5 =
    deviceProfile(engine::OsKind::Ios, 640, 1136, engine::IosTarget::Iphone);
const engine::PlatformProfile kIpad =
    deviceProfile(engine::OsKind::Ios, 1536, 2048, engine::IosTarget::Ipad);
const engine::PlatformProfile kAndroid = deviceProfile(engine::OsKind::Android, 1080, 1920);

// The iphone5 cell of the greeting row is empty, so it takes "Hello" from the first column, while
// the ipad has its own "Hi". Android also reads "Hello".
TEST_F(ConfigFile, EmptyDeviceCellsFallBackToTheFirstColumn) {
    struct Case {
        engine::PlatformProfile profile;
        const char* greeting;
    };
    for (const Case& c : {Case{kIphone4, "Hello"}, Case{kIphone5, "Hello"}, Case{kIpad, "Hi"},
                          Case{kAndroid, "Hello"}}) {
        ConfigCSV csv = readAs(c.profile);
        EXPECT_EQ(csv.string("greeting"), c.greeting);
    }
}

TEST_F(ConfigFile, EveryAccessorOnEveryKindOfRow) {
    ConfigCSV csv = readAs(kIphone5);
    using V = std::vector<double>;
    // The separator at the end adds no field, so this row has a key and no value. The quoted empty
    // row below does have a value, the empty string.
    EXPECT_EQ(csv.string("trailing"), std::nullopt);
    EXPECT_EQ(csv.string("quotedEmpty"), "");
    // An existing but empty value is an empty list of numbers, not a missing one. A point needs
    // two numbers, so it stays none.
    EXPECT_EQ(csv.number("quotedEmpty"), ConfigCSV::Number(V{}));
    EXPECT_EQ(csv.point("quotedEmpty"), std::nullopt);
    EXPECT_EQ(csv.string("pair"), "1,2");
    EXPECT_EQ(csv.number("pair"), ConfigCSV::Number(V{1, 2}));
    EXPECT_EQ(csv.point("pair"), engine::Vec2(1, 2));
    EXPECT_EQ(csv.size("pair"), engine::Size(1, 2));
    // The part that is no number is skipped, not read as zero, so "1,x,3" leaves 1 and 3, and the
    // point is built from those two.
    EXPECT_EQ(csv.number("holey"), ConfigCSV::Number(V{1, 3}));
    EXPECT_EQ(csv.point("holey"), engine::Vec2(1, 3));
    // A lone number comes back as a plain double and not as a list of one, and it is too little
    // for a point or a size.
    EXPECT_EQ(csv.number("seven"), ConfigCSV::Number(7.0));
    EXPECT_EQ(csv.point("seven"), std::nullopt);
    EXPECT_EQ(csv.size("seven"), std::nullopt);
    EXPECT_EQ(csv.number("hex"), ConfigCSV::Number(16.0));
    EXPECT_EQ(csv.number("greeting"), std::nullopt);
    // Both the key and the value were padded in the file, the value with a tab as well.
    EXPECT_EQ(csv.string("cb id"), "abc");
    EXPECT_EQ(csv.string("quote"), "say \"hi\"");
    EXPECT_EQ(csv.string("broken"), "never closed, at all");
}

TEST_F(ConfigFile, MissingKeysAndTheHeaderGiveNothing) {
    ConfigCSV csv = readAs(kIphone4);
    // A missing key gives an empty result from every accessor, so callers need not check for the
    // key first.
    EXPECT_TRUE(csv.line("missing").empty());
    EXPECT_EQ(csv.string("missing"), std::nullopt);
    EXPECT_EQ(csv.number("missing"), std::nullopt);
    EXPECT_EQ(csv.point("missing"), std::nullopt);
    EXPECT_EQ(csv.stringCoord("missing"), ConfigCSV::StringCoord());
    EXPECT_TRUE(csv.linesKeyContains("missing").empty());
    EXPECT_EQ(csv.string("key"), std::nullopt);  // the header never matches
    EXPECT_TRUE(csv.linesKeyContains("key").empty());
    // The switch is read at lookup time, so it works on a file that is already parsed.
    csv.ignoreHeader = false;
    EXPECT_EQ(csv.string("key"), "iphone4");
}

TEST_F(ConfigFile, RowsAndKeysStayPairedAcrossAnEmptyRow) {
    ConfigCSV csv = readAs(kIphone4);
    // The text has fifteen rows, and the end of the last one adds an empty sixteenth.
    ASSERT_EQ(csv._csvlines.size(), 16u);  // the final line end gives one more line
    // Rows and keys share their index, so an empty row must keep a place in both lists. If only
    // one of them skipped it, every later key would point to the wrong row.
    ASSERT_EQ(csv._csvtable.size(), csv._csvkeys.size());
    EXPECT_TRUE(csv._csvtable[2].empty());
    EXPECT_EQ(csv._csvkeys[2], std::nullopt);
    EXPECT_EQ(csv._csvkeys[3], "trailing");
    EXPECT_EQ(csv.line("trailing"), (Row{"trailing"}));
    EXPECT_TRUE(logged("total 16 CSV lines in file test.csv"));
}

TEST_F(ConfigFile, DuplicateKeysAndContainmentLookups) {
    ConfigCSV csv = readAs(kIphone4);
    // A lookup by exact key stops at the first match, while the containment lookups return every
    // match in file order.
    EXPECT_EQ(csv.string("twice"), "first");
    EXPECT_EQ(csv.linesKeyContains("twice").size(), 2u);
    EXPECT_EQ(csv.stringKeyContains("tw"), (std::vector<std::string>{"first", "second"}));
    // Rows whose result is none are left out of the single-value lists ...
    EXPECT_EQ(csv.pointKeyContains("a"), (std::vector<engine::Vec2>{{1, 2}}));
    EXPECT_EQ(csv.sizeKeyContains("pai"), (std::vector<engine::Size>{{1, 2}}));
    EXPECT_EQ(csv.numberKeyContains("se").size(), 1u);  // seven; "second" is no number
    // ... but every pair is listed.
    auto coords = csv.stringCoordKeyContains("o");
    // The point of a pair comes from the point columns and not from the text, so "1,x,3" has no
    // point here although the point accessor finds one in it.
    ASSERT_EQ(coords.size(), 5u);  // quotedEmpty, holey, coord, quote, broken
    EXPECT_EQ(coords[0], ConfigCSV::StringCoord("", std::nullopt));
    EXPECT_EQ(coords[1], ConfigCSV::StringCoord("1,x,3", std::nullopt));
    EXPECT_EQ(coords[2], ConfigCSV::StringCoord("label", engine::Vec2(10, 20)));
}

// The row fills only the first and the last point column. The iphone5 therefore falls back to
// 10,20, while the ipad reads 30,40 and takes its label from the first text column.
TEST_F(ConfigFile, PointColumnsFollowTheDeviceClass) {
    EXPECT_EQ(readAs(kIphone5).stringCoord("coord"),
              ConfigCSV::StringCoord("label", engine::Vec2(10, 20)));
    EXPECT_EQ(readAs(kIpad).stringCoord("coord"),
              ConfigCSV::StringCoord("label", engine::Vec2(30, 40)));
}

TEST_F(ConfigFile, AnUnreadableFileIsEmptyAndNothingStops) {
    engine::Platform::instance().setProfile(kIphone4);
    G::loadCommon();
    std::shared_ptr<ConfigCSV> csv = ConfigCSV::create("no such file.csv");
    EXPECT_EQ(csv->string("appstore id"), std::nullopt);
    // A file that can't be read counts as empty text, and that still splits into one empty line.
    EXPECT_TRUE(logged("total 1 CSV lines in file no such file.csv"));
}

TEST_F(ConfigFile, ReadsAFileFromTheSearchPaths) {
    // The header comes first because lookups skip it. The value is read back as text, so 42 is
    // compared as a string.
    writeResource("app.csv", "key,a,b,c\nappstore id,42\n");
    engine::Platform::instance().setProfile(kIphone4);
    G::loadCommon();
    EXPECT_EQ(ConfigCSV::create("app.csv")->string("appstore id"), "42");
}

}  // namespace
