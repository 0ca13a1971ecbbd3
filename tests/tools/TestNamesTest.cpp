// Every case of a parameterised test has a readable name and prints as it, so that a
// failing case reads "where GetParam() = iphone5" rather than as the bytes of its
// struct, and its name pasted into ctest -R finds it. A struct without a PrintTo (or
// an instantiation without a name generator) shows up here by its suite.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "../common/RunCommand.h"

namespace {

TEST(TestNames, EveryCaseHasANameAndPrintsAsIt) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const CommandResult listing = runCommand("'" + self + "' --gtest_list_tests 2>&1");
    ASSERT_EQ(listing.status, 0) << listing.output;
    const std::regex numbered(R"(/[0-9]+$)");
    std::set<std::string> bytes, numbers;
    std::istringstream lines(listing.output);
    std::string suite;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != ' ') {
            suite = line.substr(0, line.find(' '));
            continue;
        }
        const std::string name = line.substr(0, line.find("  #"));
        if (line.find("-byte object") != std::string::npos) bytes.insert(suite);
        if (std::regex_search(name, numbered)) numbers.insert(suite);
    }
    EXPECT_TRUE(bytes.empty()) << "cases that print as bytes (give their struct a PrintTo): "
                               << ::testing::PrintToString(bytes);
    EXPECT_TRUE(numbers.empty()) << "cases named by number (give the instantiation a name "
                                    "generator): "
                                 << ::testing::PrintToString(numbers);
}

}  // namespace
