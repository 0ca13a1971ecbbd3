#include "shell/Common.h"

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DeviceClass.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/ModuleRegistry.h"
#include "core/SoundSettings.h"
#include "core/Trackback.h"
#include "engine/Guard.h"

namespace G {

void loadCommon() {
    // 1. Logging is always there; the error handler is installed.
    installErrorHandler();
    // 2. The engine's timers and actions need no loading.
    // 3. Screen values; the design size and canvas stay empty until the start-up sets them.
    loadScreenValues();
    // 4. Orientation, desktop player and device class flags.
    loadDeviceFlags();
    // 5. The pickers (iOS rules until step 11), the canvas setter and the photo writer.
    useAndroidPickers(false);
    // 6. Sound settings.
    loadSoundSettings();
    // 7. and 12. The store identifier and the other start-up values are set with the
    // game state below; 8. the feed starts fetching at once.
    shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
    if (modules.has(kFeedModule)) engine::guarded([&] { modules.load(kFeedModule); });
    // 9. The preload function and the popup presenter need no loading.
    // 10. The lifecycle hooks are declared empty.
    loadLifecycleValues();
    // 11. Android, and its pickers, before anything reads a per-device value.
    loadAndroidFlag();
    useAndroidPickers(isAndroid);
    // 12. The game state with its initial values.
    loadGameState();
    registerStateDump();
    // 13. The retain helpers need no loading. 14. The data module, last.
    database::load();
}

}  // namespace G
