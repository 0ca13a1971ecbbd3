/*
 * Holds the shared table of picture functions, whose defaults return null, do nothing or report
 * failure until installMedia replaces them one by one.
 */
#include "shell/Media.h"

#include "shell/Log.h"

namespace shell {

namespace {

MediaHooks defaults() {
    MediaHooks hooks;
    hooks.addImage = [](const std::string&) -> engine::Ref* { return nullptr; };
    hooks.removeUnusedTextures = [] {};
    // Callers must expect null here: the foreground cover, for one, then falls back to a plain
    // node.
    hooks.spriteWithTexture = [](engine::Ref*) -> engine::Node* { return nullptr; };
    hooks.saveJpeg = [](engine::Node*, int, int, const std::string& path) {
        cclog("no render textures: %s not written", path.c_str());
        // False tells the caller that no file was written.
        return false;
    };
    return hooks;
}

}  // namespace

MediaHooks& media() {
    static MediaHooks hooks = defaults();
    return hooks;
}

void installMedia(MediaHooks hooks) {
    MediaHooks& current = media();
    // An empty entry is skipped, so a partial set leaves the other functions as they were.
    if (hooks.addImage) current.addImage = std::move(hooks.addImage);
    if (hooks.removeUnusedTextures)
        current.removeUnusedTextures = std::move(hooks.removeUnusedTextures);
    if (hooks.spriteWithTexture) current.spriteWithTexture = std::move(hooks.spriteWithTexture);
    if (hooks.saveJpeg) current.saveJpeg = std::move(hooks.saveJpeg);
}

}  // namespace shell
