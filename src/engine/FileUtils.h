#pragma once
// Resource files. Relative names are looked up in the search paths, in the order
// they were added, each taken relative to the resource root; then the root itself.
// Absolute names are used as they are. Packed archives ("assets.pak") are not
// mounted: only their existence is reported.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
  public:
    static FileUtils& instance();

    // Kept absolute, so a full path handed out can be looked up again as it is.
    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return root_; }
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void clearSearchPaths() { searchPaths_.clear(); }

    // The full path of a relative name, or "" when no search path holds it.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    std::optional<std::string> getStringFromFile(const std::string& name) const;

    // A relative folder is taken from the current folder now and kept absolute.
    void setWritablePath(const std::string& dir);
    // Absolute, and ends with a slash.
    const std::string& getWritablePath() const { return writable_; }

    void reset();

  private:
    std::string root_ = ".";
    std::vector<std::string> searchPaths_;
    std::string writable_ = "/tmp/";
};

}  // namespace engine
