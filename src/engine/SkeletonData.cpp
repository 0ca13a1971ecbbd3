/*
 * Builds a skeleton from two text files: the atlas gives the page name and region rectangles, the
 * JSON gives bones, slots, default-skin attachments and timelines. load() returns null before
 * reading any bones if a file, the JSON or the page picture fails. Bone names turn into indices as
 * the bones are read, and slots and timelines look them up afterwards, so the bones must come
 * first. Lengths are multiplied by the load scale on the way in; angles and scale factors are not.
 */
#include "engine/SkeletonData.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/JsonFields.h"
#include "engine/ResourceLog.h"
#include "engine/TextureCache.h"

namespace engine {

using nlohmann::json;

namespace {

// Stripping \r as well lets files with Windows line ends read the same, and makes their blank
// lines count as empty.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    // An all-blank string has no first character to keep, so it is caught before the length is
    // worked out. For "  ab ", a = 2 and b = 3 give a length of 2.
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::vector<double> numbers(const std::string& s) {
    std::vector<double> out;
    std::stringstream in(s);
    // "2, 4" gives {2, 4}. Text that is no number, such as "true", gives 0, so callers check the
    // key and the count before using the values.
    for (std::string part; std::getline(in, part, ',');) out.push_back(std::atof(part.c_str()));
    return out;
}

// Returns the page picture's name; fills the regions.
std::string readAtlas(const std::string& text, std::map<std::string, AtlasRegion>& regions) {
    std::istringstream in(text);
    std::string line, page, current;
    bool expectPage = true;
    while (std::getline(in, line)) {
        std::string t = trim(line);
        if (t.empty()) {
            expectPage = true;
            continue;
        }
        size_t colon = t.find(':');
        // A line without a colon is a name; the first one is the page picture's, and settings that
        // follow a region name belong to that region.
        if (colon == std::string::npos) {
            if (expectPage && page.empty()) {
                page = t;
            } else {
                current = t;
                regions[current] = AtlasRegion{};
            }
            expectPage = false;
            continue;
        }
        if (current.empty()) continue;  // page settings
        std::string key = trim(t.substr(0, colon)), value = trim(t.substr(colon + 1));
        AtlasRegion& r = regions[current];
        std::vector<double> n = numbers(value);
        // Both spellings mean the same quarter turn.
        if (key == "rotate") r.rotated = value == "true" || value == "90";
        if (key == "xy" && n.size() == 2) r.rect.origin = Vec2(n[0], n[1]);
        if (key == "size" && n.size() == 2) r.rect.size = Size(n[0], n[1]);
        // One line in place of "xy" and "size": "2, 4, 30, 10" is a 30 x 10 region at (2, 4). Keys
        // not matched here are ignored.
        if (key == "bounds" && n.size() == 4) r.rect = Rect(n[0], n[1], n[2], n[3]);
    }
    return page;
}

// Appends keys in file order, which sample() relies on, and raises duration to the latest key
// time, so an animation lasts as long as its longest timeline. A null b marks a timeline with a
// single value. A value missing from a key becomes the fallback, which is then scaled too.
void readKeys(const json& list, std::vector<BoneTimeline::Key>& keys, const char* a, const char* b,
              double fallback, double scale, double& duration) {
    if (!list.is_array()) return;
    for (const json& k : list) {
        double time = jsonNumber(k, "time", 0);
        keys.push_back(
            {time, jsonNumber(k, a, fallback) * scale, b ? jsonNumber(k, b, fallback) * scale : 0});
        duration = std::max(duration, time);
    }
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::load(const std::string& jsonPath,
                                                 const std::string& atlasPath, double scale) {
    auto atlasText = FileUtils::instance().getStringFromFile(atlasPath);
    if (!atlasText) {
        logMissingFile(atlasPath, "atlas");
        return nullptr;
    }
    auto jsonText = FileUtils::instance().getStringFromFile(jsonPath);
    if (!jsonText) {
        logMissingFile(jsonPath, "skeleton");
        return nullptr;
    }
    // The false turns exceptions off: broken text comes back as a discarded value, tested next.
    json doc = json::parse(*jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        logBrokenFile(jsonPath, "skeleton", "not a JSON object");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    std::string page = readAtlas(*atlasText, data->regions);
    size_t slash = atlasPath.find_last_of('/');
    // The page name is relative to the atlas's folder: "ui/bg.atlas" gives "ui/", and a path
    // without a slash gives nothing to prepend.
    std::string folder = slash == std::string::npos ? "" : atlasPath.substr(0, slash + 1);
    data->page = TextureCache::instance().addImage(folder + page);
    if (!data->page) return nullptr;

    std::map<std::string, int> boneIndex;
    for (const json& b : doc.value("bones", json::array())) {
        SkeletonBone bone;
        bone.name = b.value("name", "");
        std::string parent = b.value("parent", "");
        // Only bones already read are in the map, so a parent's index is below its child's, the
        // order draw() needs. A missing or later parent makes the bone a root.
        bone.parent = boneIndex.count(parent) ? boneIndex[parent] : -1;
        bone.x = jsonNumber(b, "x", 0) * scale;
        bone.y = jsonNumber(b, "y", 0) * scale;
        bone.rotation = jsonNumber(b, "rotation", 0);
        bone.scaleX = jsonNumber(b, "scaleX", 1);
        bone.scaleY = jsonNumber(b, "scaleY", 1);
        // Taken before push_back, so the size is the index this bone is about to get.
        boneIndex[bone.name] = static_cast<int>(data->bones.size());
        data->bones.push_back(bone);
    }
    for (const json& s : doc.value("slots", json::array())) {
        SkeletonSlot slot;
        slot.name = s.value("name", "");
        // A slot with an unknown bone hangs on bone 0.
        slot.bone = boneIndex.count(s.value("bone", "")) ? boneIndex[s.value("bone", "")] : 0;
        slot.attachment = s.value("attachment", "");
        data->slots.push_back(slot);
    }
    // The default skin: {"default": {...}} (older files) or [{"name": "default", "attachments":
    // {...}}].
    json skin;
    // When neither form holds a default skin, skin stays null and no attachments are read.
    if (auto skins = doc.find("skins"); skins != doc.end()) {
        if (skins->is_object() && skins->contains("default")) skin = (*skins)["default"];
        if (skins->is_array())
            for (const json& s : *skins)
                if (s.value("name", "") == "default") skin = s.value("attachments", json::object());
    }
    if (skin.is_object()) {
        for (auto& [slotName, byName] : skin.items()) {
            if (!byName.is_object()) continue;
            for (auto& [name, a] : byName.items()) {
                RegionAttachment r;
                // The region is named by "path", else by "name", else by the attachment's own key.
                r.region = a.value("path", a.value("name", name));
                r.x = jsonNumber(a, "x", 0) * scale;
                r.y = jsonNumber(a, "y", 0) * scale;
                r.rotation = jsonNumber(a, "rotation", 0);
                r.scaleX = jsonNumber(a, "scaleX", 1);
                r.scaleY = jsonNumber(a, "scaleY", 1);
                r.width = jsonNumber(a, "width", 0) * scale;
                r.height = jsonNumber(a, "height", 0) * scale;
                // Keyed by slot and then attachment name, the order in which draw() looks them up.
                data->attachments[slotName][name] = r;
            }
        }
    }
    if (auto anims = doc.find("animations"); anims != doc.end() && anims->is_object()) {
        for (auto& [name, anim] : anims->items()) {
            // The entry is made before the bones are checked, so an animation without any is still
            // known to setAnimation(), with duration 0.
            SkeletonAnimationData& out = data->animations[name];
            auto bones = anim.find("bones");
            if (bones == anim.end() || !bones->is_object()) continue;
            for (auto& [boneName, lines] : bones->items()) {
                // Timelines of unknown bones are dropped, and their key times do not lengthen the
                // animation.
                if (!boneIndex.count(boneName)) continue;
                BoneTimeline& t = out.bones[boneIndex[boneName]];
                readKeys(lines.value("rotate", json::array()), t.rotate, "angle", nullptr, 0, 1,
                         out.duration);
                // Offsets are lengths, so they take the load scale like the bone positions they
                // are added to.
                readKeys(lines.value("translate", json::array()), t.translate, "x", "y", 0, scale,
                         out.duration);
                // A missing factor counts as 1, which leaves the bone's size alone; 0 would make
                // it vanish.
                readKeys(lines.value("scale", json::array()), t.scale, "x", "y", 1, 1,
                         out.duration);
            }
        }
    }
    return data;
}

}  // namespace engine
