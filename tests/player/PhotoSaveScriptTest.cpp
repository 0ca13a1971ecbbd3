// A photo saved into a writable folder that is full, played by the built program under
// the system's file-size limit (the disk's refusal, without filling a disk): the
// player is told, the popup closes after the message, and no part of the new photo
// replaces the one before.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../common/ScriptRun.h"

namespace {

using PhotoSaveScript = ScriptRunTest;

TEST_F(PhotoSaveScript, AFullWritableFolderTellsThePlayerAndKeepsThePhotoBefore) {
    const std::filesystem::path writable = dir / "w", album = dir / "album";
    std::filesystem::create_directories(writable);
    std::ofstream(writable / "screenshot.jpg") << "the photo before";
    std::ofstream(dir / "run.script") << "at 4 tap 64 976\n"    // the menu
                                         "at 5 tap 64 736\n"    // its camera
                                         "at 7 tap 490 140\n"   // the popup's save button
                                         "at 8 dump tree\n"     // the popup is open
                                         "at 8.5 alert ok\n"    // the message box
                                         "at 9.5 dump tree\n";  // and gone
    // 16 blocks of 512 bytes: far less than a photo. With the limit's signal ignored a
    // write past it fails as a full disk's does.
    const CommandResult run = runCommand(
        "ulimit -f 16; trap '' XFSZ; cd '" + dir.string() + "' && exec '" + MAKEOVER_BINARY +
        "' --headless --script run.script --platform ios --scene scene_show --writable w "
        "--album '" +
        album.string() + "' 2>&1");
    const std::string& out = run.output;
    EXPECT_EQ(run.status, 0) << out;
    EXPECT_NE(out.find("native alert: \"Photo Not Saved\" \"Sorry, your photo could not be "
                       "saved.\" [Ok]"),
              std::string::npos)
        << out;
    const size_t answered = out.find("[8.500] alert ok");
    ASSERT_NE(answered, std::string::npos) << out;
    EXPECT_NE(out.rfind("menu/share/save.png", answered), std::string::npos) << "the popup was up";
    EXPECT_EQ(out.find("menu/share/save.png", answered), std::string::npos) << "and has closed";

    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(writable)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1u) << "no part of the new photo is left";
    std::ifstream in(writable / "screenshot.jpg");
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), "the photo before");
    EXPECT_TRUE(!std::filesystem::exists(album) || std::filesystem::is_empty(album));
}

}  // namespace
