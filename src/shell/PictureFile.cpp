/*
 * Tests a picture by really loading it through the shared texture cache, then removes the texture
 * it got.
 */
#include "shell/PictureFile.h"

#include "engine/TextureCache.h"

namespace shell {

bool pictureFileDecodes(const std::string& fullPath) {
    engine::TextureCache& cache = engine::TextureCache::instance();
    engine::Texture2D* texture = cache.addImage(fullPath);
    if (!texture) return false;
    cache.removeTexture(texture);
    return true;
}

}  // namespace shell
