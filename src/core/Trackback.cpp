#include "core/Trackback.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/Guard.h"
#include "engine/Log.h"

namespace G {

namespace {

// "binary(mangled+0x1f) [0x...]" with the mangled name made readable when it can be.
std::string readableFrame(const char* symbol) {
    std::string text(symbol);
    size_t open = text.find('(');
    size_t plus = text.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
    std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !name) return text;
    return text.substr(0, open + 1) + name.get() + text.substr(plus);
}

void logCallStack() {
    constexpr int kMaxFrames = 64;
    void* frames[kMaxFrames];
    int count = backtrace(frames, kMaxFrames);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    engine::logLine("stack traceback:");
    // Frame 0 is this function and frame 1 the handler itself: start at the caller.
    for (int i = 2; i < count; ++i) {
        std::string frame = symbols ? readableFrame(symbols.get()[i]) : std::string("?");
        // The standard library's call plumbing says nothing about where the error was.
        size_t name = frame.find('(');
        if (name != std::string::npos && frame.compare(name + 1, 5, "std::") == 0) continue;
        engine::logLine("\t" + frame);
    }
}

}  // namespace

void TRACKBACK(const std::string& message) {
    const std::string dashes(40, '-');
    engine::logLine(dashes);
    engine::logLine("ERROR: " + message);
    engine::logLine("");
    logCallStack();
    engine::logLine(dashes);
}

void installErrorHandler() {
    engine::setErrorHandler(TRACKBACK);
}

}  // namespace G
