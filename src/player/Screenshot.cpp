/*
 * Holds the process's one screenshot writer, empty until something sets it, and picks unused
 * numbered file names.
 */
#include "player/Screenshot.h"

#include <filesystem>
#include <system_error>

namespace player {

namespace {
ScreenshotWriter& writerSlot() {
    static ScreenshotWriter writer;
    return writer;
}
}  // namespace

void setScreenshotWriter(ScreenshotWriter writer) {
    writerSlot() = std::move(writer);
}
const ScreenshotWriter& screenshotWriter() {
    return writerSlot();
}

std::string nextFreeScreenshotPath(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(dir, error);
    for (unsigned n = 1;; ++n) {
        fs::path path = fs::path(dir) / ("screenshot-" + std::to_string(n) + ".png");
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (!fs::exists(fs::symlink_status(path, error))) return path.string();
    }
}

}  // namespace player
