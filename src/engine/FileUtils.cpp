/*
 * Turns resource names into full paths and reads whole files, and keeps the folder for written
 * files. Lookups go through fullPathForFilename, so the existence check and the reader agree on
 * which file a name means. The resource root, search paths and writable folder are state of one
 * shared instance.
 */
#include "engine/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/WholeFile.h"

namespace fs = std::filesystem;

namespace engine {

FileUtils& FileUtils::instance() {
    static FileUtils files;
    return files;
}

void FileUtils::setResourceRoot(const std::string& dir) {
    std::error_code ec;
    // The error_code form does not throw; if it fails, the folder is kept as given.
    fs::path absolute = fs::absolute(dir.empty() ? fs::path(".") : fs::path(dir), ec);
    root_ = ec ? dir : absolute.lexically_normal().string();
}

void FileUtils::addSearchPath(const std::string& path) {
    for (const auto& p : searchPaths_)
        if (p == path) return;
    searchPaths_.push_back(path);
}

namespace {
// False for folders and missing files, and for errors, which do not throw.
bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}
}  // namespace

// With root "/data" and search path "ui", "a.png" is tried as /data/ui/a.png, then /data/a.png.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    fs::path asked(name);
    if (asked.is_absolute()) return isRegularFile(asked) ? name : std::string();
    for (const auto& search : searchPaths_) {
        fs::path base(search);
        if (!base.is_absolute()) base = fs::path(root_) / base;
        fs::path candidate = base / asked;
        if (isRegularFile(candidate)) return candidate.string();
    }
    fs::path candidate = fs::path(root_) / asked;
    return isRegularFile(candidate) ? candidate.string() : std::string();
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

// An empty file gives an empty string; nullopt means it was not found or could not be opened.
std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    std::string full = fullPathForFilename(name);
    if (full.empty()) return std::nullopt;
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void FileUtils::setWritablePath(const std::string& dir) {
    std::error_code ec;
    // Made absolute once, here: the paths handed out are used as they are, and a
    // relative folder would otherwise be added again by whoever takes a path as
    // relative to the writable folder.
    const fs::path absolute = fs::absolute(dir.empty() ? fs::path(".") : fs::path(dir), ec);
    writable_ = (ec ? fs::path(dir) : absolute).lexically_normal().string();
    // Guards the back() call below, which needs at least one character.
    if (writable_.empty()) writable_ = "./";
    if (writable_.back() != '/') writable_ += '/';
    fs::create_directories(writable_, ec);
}

// The root becomes the relative ".", so lookups follow the current folder until setResourceRoot is
// called again.
void FileUtils::reset() {
    clearWriteFaults();
    root_.assign(1, '.');
    searchPaths_.clear();
    writable_ = "/tmp/";
}

}  // namespace engine
