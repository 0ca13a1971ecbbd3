/*
 * Turns a sprite sheet's property list into frames found by name. Both public loaders go through
 * addFrames, which parses the sheet, settles the texture's path, gets the texture from the texture
 * cache and then builds and registers the frames one at a time. Names go into a map of frames and
 * also into a list kept for the sheet's path, which is how a sheet's frames are removed together
 * later.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/FileUtils.h"
#include "engine/Plist.h"
#include "engine/ResourceLog.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// Keeps the closing slash so that a file name can be appended directly: "ui/a.plist" gives "ui/",
// and a bare "a.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// One frame entry of any of the sheet formats.
SpriteFrame* frameFrom(Texture2D* texture, const PlistValue& entry, int format) {
    // Format 0 stores plain numbers and has no rotation key. Without an original size the frame
    // counts as untrimmed.
    if (format == 0) {
        Rect rect(entry.numberOr("x", 0), entry.numberOr("y", 0), entry.numberOr("width", 0),
                  entry.numberOr("height", 0));
        Vec2 offset(entry.numberOr("offsetX", 0), entry.numberOr("offsetY", 0));
        Size original(entry.numberOr("originalWidth", rect.size.width),
                      entry.numberOr("originalHeight", rect.size.height));
        return SpriteFrame::create(texture, rect, false, offset, original);
    }
    bool v3 = format == 3;
    auto rect = parsePlistRect(entry.stringOr(v3 ? "textureRect" : "frame", ""));
    // An entry without a readable rectangle is skipped by addFrames; the other entries still load.
    if (!rect) return nullptr;
    Vec2 offset =
        parsePlistPoint(entry.stringOr(v3 ? "spriteOffset" : "offset", "")).value_or(Vec2());
    bool rotated = entry.boolOr(v3 ? "textureRotated" : "rotated", false);
    auto source = parsePlistPoint(entry.stringOr(v3 ? "spriteSourceSize" : "sourceSize", ""));
    Size original = source ? Size(source->x, source->y) : rect->size;
    return SpriteFrame::create(texture, *rect, rotated, offset, original);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addFrames(plist, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& texturePath) {
    return addFrames(plist, &texturePath);
}

bool SpriteFrameCache::addFrames(const std::string& plist, const std::string* texturePath) {
    auto text = FileUtils::instance().getStringFromFile(plist);
    if (!text) {
        logMissingFile(plist, "sprite sheet");
        return false;
    }
    std::string reason;
    auto root = parsePlist(*text, &reason);
    const PlistValue* frames = root ? root->find("frames") : nullptr;
    if (!frames || frames->kind != PlistValue::Kind::Dict) {
        logBrokenFile(plist, "sprite sheet", root ? "no frames" : reason);
        return false;
    }
    const PlistValue* meta = root->find("metadata");
    // Only 0 and 3 are told apart later, so a sheet without metadata, or with another number, is
    // read with the format 1 and 2 keys.
    int format = meta ? static_cast<int>(meta->numberOr("format", 2)) : 2;
    std::string textureFile;
    if (texturePath) {
        textureFile = *texturePath;
    } else {
        std::string named =
            meta ? meta->stringOr("realTextureFileName", meta->stringOr("textureFileName", ""))
                 : "";
        if (!named.empty()) {
            textureFile = folderOf(plist) + named;
        } else {
            // For "ui/a.plist" this gives "ui/a.png". With no dot, substr takes the whole name and
            // ".png" is added to it.
            size_t dot = plist.find_last_of('.');
            textureFile = plist.substr(0, dot) + ".png";
        }
    }
    Texture2D* texture = TextureCache::instance().addImage(textureFile);
    // Nothing has been registered yet, so a failed texture leaves the frames and the sheet's name
    // list as they were.
    if (!texture) return false;
    std::vector<std::string>& names = byFile_[plist];
    for (const auto& [name, entry] : frames->dict) {
        SpriteFrame* frame = frameFrom(texture, entry, format);
        if (!frame) continue;
        addSpriteFrame(frame, name);
        // Loading a sheet again lists its names twice, which does no harm because erasing an
        // absent name does nothing.
        names.push_back(name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frame->setName(name);
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = byFile_.find(plist);
    if (it == byFile_.end()) return;
    // The cache only lets go of its references here: a sprite showing one of these frames holds
    // its own.
    for (const std::string& name : it->second) frames_.erase(name);
    byFile_.erase(it);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

}  // namespace engine
