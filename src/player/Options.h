#pragma once
// The command line of `makeover`: which device the game runs as, how long and how
// fast the headless run goes, which script it plays and where files live.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Platform.h"
#include "native/NativeHost.h"

namespace player {

struct Options {
    bool headless = false;
    engine::OsKind platform = engine::OsKind::Desktop;
    engine::IosTarget target = engine::IosTarget::Iphone;
    engine::Size frame{640, 1136};  // without --frame: 1536x2048 for --target ipad
    int fps = 60;
    std::optional<double> seconds;  // default: one second past the script's last command
    std::string script;
    std::string assets;       // resource root; empty: next to the program, else "."
    std::string writable;     // empty: a folder under the system's temporary folder
    std::string screenshots;  // empty: the current folder
    std::optional<uint64_t> seed;
    native::AdMode ads = native::AdMode::Manual;
    std::string feedUrl;
    std::string album;  // the photo album folder; empty: the user's pictures folder
    // (module name, variant) pairs selected in the registry before the game loads any
    // module, in the order given; a later one for the same module wins.
    std::vector<std::pair<std::string, std::string>> variants;
    std::string scene;      // the first scene's module; empty: the home scene
    bool fpsLog = false;    // the window player logs its frame rate once a second
    bool audioLog = false;  // the window player logs what its mixer starts
    bool help = false;
};

// Either the options or a message saying what is wrong with the command line.
using ParseResult = std::variant<Options, std::string>;
ParseResult parseOptions(int argc, const char* const* argv);

const char* usageText();

}  // namespace player
