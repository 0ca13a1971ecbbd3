// Stands in for the window player until it is built: says so and fails.
#include "engine/Log.h"
#include "player/Window.h"

namespace player {

int runWindow(const Options&) {
    engine::logLine("window player not built; run with --headless");
    return 1;
}

}  // namespace player
