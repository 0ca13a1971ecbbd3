/*
 * Replaces files atomically by writing a temporary file and renaming it over the target.
 * copyWholeFile() reads its source and hands the bytes to writeWholeFile(), which consults a table
 * of simulated folder faults. One mutex guards that table and is held for the whole write, so
 * writes run one at a time.
 */
#include "engine/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct FolderFault {
    bool readOnly = false;
    size_t bytesLeft = 0;  // when not read-only
};

struct Faults {
    std::mutex mutex;
    std::map<std::string, FolderFault> folders;  // by the folder's absolute normal form
};
Faults& faults() {
    static Faults f;
    return f;
}

std::string folderKey(const fs::path& folder) {
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    std::string key = (error ? folder : absolute).lexically_normal().string();
    // Drops the trailing slash that normalising keeps, so "/tmp/a/" and "/tmp/a" share a key; the
    // root stays "/".
    if (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

// The caller must hold the mutex for as long as it uses the pointer, which points into the map.
// Only the file's immediate parent is looked up.
FolderFault* faultFor(const fs::path& file) {
    if (faults().folders.empty()) return nullptr;
    const auto it = faults().folders.find(folderKey(file.parent_path()));
    return it == faults().folders.end() ? nullptr : &it->second;
}

// Writes every byte to the open file; false with errno set when it stops short. A
// full folder of the test seam takes what fits, then fails as a full disk does.
bool writeAll(int fd, std::string_view bytes, FolderFault* full) {
    while (!bytes.empty()) {
        size_t chunk = bytes.size();
        if (full) {
            if (full->bytesLeft == 0) {
                errno = ENOSPC;
                return false;
            }
            chunk = std::min(chunk, full->bytesLeft);
        }
        const ssize_t n = ::write(fd, bytes.data(), chunk);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so it is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // Charges what was really written, which may be less than the chunk.
        if (full) full->bytesLeft -= static_cast<size_t>(n);
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool failed(const std::string& path, int error) {
    logf("cannot write %s: %s", path.c_str(), std::strerror(error));
    return false;
}

}  // namespace

bool writeWholeFile(const std::string& path, std::string_view bytes) {
    const fs::path target(path);
    std::lock_guard lock(faults().mutex);
    FolderFault* fault = faultFor(target);
    if (fault && fault->readOnly) return failed(path, EROFS);
    // A hidden name beside the target, so that the rename stays within its folder.
    std::string temporary =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkstemp fills in the X's in place, so `temporary` then holds the real name for the rename
    // and the unlink.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return failed(path, errno);
    // mkstemp creates the file private to its owner, hence the fchmod. The fsync comes before the
    // rename so that the target's name does not come to stand for data not yet on disk.
    bool written = ::fchmod(fd, 0644) == 0 && writeAll(fd, bytes, fault) && ::fsync(fd) == 0;
    // Saved at once, because close() may overwrite errno. A close error counts only if nothing
    // failed earlier, so the first cause is logged.
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    if (written) error = errno;
    ::unlink(temporary.c_str());
    return failed(path, error);
}

bool copyWholeFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in.is_open()) {
        logf("cannot read %s", from.c_str());
        return false;
    }
    // The source is read completely before the target is touched. An empty source sets a fail bit
    // on `bytes`, not on `in`, and is copied as an empty file.
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        logf("cannot read %s", from.c_str());
        return false;
    }
    return writeWholeFile(to, bytes.str());
}

void failWritesIn(const std::string& folder, std::optional<size_t> bytesLeft) {
    std::lock_guard lock(faults().mutex);
    // No value means read-only; a value of 0 means a folder that is already full.
    faults().folders[folderKey(folder)] = {!bytesLeft, bytesLeft.value_or(0)};
}

void clearWriteFaults() {
    std::lock_guard lock(faults().mutex);
    faults().folders.clear();
}

}  // namespace engine
