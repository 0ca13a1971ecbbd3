// The command line's choices for the game's start-up: registry variants and the first
// scene, with a clear message for a malformed one.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "player/Options.h"

namespace {

using player::Options;

// Puts the program name in front, as argv[0], so that tests list only the arguments. The list is a
// copy, which leaves the caller's table unchanged.
player::ParseResult parse(std::vector<const char*> args) {
    args.insert(args.begin(), "makeover");
    return player::parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(LaunchOptions, VariantsRepeatInOrderAndSceneNamesAModule) {
    // In the joined form the first equals sign ends the option's name and the second parts NAME
    // from VARIANT.
    auto parsed = parse({"--variant", "config_preload=config_preload2", "--scene", "scene_map",
                         "--variant=loadings/OMU/scene_loading=loadings/TAV/scene_loading"});
    // The message is built only on failure, so std::get never asks a successful result for its
    // error text.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    const Options& o = std::get<Options>(parsed);
    // A vector of pairs, so the comparison checks the order as well.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"config_preload", "config_preload2"},
        {"loadings/OMU/scene_loading", "loadings/TAV/scene_loading"}};
    EXPECT_EQ(o.variants, expected);
    EXPECT_EQ(o.scene, "scene_map");
}

TEST(LaunchOptions, NoneMeansTheLiveModulesAndHome) {
    // An error result would make std::get throw and fail the test.
    const Options o = std::get<Options>(parse({}));
    EXPECT_TRUE(o.variants.empty());
    EXPECT_EQ(o.scene, "");
}

TEST(LaunchOptions, RejectsAMalformedChoice) {
    // In turn: no equals sign, an empty name, an empty variant, no value at all, an empty scene.
    // Each text need only be part of the message.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--variant", "scene_home"}, "--variant takes NAME=VARIANT, not \"scene_home\""},
        {{"--variant", "=config_preload2"}, "--variant takes NAME=VARIANT"},
        {{"--variant", "config_preload="}, "--variant takes NAME=VARIANT"},
        {{"--variant"}, "--variant needs a value"},
        {{"--scene="}, "--scene takes a scene module's name"},
    };
    for (const auto& [args, message] : cases) {
        auto parsed = parse(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << args[0];
        EXPECT_NE(std::get<std::string>(parsed).find(message), std::string::npos)
            << std::get<std::string>(parsed);
    }
}

}  // namespace
