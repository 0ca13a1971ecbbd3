// The names under which the feed caches icons in the writable folder.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/MoreGamesData.h"

namespace {

// Accepts only a name that works as one path component: no separator, no leading dot, at most 100
// characters. The cast matters because a negative char passed to isalnum is undefined behaviour.
bool safeName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.front() == '.') return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
            return false;
    }
    return name.size() <= 100;
}

TEST(IconFileNameTest, KeepsTheLastSegmentAndItsExtension) {
    const std::string name = MoreGamesData::iconFileName("http://cdn.test/apps/42/icon.png");
    EXPECT_EQ(name.rfind("icon_", 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".png") << name;
    // Eight characters stand between "icon_" and ".png", 17 in all; only the length is compared,
    // so the digits here are placeholders.
    EXPECT_EQ(name.size(), std::string("icon_12345678.png").size()) << name;
}

TEST(IconFileNameTest, IsAlwaysASafeNameOfItsOwn) {
    const char* urls[] = {
        "http://cdn.test/a/icon.png",
        "http://cdn.test/b/icon.png",  // same last segment, other icon
        "http://cdn.test/",
        "http://cdn.test/..",
        "http://cdn.test/.",
        "http://cdn.test/a/..%2f..%2fetc%2fpasswd",
        "http://cdn.test/a/icon.png?size=2&v=a/b",
        "http://cdn.test/a/ic on\\..\\x.png",
        "no-slash-at-all",
        "",
        "http://cdn.test/.hidden.png",
        "http://cdn.test/\xC3\xA9t\xC3\xA9.png",
    };
    // The set merges equal names, so its size matches the twelve URLs only if no two of them share
    // a name.
    std::set<std::string> names;
    for (const char* url : urls) {
        const std::string name = MoreGamesData::iconFileName(url);
        EXPECT_TRUE(safeName(name)) << url << " -> " << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), std::size(urls)) << "two icons share a cache file";
    // A 5000-character segment has to be shortened to pass the length limit.
    EXPECT_TRUE(safeName(MoreGamesData::iconFileName("http://cdn.test/" + std::string(5000, 'a'))));
}

// A random or counted suffix could pass the tests above, but a cached icon could then not be found
// again by its URL.
TEST(IconFileNameTest, IsTheSameForTheSameUrl) {
    EXPECT_EQ(MoreGamesData::iconFileName("http://cdn.test/a/icon.png"),
              MoreGamesData::iconFileName("http://cdn.test/a/icon.png"));
}

}  // namespace
