#pragma once
// Named sprite frames, loaded from sprite-sheet property lists.
//
// Sheet formats read: the "frames" dictionary with per-frame keys "frame", "offset",
// "rotated", "sourceSize" (formats 1 and 2), "textureRect", "spriteOffset",
// "textureRotated", "spriteSourceSize" (format 3), or "x", "y", "width", "height",
// "offsetX", "offsetY", "originalWidth", "originalHeight" (format 0). The texture is
// "metadata/textureFileName" (or "realTextureFileName"), taken relative to the sheet's
// folder; without one, the sheet's name with ".png".

#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
  public:
    static SpriteFrameCache& instance();

    // Adds the sheet's frames; false (and a log line) when the sheet or its texture
    // cannot be read. A name already present is replaced.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& texturePath);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames() { frames_.clear(); }
    size_t size() const { return frames_.size(); }
    void reset() {
        frames_.clear();
        byFile_.clear();
    }

  private:
    bool addFrames(const std::string& plist, const std::string* texturePath);
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::vector<std::string>> byFile_;
};

}  // namespace engine
