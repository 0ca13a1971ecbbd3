#pragma once
// The generator's cache: the key each picture in the output folder was made with (its
// path, size, parameters and the version of the code that draws it), kept in a file
// beside the pictures. A picture whose key has not changed is not drawn again.

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace assetgen {

// A hash of a text, as 32 hex digits.
std::string keyOf(const std::string& text);

class DrawnCache {
  public:
    explicit DrawnCache(std::filesystem::path out);
    // True when the file is there and was made with this key.
    bool fresh(const std::string& path, const std::string& key) const;
    // Records the key a file was just made with (or found fresh with).
    void made(const std::string& path, const std::string& key);
    // Writes the keys of the files made or kept in this run.
    bool save() const;

  private:
    std::filesystem::path out_, index_;
    std::map<std::string, std::string> before_, now_;
    mutable std::mutex mutex_;
};

}  // namespace assetgen
