/*
 * Keeps one replaceable set of picture functions, which callers reach through media(). The set
 * starts with the engine's own functions; installMedia overwrites single entries and resetMedia
 * restores them all.
 */
#include "core/Media.h"

#include "core/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace shell {

namespace {

bool saveJpeg(engine::Node* node, int width, int height, const std::string& path) {
    if (!node || width <= 0 || height <= 0) return false;
    // The RefPtr holds the target until the function returns, on the failure path too.
    engine::RefPtr<engine::RenderTexture> target(engine::RenderTexture::create(width, height));
    if (!target) return false;  // a size the engine refuses, logged there
    // Clears to opaque black, since JPEG stores no transparency: whatever the node leaves
    // uncovered comes out black.
    target->beginWithClear(0, 0, 0, 1);
    target->drawNode(node);
    target->end();
    if (!target->saveToFile(path, engine::ImageFormat::Jpeg)) {
        cclog("the photo %s could not be written", path.c_str());
        return false;
    }
    return true;
}

MediaHooks defaults() {
    MediaHooks hooks;
    hooks.addImage = [](const std::string& path) -> engine::Ref* {
        return engine::TextureCache::instance().addImage(path);
    };
    hooks.removeUnusedTextures = [] { engine::TextureCache::instance().removeUnusedTextures(); };
    hooks.spriteWithTexture = [](engine::Ref* texture) -> engine::Node* {
        // The cast gives null for a null pointer or a Ref of another type, and the caller then
        // gets null instead of a sprite.
        auto* picture = dynamic_cast<engine::Texture2D*>(texture);
        return picture ? engine::Sprite::createWithTexture(picture) : nullptr;
    };
    hooks.saveJpeg = saveJpeg;
    return hooks;
}

}  // namespace

MediaHooks& media() {
    // Built on the first call, so the hooks are ready however early they are asked for.
    static MediaHooks hooks = defaults();
    return hooks;
}

void installMedia(MediaHooks hooks) {
    MediaHooks& current = media();
    if (hooks.addImage) current.addImage = std::move(hooks.addImage);
    if (hooks.removeUnusedTextures)
        current.removeUnusedTextures = std::move(hooks.removeUnusedTextures);
    if (hooks.spriteWithTexture) current.spriteWithTexture = std::move(hooks.spriteWithTexture);
    if (hooks.saveJpeg) current.saveJpeg = std::move(hooks.saveJpeg);
}

void resetMedia() {
    // Assigns into the same object, so references obtained earlier from media() stay valid and see
    // the defaults.
    media() = defaults();
}

}  // namespace shell
