/*
 * Remembers between runs which key each output file was made with, so that an unchanged file can
 * be left alone. The constructor loads the last index into one map, fresh() answers from that map
 * and the disk, and made() fills a second map, which is the one save() writes. A path not passed
 * to made() in a run therefore drops out of the index, even if fresh() was true for it.
 */
#include "Cache.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace assetgen {

namespace fs = std::filesystem;

std::string keyOf(const std::string& text) {
    // Two 64-bit FNV-1a hashes with different seeds: a change detector, not a seal.
    uint64_t a = 0xcbf29ce484222325ull, b = 0x84222325cbf29ce4ull;
    for (unsigned char c : text) {
        a = (a ^ c) * 0x100000001b3ull;
        b = (b ^ c) * 0x100000001b3ull;
        b ^= b >> 29;
    }
    char hex[33];
    std::snprintf(hex, sizeof hex, "%016llx%016llx", static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b));
    return hex;
}

DrawnCache::DrawnCache(fs::path out) : out_(std::move(out)), index_(out_ / ".assetgen-cache") {
    std::ifstream in(index_);
    // The key is one word of hex digits, so the rest of the line can be a path with spaces in it.
    for (std::string key, path; in >> key && std::getline(in >> std::ws, path);)
        before_[path] = key;
}

bool DrawnCache::fresh(const std::string& path, const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = before_.find(path);
    std::error_code ec;
    return it != before_.end() && it->second == key && fs::is_regular_file(out_ / path, ec);
}

void DrawnCache::made(const std::string& path, const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    now_[path] = key;
}

bool DrawnCache::save() const {
    std::lock_guard<std::mutex> lock(mutex_);
    const fs::path temporary = index_.string() + ".new";
    {
        // The inner scope closes the stream, and so flushes it, before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        for (const auto& [path, key] : now_) out << key << ' ' << path << '\n';
        if (!out.good()) return false;
    }
    std::error_code ec;
    fs::rename(temporary, index_, ec);
    return !ec;
}

}  // namespace assetgen
