/*
 * Turns the command line into Options, or into the text of the first error met. parseOptions walks
 * the arguments once from left to right, sets the plain flags itself and looks every other name up
 * in a table of readers, each of which checks its value before storing it. A repeated option
 * replaces the earlier value, except --variant, which adds to a list. An option that takes a value
 * needs an entry in the table, a plain flag a branch in the loop.
 */
#include "player/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "player/Script.h"

namespace player {

namespace {

// The whole text has to be the number: "12px" stops before the end and fails, as do a leading
// space, a plus sign and a value too large for long long.
bool parseInt(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// strtod skips leading spaces and takes forms such as "1e2" for 100. Comparing the end refuses
// trailing text, and isfinite refuses "inf", "nan" and numbers that overflow. The decimal point
// follows the C locale in force.
bool parseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// "WxH" with two positive whole numbers.
bool parseFrame(const std::string& text, engine::Size& out) {
    // Splits at the first x, so "640x960" gives 640 and 960, while "640x960x2" fails because
    // "960x2" is not a whole number.
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    long long w = 0, h = 0;
    if (!parseInt(text.substr(0, x), w) || !parseInt(text.substr(x + 1), h)) return false;
    if (w <= 0 || h <= 0 || w > 100000 || h > 100000) return false;
    out = engine::Size(static_cast<double>(w), static_cast<double>(h));
    return true;
}

// Reads the value of one option into the options; returns an error text or "".
using ValueReader = std::function<std::string(Options&, const std::string&)>;

// Built once, on the first call. The readers capture nothing and write only to the Options they
// are given, so one table serves every parse.
const std::map<std::string, ValueReader>& valueOptions() {
    static const std::map<std::string, ValueReader> readers = {
        {"--platform",
         [](Options& o, const std::string& v) -> std::string {
             if (v == "ios")
                 o.platform = engine::OsKind::Ios;
             else if (v == "android")
                 o.platform = engine::OsKind::Android;
             else if (v == "desktop")
                 o.platform = engine::OsKind::Desktop;
             else
                 return "--platform takes ios, android or desktop, not \"" + v + "\"";
             return {};
         }},
        {"--target",
         [](Options& o, const std::string& v) -> std::string {
             if (v == "iphone")
                 o.target = engine::IosTarget::Iphone;
             else if (v == "ipad")
                 o.target = engine::IosTarget::Ipad;
             else
                 return "--target takes iphone or ipad, not \"" + v + "\"";
             return {};
         }},
        {"--frame",
         [](Options& o, const std::string& v) -> std::string {
             if (!parseFrame(v, o.frame)) return "--frame takes WxH in pixels, not \"" + v + "\"";
             return {};
         }},
        {"--fps",
         [](Options& o, const std::string& v) -> std::string {
             long long fps = 0;
             // The range is checked on the wide type, before the cast to int could change the
             // number.
             if (!parseInt(v, fps) || fps < 1 || fps > 1000)
                 return "--fps takes a whole number from 1 to 1000, not \"" + v + "\"";
             o.fps = static_cast<int>(fps);
             return {};
         }},
        {"--seconds",
         [](Options& o, const std::string& v) -> std::string {
             double s = 0;
             // Zero is accepted, and so is the limit itself.
             if (!parseDouble(v, s) || s < 0 || s > kMaxScriptSeconds)
                 return "--seconds takes a number of seconds up to " +
                        std::to_string(static_cast<long>(kMaxScriptSeconds)) + ", not \"" + v +
                        "\"";
             o.seconds = s;
             return {};
         }},
        {"--seed",
         [](Options& o, const std::string& v) -> std::string {
             long long seed = 0;
             // The largest seed is that of long long, as parseInt refuses anything above it before
             // the cast.
             if (!parseInt(v, seed) || seed < 0)
                 return "--seed takes a whole number, not \"" + v + "\"";
             o.seed = static_cast<uint64_t>(seed);
             return {};
         }},
        {"--ads",
         [](Options& o, const std::string& v) -> std::string {
             if (v == "off")
                 o.ads = native::AdMode::Off;
             else if (v == "manual")
                 o.ads = native::AdMode::Manual;
             else if (v == "auto")
                 o.ads = native::AdMode::Auto;
             else
                 return "--ads takes off, manual or auto, not \"" + v + "\"";
             return {};
         }},
        {"--script", [](Options& o, const std::string& v) { return o.script = v, std::string(); }},
        {"--assets", [](Options& o, const std::string& v) { return o.assets = v, std::string(); }},
        {"--writable",
         [](Options& o, const std::string& v) { return o.writable = v, std::string(); }},
        {"--screenshots",
         [](Options& o, const std::string& v) { return o.screenshots = v, std::string(); }},
        {"--feed-url",
         [](Options& o, const std::string& v) { return o.feedUrl = v, std::string(); }},
        {"--album", [](Options& o, const std::string& v) { return o.album = v, std::string(); }},
        {"--variant",
         [](Options& o, const std::string& v) -> std::string {
             // Only the first = splits, so "a=b=c" selects variant "b=c" for "a". An empty name or
             // an empty variant is refused.
             const size_t eq = v.find('=');
             if (eq == std::string::npos || eq == 0 || eq + 1 == v.size())
                 return "--variant takes NAME=VARIANT, not \"" + v + "\"";
             o.variants.emplace_back(v.substr(0, eq), v.substr(eq + 1));
             return {};
         }},
        {"--scene",
         [](Options& o, const std::string& v) -> std::string {
             if (v.empty()) return "--scene takes a scene module's name";
             o.scene = v;
             return {};
         }},
    };
    return readers;
}

}  // namespace

ParseResult parseOptions(int argc, const char* const* argv) {
    Options options;
    // Lets an explicit --frame win over the iPad's frame whichever of --frame and --target comes
    // first, since the choice is made after the loop.
    bool frameGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--fps-log") {
            options.fpsLog = true;
            continue;
        }
        if (arg == "--audio-log") {
            options.audioLog = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad option after --help still gives an error.
            options.help = true;
            continue;
        }
        // Both "--fps 30" and "--fps=30".
        std::string value;
        bool inlineValue = false;
        // Cut at the first =, so "--variant=a=b" becomes the name "--variant" and the value "a=b".
        // The flags above were compared whole, so "--headless=1" gets past them and ends as an
        // unknown option.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        auto reader = valueOptions().find(arg);
        if (reader == valueOptions().end()) return "unknown option \"" + arg + "\"";
        // Tests the flag and not the value, so "--album=" passes an empty text on instead of
        // taking the next argument.
        if (!inlineValue) {
            if (i + 1 >= argc) return arg + " needs a value";
            // The next argument is taken whatever it looks like: in "--script --headless" the
            // script is named "--headless" and the flag is not set.
            value = argv[++i];
        }
        if (std::string error = reader->second(options, value); !error.empty()) return error;
        // By now arg holds the bare name, so both spellings of --frame count.
        frameGiven = frameGiven || arg == "--frame";
    }
    // Each device class has its own frame; the phone's is the default.
    if (!frameGiven && options.target == engine::IosTarget::Ipad)
        options.frame = engine::Size(1536, 2048);
    return options;
}

const char* usageText() {
    return "usage: makeover [--headless] [--platform ios|android|desktop] [--target iphone|ipad]\n"
           "                [--frame WxH] [--fps N] [--seconds S] [--script FILE]\n"
           "                [--assets DIR] [--writable DIR] [--screenshots DIR] [--seed N]\n"
           "                [--ads off|manual|auto] [--feed-url URL] [--album DIR]\n"
           "                [--variant NAME=VARIANT]... [--scene NAME] [--fps-log] [--audio-log]\n"
           "                [--help]\n"
           "Every option that takes a value also takes it as --option=value.\n";
}

}  // namespace player
