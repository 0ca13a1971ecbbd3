/*
 * Checks what the options name, sets up the engine and the native services, then runs the
 * registered game entry. The window player calls prepareRun, configureEngine and startGame in that
 * order, so a bad script or folder ends the run before any engine state is touched. The folder
 * rules are shared between the early check and the later set-up, so both work on the same paths.
 * Configuration lives in engine and native singletons and in gameLaunch(), which the game entry
 * reads when it starts.
 */
#include "player/Startup.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/World.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "native/CurlTransport.h"
#include "native/NativeHost.h"
#include "native/Utils.h"
#include "player/FrameCapture.h"
#include "player/GameEntry.h"

namespace player {

namespace fs = std::filesystem;

namespace {

// The resources are built into "bundle" next to the program; without one, the
// current folder is the root.
std::string defaultResourceRoot() {
    // The error_code overloads keep a failed lookup from throwing; it falls through to "."
    // instead. A program at /opt/game/makeover looks for /opt/game/bundle.
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        fs::path bundle = exe.parent_path() / "bundle";
        if (fs::is_directory(bundle, error)) return bundle.string();
    }
    return ".";
}

// Both checkFolders and prepareWritable resolve the option here, so the folder checked is the
// folder used. If the system has no usable temporary folder, the first part is empty and the
// result is the relative path "makeover-writable".
fs::path writableFolder(const std::string& requested) {
    std::error_code error;
    return requested.empty() ? fs::temp_directory_path(error) / "makeover-writable"
                             : fs::path(requested);
}

// "" when the folder exists (made if need be) and files can be written in it.
std::string usableFolder(const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) return error.message();
    if (!fs::is_directory(dir, error)) return "not a folder";
    // create_directories also succeeds on a folder that already exists but is read-only, so the
    // permissions are tested separately. Creating files inside needs search permission (X_OK) as
    // well as write permission.
    if (access(dir.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    return {};
}

}  // namespace

std::string checkFolders(const Options& options) {
    std::error_code error;
    if (!options.assets.empty() && !fs::is_directory(options.assets, error))
        return "the assets folder \"" + options.assets + "\" does not exist";
    // The writable folder is checked even when the option is empty, because the default has to
    // work too. The assets and screenshots folders are checked only when named.
    const fs::path writable = writableFolder(options.writable);
    if (std::string why = usableFolder(writable); !why.empty())
        return "cannot use the writable folder \"" + writable.string() + "\": " + why;
    if (!options.screenshots.empty())
        if (std::string why = usableFolder(options.screenshots); !why.empty())
            return "cannot use the screenshots folder \"" + options.screenshots + "\": " + why;
    return {};
}

namespace {

// A failure is only logged and the path is returned regardless, so callers that skipped
// checkFolders still get a configured engine.
std::string prepareWritable(const std::string& requested) {
    const fs::path dir = writableFolder(requested);
    if (std::string why = usableFolder(dir); !why.empty())
        engine::logf("cannot use the writable folder \"%s\": %s", dir.string().c_str(),
                     why.c_str());
    return dir.string();
}

}  // namespace

void configureEngine(const Options& options) {
    // A fresh start: everything an earlier start or test left (pictures, frames and
    // animation data of its files included) goes, then the options set the rest.
    G::resetWorld();
    engine::Director& director = engine::Director::instance();
    native::Http::instance().setTransport(native::curlTransport());
    // On simulated time every reply comes a fixed time after its request, however fast
    // the network and the machine are, so that a run gives the same log every time.
    if (options.headless)
        native::Http::instance().setSimulatedDelivery(kHeadlessReplyDelay,
                                                      native::kCurlTimeoutSeconds);

    engine::PlatformProfile profile;
    profile.os = options.platform;
    profile.target = options.target;
    profile.frameSize = options.frame;
    engine::Platform::instance().setProfile(profile);
    // The same 1.0 / fps goes into runSettingsOf, so the director and the script runner agree on
    // the length of a step: 50 fps gives 0.02 s in both.
    director.setAnimationInterval(1.0 / options.fps);

    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(options.assets.empty() ? defaultResourceRoot() : options.assets);
    files.addSearchPath("assets");
    files.setWritablePath(prepareWritable(options.writable));

    engine::Random& random = engine::Random::instance();
    // The lock is lifted before seeding and set again only for a seed from the options. The test
    // is for presence, so a seed of 0 counts as given.
    random.lockSeed(false);
    if (options.seed) {
        random.seed(*options.seed);
        random.lockSeed(true);
    } else {
        random.seedFromClock();
    }

    native::AdService::instance().setMode(options.ads);
    native::NativeSettings::instance().feedUrl = options.feedUrl;
    native::Utils::setAlbumFolder(options.album);
    installScreenshotWriter();
    // Must be filled before startGame, since the entry takes its variants and first scene from
    // here.
    gameLaunch() = {options.variants, options.scene};
}

bool prepareRun(const Options& options, Script& script) {
    ScriptLoad loaded = loadScriptFile(options.script);
    if (auto* error = std::get_if<std::string>(&loaded)) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return false;
    }
    if (std::string error = checkFolders(options); !error.empty()) {
        std::fprintf(stderr, "makeover: %s\n", error.c_str());
        return false;
    }
    // `script` is written only after both checks have passed, so on failure the caller's object is
    // unchanged.
    script = std::get<Script>(std::move(loaded));
    return true;
}

RunSettings runSettingsOf(const Options& options) {
    RunSettings settings;
    settings.interval = 1.0 / options.fps;
    settings.seconds = options.seconds;
    settings.screenshotsDir = options.screenshots;
    if (!options.script.empty()) settings.scriptName = options.script;
    return settings;
}

bool startGame() {
    const GameEntry& entry = gameEntry();
    if (!entry) {
        engine::logLine("this program holds no game to start");
        return false;
    }
    // The result says only that an entry was present and has been run, not how it ended.
    engine::guarded(entry);
    return true;
}

}  // namespace player
