// The command line: each option's effect, and a clear message for bad ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/Options.h"

namespace {

using player::Options;
using player::parseOptions;

// Argument lists go through parse, which puts a program name in front because the real parser
// expects argv[0], and come back as a variant: Options on success, a message string on failure.
// Each test asserts which side is held before calling std::get, since asking for the other side
// throws. Two of the tests are tables, so a new spelling or refusal is one more row. The list is
// taken by value, so the insertion leaves a table's row as it was.
player::ParseResult parse(std::vector<const char*> args) {
    args.insert(args.begin(), "makeover");
    return parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(Options, DefaultsWithoutArguments) {
    auto parsed = parse({});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options& o = std::get<Options>(parsed);
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.platform, engine::OsKind::Desktop);
    EXPECT_EQ(o.frame, engine::Size(640, 1136));
    EXPECT_EQ(o.fps, 60);
    EXPECT_FALSE(o.seconds.has_value());
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_FALSE(o.fpsLog);
    EXPECT_FALSE(o.audioLog);
}

TEST(Options, ReadsEveryOption) {
    // The values differ from the defaults checked above, so an option that was ignored would show.
    // Most are given as two arguments, while "--ads=auto" covers the joined form.
    auto parsed = parse(
        {"--headless", "--platform", "ios",       "--target",   "ipad",       "--frame",
         "1536x2048",  "--fps",      "30",        "--seconds",  "2.5",        "--script",
         "s.txt",      "--assets",   "bundle",    "--writable", "w",          "--screenshots",
         "shots",      "--seed",     "42",        "--ads=auto", "--feed-url", "file:///feed.json",
         "--album",    "photos",     "--fps-log", "--audio-log"});
    // The streamed std::get runs only when the assertion fails, which is when the variant does
    // hold the string.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    const Options& o = std::get<Options>(parsed);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.platform, engine::OsKind::Ios);
    EXPECT_EQ(o.target, engine::IosTarget::Ipad);
    EXPECT_EQ(o.frame, engine::Size(1536, 2048));
    EXPECT_EQ(o.fps, 30);
    EXPECT_DOUBLE_EQ(o.seconds.value(), 2.5);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.assets, "bundle");
    EXPECT_EQ(o.writable, "w");
    EXPECT_EQ(o.screenshots, "shots");
    EXPECT_EQ(o.seed.value(), 42u);
    EXPECT_EQ(o.ads, native::AdMode::Auto);
    EXPECT_EQ(o.feedUrl, "file:///feed.json");
    EXPECT_EQ(o.album, "photos");
    EXPECT_TRUE(o.fpsLog);
    EXPECT_TRUE(o.audioLog);
}

TEST(Options, RejectsBadOptionsWithAMessage) {
    // The frame rows fail for different reasons: no height, a zero width, and a stray letter after
    // the digits. "1e25" is a well-formed number, refused for its size.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"--platform", "windows"}, "--platform takes ios, android or desktop"},
        {{"--target", "watch"}, "--target takes iphone or ipad"},
        {{"--frame", "640"}, "--frame takes WxH"},
        {{"--frame", "0x100"}, "--frame takes WxH"},
        {{"--frame", "64ax100"}, "--frame takes WxH"},
        {{"--fps", "0"}, "--fps takes a whole number"},
        {{"--fps", "sixty"}, "--fps takes a whole number"},
        {{"--seconds", "-1"}, "--seconds takes a number"},
        {{"--seconds", "1e25"}, "--seconds takes a number of seconds up to 86400"},
        {{"--seed", "x"}, "--seed takes a whole number"},
        {{"--ads", "always"}, "--ads takes off, manual or auto"},
        {{"--script"}, "--script needs a value"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        auto parsed = parse(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_NE(std::get<std::string>(parsed).find(message), std::string::npos)
            << std::get<std::string>(parsed);
    }
}

// The default frame depends on platform and target together, whichever comes first, and an
// explicit --frame wins on either side of --target: 768x1024 stays in both orders.
TEST(Options, EachDeviceClassHasItsOwnDefaultFrame) {
    const std::vector<std::pair<std::vector<const char*>, engine::Size>> cases = {
        {{"--platform", "ios", "--target", "ipad"}, {1536, 2048}},
        {{"--target=ipad", "--platform=ios"}, {1536, 2048}},
        {{"--platform", "ios", "--target", "iphone"}, {640, 1136}},
        {{"--target", "ipad", "--frame", "768x1024"}, {768, 1024}},
        {{"--frame", "768x1024", "--target", "ipad"}, {768, 1024}},
    };
    for (const auto& [args, frame] : cases) {
        auto parsed = parse(args);
        ASSERT_TRUE(std::holds_alternative<Options>(parsed));
        // Each row has at least two arguments, which args[1] relies on.
        EXPECT_EQ(std::get<Options>(parsed).frame, frame) << args[1] << " " << args.back();
    }
}

}  // namespace
