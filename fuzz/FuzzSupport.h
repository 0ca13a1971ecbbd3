#pragma once
// What every fuzz target shares: a quiet engine (the log goes nowhere) with a resource
// folder and a writable folder of the process's own, and a way to hand the input to the
// readers that take a file.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace fuzz {

inline const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path d = std::filesystem::temp_directory_path() /
                                  ("makeover-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d / "res");
        std::filesystem::create_directories(d / "writable");
        engine::setLogSink([](const std::string&) {});
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setResourceRoot((d / "res").string());
        files.setWritablePath((d / "writable").string() + "/");
        return d;
    }();
    return dir;
}

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Writes the bytes as a resource file and gives its name relative to the resources.
inline std::string resource(const std::string& name, const std::string& bytes) {
    std::ofstream(folder() / "res" / name, std::ios::binary | std::ios::trunc) << bytes;
    return name;
}

// Ends the step: what was made for this input and let go is freed now.
inline void endStep() {
    engine::Director::instance().step();
}

}  // namespace fuzz
