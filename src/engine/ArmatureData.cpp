/*
 * Turns exported armature JSON into shared definitions and indexes them twice: by armature name
 * for lookup, and by file path so that unloading can find what a file brought in. Loading runs
 * from text to parsed document, then to the sprite sheets, the movements grouped by armature name,
 * and last the armatures, which pick their movements from those groups. A definition is filled
 * before it is registered and is handed out as const, so holders share it without copying.
 */
#include "engine/ArmatureData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/FileUtils.h"
#include "engine/JsonFields.h"
#include "engine/ResourceLog.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

using nlohmann::json;

namespace {

// Scales default to 1 and offsets to 0, so a field left out changes nothing when key values are
// multiplied or added. Every display entry is pushed, so positions in the list match the file's.
ArmatureBone readBone(const json& b) {
    ArmatureBone bone;
    bone.name = jsonString(b, "name");
    bone.parent = jsonString(b, "parent");
    bone.x = jsonNumber(b, "x", 0);
    bone.y = jsonNumber(b, "y", 0);
    bone.z = static_cast<int>(jsonNumber(b, "z", 0));
    bone.scaleX = jsonNumber(b, "cX", 1);
    bone.scaleY = jsonNumber(b, "cY", 1);
    bone.skew = jsonNumber(b, "kX", 0);
    if (auto d = b.find("display_data"); d != b.end() && d->is_array())
        for (const json& display : *d) bone.displays.push_back(jsonString(display, "name"));
    return bone;
}

ArmatureMovement readMovement(const json& m) {
    ArmatureMovement mov;
    mov.name = jsonString(m, "name");
    // At least one frame, even when the file gives 0 or a negative length.
    mov.duration = std::max(1, static_cast<int>(jsonNumber(m, "dr", 1)));
    auto lp = m.find("lp");
    // Accepts both spellings of the flag: absent loops, a boolean is taken as it is, and a number
    // loops unless it is 0.
    mov.loop =
        lp == m.end() ? true : (lp->is_boolean() ? lp->get<bool>() : jsonNumber(m, "lp", 1) != 0);
    mov.speed = jsonNumber(m, "sc", 1);
    if (auto bones = m.find("mov_bone_data"); bones != m.end() && bones->is_array()) {
        for (const json& b : *bones) {
            // Looking the bone up creates its entry, so a bone without frames still gets an empty
            // key list, and two blocks for one bone share a list.
            std::vector<BoneKey>& keys = mov.bones[jsonString(b, "name")];
            auto frames = b.find("frame_data");
            if (frames == b.end() || !frames->is_array()) continue;
            for (const json& f : *frames) {
                BoneKey k;
                k.frame = static_cast<int>(jsonNumber(f, "fi", 0));
                k.x = jsonNumber(f, "x", 0);
                k.y = jsonNumber(f, "y", 0);
                k.scaleX = jsonNumber(f, "cX", 1);
                k.scaleY = jsonNumber(f, "cY", 1);
                k.skew = jsonNumber(f, "kX", 0);
                k.display = static_cast<int>(jsonNumber(f, "dI", 0));
                auto tween = f.find("tweenFrame");
                // Only an explicit boolean false turns tweening off; an absent field or a number,
                // even 0, leaves it on.
                k.tween = tween == f.end() || !tween->is_boolean() || tween->get<bool>();
                k.event = jsonString(f, "evt");
                keys.push_back(k);
            }
            // Puts keys in frame order whatever the file's order; stable, so keys on the same
            // frame keep theirs: 10, 0, 10 becomes 0, first 10, second 10.
            std::stable_sort(keys.begin(), keys.end(),
                             [](const BoneKey& a, const BoneKey& b) { return a.frame < b.frame; });
        }
    }
    return mov;
}

// Keeps the trailing slash so a file name can be appended directly: "anim/a.json" gives "anim/",
// and a bare name gives an empty prefix.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

ArmatureDataManager& ArmatureDataManager::instance() {
    static ArmatureDataManager manager;
    return manager;
}

// The sheet is added first and stays added if the export then fails; the result speaks only for
// the export.
bool ArmatureDataManager::addArmatureFileInfo(const std::string& image, const std::string& plist,
                                              const std::string& exportJson) {
    SpriteFrameCache::instance().addSpriteFramesWithFile(plist, image);
    return addArmatureFileInfo(exportJson);
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& exportJson) {
    auto text = FileUtils::instance().getStringFromFile(exportJson);
    if (!text) {
        logMissingFile(exportJson, "animation");
        return false;
    }
    // The false argument makes a syntax error come back as a discarded value instead of an
    // exception.
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        logBrokenFile(exportJson, "animation", "not a JSON object");
        return false;
    }
    std::string folder = folderOf(exportJson);
    if (auto sheets = doc.find("config_file_path"); sheets != doc.end() && sheets->is_array()) {
        auto pngs = doc.find("config_png_path");
        // Sheets and pictures pair by index. With two sheets and one picture, sheet 0 gets the
        // picture and sheet 1 is added by its plist alone.
        for (size_t i = 0; i < sheets->size(); ++i) {
            if (!(*sheets)[i].is_string()) continue;
            std::string plist = folder + (*sheets)[i].get<std::string>();
            if (pngs != doc.end() && pngs->is_array() && i < pngs->size() && (*pngs)[i].is_string())
                SpriteFrameCache::instance().addSpriteFramesWithFile(
                    plist, folder + (*pngs)[i].get<std::string>());
            else
                SpriteFrameCache::instance().addSpriteFramesWithFile(plist);
        }
    }
    // Collected before the armatures because the two sections are linked only by name; blocks with
    // the same name are joined in file order.
    std::map<std::string, std::vector<ArmatureMovement>> movements;
    if (auto anims = doc.find("animation_data"); anims != doc.end() && anims->is_array())
        for (const json& a : *anims)
            if (auto movs = a.find("mov_data"); movs != a.end() && movs->is_array())
                for (const json& m : *movs)
                    movements[jsonString(a, "name")].push_back(readMovement(m));
    auto& defined = byFile_[exportJson];
    if (auto arms = doc.find("armature_data"); arms != doc.end() && arms->is_array()) {
        for (const json& a : *arms) {
            auto def = std::make_shared<ArmatureDefinition>();
            def->name = jsonString(a, "name");
            if (auto bones = a.find("bone_data"); bones != a.end() && bones->is_array())
                for (const json& b : *bones) def->bones.push_back(readBone(b));
            // An armature with no animation block gets an empty movement list here.
            def->movements = movements[def->name];
            byName_[def->name] = def;
            defined.push_back(def);
        }
    }
    if (defined.empty()) {
        logBrokenFile(exportJson, "animation", "no armature inside");
        return false;
    }
    return true;
}

// An unknown path does nothing. Sprite frames added by the file are left in their cache.
void ArmatureDataManager::removeArmatureFileInfo(const std::string& exportJson) {
    auto it = byFile_.find(exportJson);
    if (it == byFile_.end()) return;
    // A name that a later file took over stays with that file.
    for (const auto& def : it->second) {
        // Compares the definition itself, not just its name: if A and then B define "x", unloading
        // A leaves B's "x" registered.
        auto named = byName_.find(def->name);
        if (named != byName_.end() && named->second == def) byName_.erase(named);
    }
    byFile_.erase(it);
}

std::vector<std::string> ArmatureDataManager::loadedFiles() const {
    std::vector<std::string> files;
    for (const auto& [path, definitions] : byFile_) files.push_back(path);
    return files;
}

// The caller shares ownership, so the definition outlives its file's removal; an unknown name
// gives null.
std::shared_ptr<const ArmatureDefinition> ArmatureDataManager::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace engine
