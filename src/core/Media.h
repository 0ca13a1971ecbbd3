#pragma once
// What the shell needs of pictures: the texture cache, sprites of a texture and
// render textures saved as JPEG. The defaults are the engine's; tests put their own
// in place to watch what the shell asks for.

#include <functional>
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

namespace shell {

struct MediaHooks {
    // Adds a picture to the texture cache; null when it does not load.
    std::function<engine::Ref*(const std::string& path)> addImage;
    // Drops the textures that nothing uses any more.
    std::function<void()> removeUnusedTextures;
    // A new sprite showing a texture.
    std::function<engine::Node*(engine::Ref* texture)> spriteWithTexture;
    // Draws the node with its children into a render target of the given pixel size
    // and saves it as a JPEG file at the full path; false when nothing was written.
    std::function<bool(engine::Node* node, int width, int height, const std::string& path)>
        saveJpeg;
};

// The installed hooks; every hook is always callable (the defaults do nothing).
MediaHooks& media();
// Installs hooks; the ones left empty keep their current version.
void installMedia(MediaHooks hooks);
// Puts the engine's own back.
void resetMedia();

}  // namespace shell
