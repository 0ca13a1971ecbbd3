/*
 * Checks the JSON wrapper from text to value and back: parsing gives an optional document or an
 * error text, lookups read typed members from it, and set and dump change and print it. The string
 * cases run through one parameterized test, while refusals, nesting depth, member order and output
 * have tests of their own. Each test builds its own documents, so order between tests does not
 * matter.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "native/Json.h"

namespace {

using native::Json;

struct StringCase {
    const char* name;
    std::string document;  // {"s": ...}
    std::string expected;  // the decoded bytes of "s"
};

// A failing case names itself in the test output.
void PrintTo(const StringCase& c, std::ostream* out) {
    *out << c.name;
}

class JsonStringTest : public testing::TestWithParam<StringCase> {};

TEST_P(JsonStringTest, DecodesEscapesAsJsonDefinesThem) {
    std::string error;
    // ASSERT ends the test on a failed parse, before the empty optional would be dereferenced.
    std::optional<Json> doc = Json::parse(GetParam().document, &error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(doc->stringAt("s"), GetParam().expected);
}

// The raw strings hand the escapes to the parser undecoded. For the surrogate pair, 0x10000 +
// (0x3D << 10) + 0x200 gives U+1F600, four bytes in UTF-8. The em dash literal is split because
// "\x94b" would be read as one longer hex escape. Case names become part of the test names, so
// they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Escapes, JsonStringTest,
    testing::Values(StringCase{"e_acute", R"({"s":"caf\u00e9"})", "caf\xC3\xA9"},
                    StringCase{"em_dash", R"({"s":"a\u2014b"})",
                               "a\xE2\x80\x94"
                               "b"},
                    StringCase{"upper_hex", R"({"s":"\u00C9"})", "\xC3\x89"},
                    StringCase{"surrogate_pair", R"({"s":"\ud83d\ude00"})", "\xF0\x9F\x98\x80"},
                    // An escaped quote or backslash stays text and ends no string.
                    StringCase{"escaped_quote", R"({"s":"say \u0022hi\u0022","t":1})",
                               "say \"hi\""},
                    StringCase{"escaped_backslash", R"({"s":"a\u005c","t":"x"})", "a\\"},
                    StringCase{"plain_escapes", R"({"s":"\"\\\/\n"})", "\"\\/\n"}),
    [](const testing::TestParamInfo<StringCase>& info) { return info.param.name; });

TEST(JsonTest, EscapedQuoteCannotRewriteAnotherField) {
    std::optional<Json> doc =
        Json::parse(R"({"name":"x\u0022,\u0022url\u0022:\u0022evil","url":"good"})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->stringAt("url"), "good");
    EXPECT_EQ(doc->stringAt("name"), R"(x","url":"evil)");
}

TEST(JsonTest, RefusesBrokenText) {
    const char* broken[] = {
        "",
        "{",
        R"({"apps": [})",
        R"({"s":"\ud83d"})",  // a lone high surrogate
        R"({"s":"\u12"})",
        "{\"s\":\"\xFF\"}",  // not UTF-8
        R"({"a":1} trailing)",
        "not json",
    };
    for (const char* text : broken) {
        // A fresh string for each text, so a message left by an earlier case cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(Json::parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(JsonTest, RefusesDeepNestingWithoutRunningOutOfStack) {
    const std::string deep(100000, '[');
    std::string error;
    EXPECT_FALSE(Json::parse(deep, &error));
    // The brackets are also unclosed, so refusal alone proves nothing about depth; the message
    // does.
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;

    // The limit is inclusive: exactly kMaxDepth levels still parse.
    const std::string ok = std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']');
    EXPECT_TRUE(Json::parse(ok));
}

TEST(JsonTest, ReadsKindsAndKeepsMemberOrder) {
    std::optional<Json> doc =
        Json::parse(R"({"z":1,"a":[true,null,2.5,-3],"m":{"k":"v"},"big":18446744073709551615})");
    ASSERT_TRUE(doc);
    ASSERT_TRUE(doc->isObject());
    // A container sorted by key would put "a" first.
    EXPECT_EQ(doc->asObject()->front().first, "z");
    const Json::Array* a = doc->find("a")->asArray();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->size(), 4u);
    EXPECT_EQ((*a)[0].asBool(), true);
    EXPECT_TRUE((*a)[1].isNull());
    EXPECT_EQ((*a)[2].asNumber(), 2.5);
    EXPECT_EQ((*a)[3].asInteger(), -3);
    EXPECT_EQ(doc->find("m")->stringAt("k"), "v");
    EXPECT_FALSE(doc->find("missing"));
    EXPECT_FALSE(doc->stringAt("z"));  // a number is not a text
    // 2^64 - 1 does not fit a signed 64-bit integer, yet it must still read as a number.
    EXPECT_TRUE(doc->find("big")->asNumber());
}

TEST(JsonTest, SetAddsOrReplacesAndDumpShowsIt) {
    std::optional<Json> doc = Json::parse(R"({"name":"caf\u00e9"})");
    ASSERT_TRUE(doc);
    doc->set("icon_file", "/tmp/a.png");
    doc->set("name", "b");
    // Replacing name keeps its place ahead of icon_file, though it was set last.
    EXPECT_EQ(doc->dump(2), "{\n  \"name\": \"b\",\n  \"icon_file\": \"/tmp/a.png\"\n}");
    Json bytes;
    bytes.set("s", std::string("\xFF"));  // not UTF-8: shown replaced, never thrown
    EXPECT_EQ(bytes.dump(-1), "{\"s\":\"\xEF\xBF\xBD\"}");
}

}  // namespace
