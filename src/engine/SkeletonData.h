#pragma once
// Skeleton files with their texture atlas (the home screen's background animation),
// as far as showing them and keeping time needs: bones, slots with region
// attachments of the default skin, and per-animation bone timelines (rotate,
// translate, scale; linear between keys). Spine's angles are counter-clockwise.
//
// Atlas: the usual text form, a page picture followed by regions with "xy" and
// "size" (or "bounds"), "rotate", "orig" and "offset".

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace engine {

struct SkeletonBone {
    std::string name;
    int parent = -1;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct RegionAttachment {
    std::string region;
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
};

struct SkeletonSlot {
    std::string name;
    int bone = 0;
    std::string attachment;
};

struct BoneTimeline {
    struct Key {
        double time, a, b;  // rotate: a = angle; translate and scale: a = x, b = y
    };
    std::vector<Key> rotate, translate, scale;
};

struct SkeletonAnimationData {
    double duration = 0;
    std::map<int, BoneTimeline> bones;  // by bone index
};

struct AtlasRegion {
    Rect rect;  // in the page, rows from the top, unturned size
    bool rotated = false;
};

struct SkeletonData {
    std::vector<SkeletonBone> bones;
    std::vector<SkeletonSlot> slots;
    std::map<std::string, std::map<std::string, RegionAttachment>> attachments;  // slot -> name
    std::map<std::string, SkeletonAnimationData> animations;
    std::map<std::string, AtlasRegion> regions;
    RefPtr<Texture2D> page;

    // Nothing (and a log line) when a file is missing or unreadable.
    static std::shared_ptr<SkeletonData> load(const std::string& json, const std::string& atlas,
                                              double scale);
};

}  // namespace engine
