#pragma once
// The photo writer: renders a canvas-sized node, anchored at its centre, at the
// screen's pixel size into a JPEG file in the writable folder.

#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace G {

// The full path of the written file, or nothing when it was not saved.
std::optional<std::string> saveImageFile(engine::Node* node, const std::string& fileName);

}  // namespace G
