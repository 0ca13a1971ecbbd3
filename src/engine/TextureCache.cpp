#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/JpegCodec.h"
#include "engine/PngCodec.h"
#include "engine/ResourceLog.h"

namespace engine {

namespace {

// A picture file is read by what it holds: JPEG files start with the SOI marker, every
// other file is taken for a PNG (whose reader says why it is not one).
std::optional<Image> decodePicture(const std::string& bytes, std::string* reason) {
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xff &&
        static_cast<unsigned char>(bytes[1]) == 0xd8) {
        std::optional<Image> image = decodeJpeg(bytes);
        if (!image) *reason = "a JPEG file that cannot be read";
        return image;
    }
    return decodePng(bytes, reason);
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

std::string TextureCache::keyFor(const std::string& path) const {
    return FileUtils::instance().fullPathForFilename(path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string full = keyFor(path);
    if (full.empty()) {
        logMissingFile(path, "picture");
        return nullptr;
    }
    auto it = textures_.find(full);
    if (it != textures_.end()) return it->second.get();
    auto bytes = FileUtils::instance().getStringFromFile(full);
    if (!bytes) {
        logMissingFile(path, "picture");
        return nullptr;
    }
    // Pixels decoded on an earlier visit are taken back while the file is unchanged.
    const DecodedPictureCache::Fingerprint file = DecodedPictureCache::fingerprintOf(*bytes);
    std::optional<Image> image = DecodedPictureCache::instance().take(full, file);
    if (!image) {
        std::string reason;
        image = decodePicture(*bytes, &reason);
        if (!image) {
            logBrokenFile(path, "picture", reason);
            return nullptr;
        }
    }
    Texture2D* texture = Texture2D::create(std::move(*image), path);
    texture->keepPixelsWhenFreed(full, file);
    textures_[full] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    std::string full = keyFor(path);
    auto it = textures_.find(full);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A texture made this frame still carries its deferred release: it counts as used.
        if (it->second->getReferenceCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& path) {
    textures_.erase(keyFor(path));
}

}  // namespace engine
