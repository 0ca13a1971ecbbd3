#pragma once
// Skeletal animation files.
//
// Exported armature (".ExportJson"): one armature named after the file (option
// name=), two bones ("body", and "part" that sways and bobs), `movements` movements
// (default 1) of `frames` frames (default 60, at 60 a second), looping unless loop=0,
// with an optional frame event (event=NAME) half way. A line that names a drawing
// family (or matches a rule) has its body drawn, WxH, and a clear part. Its sheet "<stem>0.plist"
// with
// "<stem>0.png" sits beside it, frames "<name>_body.png" and "<name>_part.png".
//
// Skeleton (".json" with kind=skeleton, or any "skeleton.json"): bones "root", "body"
// and "part", one slot each, an atlas "<stem>.atlas" over "<stem>.png", and one
// looping animation (option animation=, default "animation") that turns "part".

#include <string>

#include "Manifest.h"
#include "Sheets.h"

namespace assetgen {

struct ArmatureFiles {
    std::string exportJson;
    Sheet sheet;
};
// drawnBody: the body's frame drawn by a family (docs/art.md) in place of a box.
ArmatureFiles makeArmature(const Resource& r, const std::string& stem, const Colour& colour,
                           const engine::Image* drawnBody = nullptr);

struct SkeletonFiles {
    std::string json;
    std::string atlas;
    engine::Image texture;
};
SkeletonFiles makeSkeleton(const Resource& r, const std::string& stem, const Colour& colour);

}  // namespace assetgen
