#pragma once
// The preload function: puts pictures into the texture cache and sound effects and
// musics into the audio engine before a scene needs them.

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace G {

// One argument of the preload function: a list of paths, a single path or nothing.
// Only a list is preloaded; a single path or nothing preloads nothing for that kind.
class PreloadArg {
  public:
    PreloadArg() = default;
    PreloadArg(std::nullptr_t) {}
    PreloadArg(const char* path) : value_(std::string(path)) {}
    PreloadArg(std::string path) : value_(std::move(path)) {}
    PreloadArg(std::vector<std::string> paths) : value_(std::move(paths)) {}
    PreloadArg(std::initializer_list<std::string> paths)
        : value_(std::vector<std::string>(paths)) {}

    bool isList() const { return std::holds_alternative<std::vector<std::string>>(value_); }
    // The paths of a list; empty for anything else.
    const std::vector<std::string>& list() const;

  private:
    std::variant<std::monostate, std::string, std::vector<std::string>> value_;
};

// Logs "loaded %d images, %d sounds and %d musics in %.2f seconds". Only pictures that
// load are counted; sounds and musics are counted whether or not they load.
void loadResources(const PreloadArg& images, const PreloadArg& sounds, const PreloadArg& musics);

}  // namespace G
