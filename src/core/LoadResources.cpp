/*
 * Walks the three lists in turn, images first, and logs the counts with the time taken. Images go
 * through the replaceable shell::media() hooks, sounds and musics through the sound wrapper.
 */
#include "core/LoadResources.h"

#include "core/Log.h"
#include "core/Media.h"
#include "core/SoundWrapper.h"
#include "engine/Log.h"

namespace G {

// Returns a reference, so an argument that is no list, such as a single path, shares one static
// empty vector that outlives the call.
const std::vector<std::string>& PreloadArg::list() const {
    static const std::vector<std::string> none;
    const auto* paths = std::get_if<std::vector<std::string>>(&value_);
    return paths ? *paths : none;
}

void loadResources(const PreloadArg& images, const PreloadArg& sounds, const PreloadArg& musics) {
    const double start = engine::processorTime();
    int imageCount = 0;
    for (const std::string& path : images.list()) {
        // A null result leaves the count alone and the loop goes on to the next path.
        if (shell::media().addImage(path)) ++imageCount;
    }
    int soundCount = 0;
    for (const std::string& path : sounds.list()) {
        sound::preloadEffect(path);
        ++soundCount;
    }
    int musicCount = 0;
    for (const std::string& path : musics.list()) {
        sound::preloadMusic(path);
        ++musicCount;
    }
    cclog("loaded %d images, %d sounds and %d musics in %.2f seconds", imageCount, soundCount,
          musicCount, engine::processorTime() - start);
}

}  // namespace G
