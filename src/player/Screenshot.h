#pragma once
// Screenshots of the current frame. The pixels build installs the writer; until then
// the runner says that no renderer is available.

#include <functional>
#include <string>

namespace player {

// Writes the current frame as a PNG at `path`; returns "" on success, else the reason.
using ScreenshotWriter = std::function<std::string(const std::string& path)>;

void setScreenshotWriter(ScreenshotWriter writer);
const ScreenshotWriter& screenshotWriter();

// "DIR/screenshot-N.png" with the smallest N from 1 whose file does not exist yet, so
// that an earlier screenshot is never overwritten; the folder is made if need be.
std::string nextFreeScreenshotPath(const std::string& dir);

}  // namespace player
