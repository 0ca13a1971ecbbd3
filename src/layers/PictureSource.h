#pragma once
// A picture handed to a layer: a node to hold (a sprite, or a layer), or the path of an
// image to load into a new sprite.

#include <cstddef>
#include <string>
#include <utility>

namespace engine {
class Node;
}

class PictureSource {
  public:
    PictureSource() = default;
    PictureSource(std::nullptr_t) {}
    PictureSource(engine::Node* node) : node_(node) {}
    PictureSource(std::string path) : path_(std::move(path)), isPath_(true) {}
    PictureSource(const char* path) : PictureSource(std::string(path ? path : "")) {}

    bool empty() const { return !node_ && !isPath_; }
    bool isPath() const { return isPath_; }
    const std::string& path() const { return path_; }
    // The node given, or a new sprite of the path; null when there is none.
    engine::Node* make() const;

  private:
    engine::Node* node_ = nullptr;
    std::string path_;
    bool isPath_ = false;
};
