#pragma once
// Textures by path. A texture is shared by every node that shows it; the cache holds
// one reference to each texture it loaded.

#include <map>
#include <string>

#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace engine {

class TextureCache {
  public:
    static TextureCache& instance();

    // The texture of a picture file, loaded through the search paths on first use.
    // A missing or broken file gives nullptr and one log line.
    Texture2D* addImage(const std::string& path);
    // Only what is already loaded; nullptr otherwise.
    Texture2D* getTextureForKey(const std::string& path) const;

    // Drops every texture that nothing but the cache holds. Sprites that are retained
    // but not in any tree still hold theirs.
    void removeUnusedTextures();
    // Drops every texture the cache holds. Textures still held elsewhere stay valid;
    // a later addImage loads the file again.
    void removeAllTextures();
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& path);

    size_t size() const { return textures_.size(); }
    // Forgets everything (a fresh start of the game).
    void reset() { textures_.clear(); }

  private:
    std::string keyFor(const std::string& path) const;
    std::map<std::string, RefPtr<Texture2D>> textures_;  // by full path
};

}  // namespace engine
