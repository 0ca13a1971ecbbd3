#pragma once
// Scratch layers that a station makes from a picture and whose picture it swaps later:
// the faces of the makeup station and the nails of the nail station. Away from the
// running scene such a layer holds no picture (it keeps the path of its creation
// picture instead) and takes that picture back when it returns; its render texture,
// and with it the paint, never leaves it.

#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class ScratchLayer;

namespace scratch_pictures {

// The property of a scratch layer that keeps the path of its creation picture while it
// is out of the running scene (a std::string).
constexpr const char* kScratchImageBackup = "scratchImageBackup";

// Whether the layer logs "cleanup the scratch layer (tag N) on exit" when it leaves.
enum class ExitLog { Quiet, Logged };

// Builds one scratch layer from its creation picture (set up and reset: an erasing layer
// shows the picture whole, a painting one is empty), placed with its bottom-left corner
// at (x, y), and adds it to the parent at z and tag. It is no touch responder: painting
// reaches it only through the tools. Null, with a log line, without a parent.
ScratchLayer* addScratchLayer(const std::string& scratchImage, bool isScratchOut,
                              engine::Sprite* brushSprite, engine::Node* parentLayer, double x,
                              double y, int z, int tag, ExitLog exitLog = ExitLog::Quiet);

// Swaps a scratch layer's picture: the mode, a new scratch picture and a new set-up
// (its content size follows the picture, its render texture keeps its creation size);
// with needReset the texture starts again (out: the new picture whole; in: empty),
// otherwise the paint stays and the picture only feeds later strokes.
void setScratchImage(ScratchLayer* layer, bool isScratchOut, const std::string& scratchImage,
                     bool needReset);

}  // namespace scratch_pictures
