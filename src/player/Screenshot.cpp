#include "player/Screenshot.h"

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

}  // namespace player
