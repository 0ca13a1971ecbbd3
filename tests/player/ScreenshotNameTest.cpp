// The window's F12 screenshots take the next free name and never overwrite one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../common/TempFolder.h"
#include "player/Screenshot.h"

namespace {

namespace fs = std::filesystem;

// A folder fills up step by step while the next name is asked for: 1 when nothing is there, 2
// while only 1 and 3 are taken, and 4 once the gap is closed.
TEST(ScreenshotName, TakesTheFirstFreeNumber) {
    const fs::path top = makeTempFolder("makeover-f12");
    // Left uncreated on purpose, as the first call has to make it.
    const fs::path dir = top / "shots";

    EXPECT_EQ(player::nextFreeScreenshotPath(dir.string()), (dir / "screenshot-1.png").string());
    EXPECT_TRUE(fs::is_directory(dir)) << "the folder is made";
    std::ofstream(dir / "screenshot-1.png") << "earlier run";
    std::ofstream(dir / "screenshot-3.png") << "earlier run";
    // The gap is used before any number past the highest.
    EXPECT_EQ(player::nextFreeScreenshotPath(dir.string()), (dir / "screenshot-2.png").string());
    std::ofstream(dir / "screenshot-2.png") << "just now";
    EXPECT_EQ(player::nextFreeScreenshotPath(dir.string()), (dir / "screenshot-4.png").string());

    fs::remove_all(top);
}

}  // namespace
