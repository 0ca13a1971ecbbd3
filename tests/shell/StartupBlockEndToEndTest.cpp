// The built program started as an iPhone with a 750x1334 frame prints that device's
// start-up block.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../common/TempFolder.h"

namespace {

// Runs the built program through a shell, reads all it prints until it exits, and looks for the
// start-up block as one unbroken piece of text.
TEST(StartupBlockEndToEnd, TheRunnerPrintsTheDevicesStartUpBlock) {
    const std::filesystem::path writable = makeTempFolder("makeover-block");
    const std::string command = std::string("'") + MAKEOVER_BINARY +
                                "' --headless --platform ios --frame 750x1334 --seconds 1 "
                                "--writable '" +
                                writable.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << output;
    std::filesystem::remove_all(writable);
    const std::string dashes(30, '-');
    // The width of 750 is fitted to 640, a factor of 0.853, printed as 0.85. The height becomes
    // 1334 x 640 / 750 = 1138.35, and centring the 960 high canvas leaves (1138.35 - 960) / 2 =
    // 89.17 below it.
    const std::string block = "\n" + dashes + "\nframe size: 750.00, 1334.00\n" +
                              "visible size: 640.00, 1138.35\ncanvas origin: 0.00, 89.17\n" +
                              "canvas size: 640.00, 960.00\ncanvas scale factor: 0.85\n" + dashes +
                              "\niOS device: iphone4\nis orientation landscape: false\n\n";
    EXPECT_NE(output.find(block), std::string::npos) << output;
}

}  // namespace
