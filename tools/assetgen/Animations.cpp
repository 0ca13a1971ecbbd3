/*
 * Builds small stand-alone animations from a resource's size and options, in two formats: an
 * armature with a sprite sheet and its export JSON, and a Spine skeleton with texture, atlas text
 * and JSON. Both consist of a body that keeps still and a darker part attached to it that moves
 * out and back. The pictures are made and packed first, and the JSON then refers to them by name,
 * so names, sizes and places have to agree across the outputs. Nothing is written to disk here;
 * the results are returned to the caller.
 */
#include "Animations.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Pictures.h"

namespace assetgen {

using nlohmann::json;

namespace {

// Three quarters of each channel, so 200 becomes 150.
Colour darker(const Colour& c) {
    return {c.r * 3 / 4, c.g * 3 / 4, c.b * 3 / 4};
}

json boneFrame(int index, double y, double skew, const std::string& event) {
    json f = {{"fi", index}, {"x", 0},     {"y", y},  {"cX", 1},           {"cY", 1},
              {"kX", skew},  {"kY", skew}, {"dI", 0}, {"tweenFrame", true}};
    // Frames without an event have no "evt" key at all.
    if (!event.empty()) f["evt"] = event;
    return f;
}

}  // namespace

ArmatureFiles makeArmature(const Resource& r, const std::string& stem, const Colour& colour,
                           const engine::Image* drawnBody) {
    std::string name = r.option("name", stem);
    // A size that is not given counts as zero or less and becomes 160.
    int w = r.width > 0 ? r.width : 160, h = r.height > 0 ? r.height : 160;
    int movements = std::max(1, static_cast<int>(r.number("movements", 1)));
    // At least 2, so that the middle key at frames / 2 stays apart from the first one at 0 and the
    // last one at frames.
    int frames = std::max(2, static_cast<int>(r.number("frames", 60)));
    bool loop = r.number("loop", 1) != 0;
    std::string event = r.option("event", "");

    ArmatureFiles out;
    // A drawn body keeps still: its swaying part is clear.
    std::vector<SheetFrame> parts = {
        {name + "_body.png", drawnBody ? *drawnBody : makePicture(w, h, colour, "rounded", name)},
        {name + "_part.png", makePicture(std::max(8, w / 3), std::max(8, h / 3), darker(colour),
                                         drawnBody ? "clear" : "ellipse", "")}};
    out.sheet = makeSheet(parts, stem + "0.png");

    json bones = json::array();
    bones.push_back({{"name", "body"},
                     {"parent", ""},
                     {"x", 0},
                     {"y", 0},
                     {"z", 0},
                     {"cX", 1},
                     {"cY", 1},
                     {"kX", 0},
                     {"kY", 0},
                     {"display_data", {{{"name", name + "_body.png"}, {"displayType", 0}}}}});
    // The position is relative to the body: for 160 x 160 the part sits 40 right and 40 up.
    bones.push_back({{"name", "part"},
                     {"parent", "body"},
                     {"x", w / 4},
                     {"y", h / 4},
                     {"z", 1},
                     {"cX", 1},
                     {"cY", 1},
                     {"kX", 0},
                     {"kY", 0},
                     {"display_data", {{{"name", name + "_part.png"}, {"displayType", 0}}}}});
    json movs = json::array();
    for (int m = 0; m < movements; ++m) {
        json body = {{"name", "body"},
                     {"frame_data", {boneFrame(0, 0, 0, ""), boneFrame(frames, 0, 0, "")}}};
        // With 60 frames and a height of 160 the part rises 16 by frame 30 and is back at frame
        // 60. The last key equals the first, so a loop has no jump. The event hangs on the middle
        // key only.
        json part = {{"name", "part"},
                     {"frame_data",
                      {boneFrame(0, 0, 0, ""), boneFrame(frames / 2, h / 10.0, 0.3, event),
                       boneFrame(frames, 0, 0, "")}}};
        // The movements are named play, play1, play2 and so on, and differ only in name.
        movs.push_back({{"name", m == 0 ? std::string("play") : "play" + std::to_string(m)},
                        {"dr", frames},
                        {"lp", loop},
                        {"sc", 1},
                        {"mov_bone_data", {body, part}}});
    }
    json doc = {
        {"content_scale", 1},
        {"armature_data", {{{"name", name}, {"strVersion", "1.6.0.0"}, {"bone_data", bones}}}},
        {"animation_data", {{{"name", name}, {"mov_data", movs}}}},
        {"texture_data", json::array()},
        {"config_file_path", {stem + "0.plist"}},
        {"config_png_path", {stem + "0.png"}}};
    out.exportJson = doc.dump(1);
    return out;
}

SkeletonFiles makeSkeleton(const Resource& r, const std::string& stem, const Colour& colour) {
    int w = r.width > 0 ? r.width : 200, h = r.height > 0 ? r.height : 200;
    int pw = std::max(8, w / 3), ph = std::max(8, h / 3);
    std::string animation = r.option("animation", "animation");
    SkeletonFiles out;
    std::vector<SheetFrame> parts = {{"body", makePicture(w, h, colour, "rounded", stem)},
                                     {"part", makePicture(pw, ph, darker(colour), "ellipse", "")}};
    Sheet sheet = makeSheet(parts, stem + ".png");
    out.texture = sheet.atlas;
    // The sheet packs body at (0,0) and part to its right or below: read them back.
    int partX = w + 2, partY = 0;
    // For a width of 200 the part is 66 wide and would start at 202, which needs a sheet of at
    // least 268. A narrower sheet means it was placed below, at (0, h + 2).
    if (sheet.atlas.width() < partX + pw) partX = 0, partY = h + 2;
    std::ostringstream a;
    // The region names and rectangles must match the packed sheet, as the skeleton's attachments
    // look up "body" and "part" here.
    a << "\n"
      << stem << ".png\nsize: " << sheet.atlas.width() << "," << sheet.atlas.height()
      << "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
      << "body\n  rotate: false\n  xy: 0, 0\n  size: " << w << ", " << h << "\n  orig: " << w
      << ", " << h << "\n  offset: 0, 0\n  index: -1\n"
      << "part\n  rotate: false\n  xy: " << partX << ", " << partY << "\n  size: " << pw << ", "
      << ph << "\n  orig: " << pw << ", " << ph << "\n  offset: 0, 0\n  index: -1\n";
    out.atlas = a.str();
    // The body's bone is half its height above the root, so the picture stands on the origin. The
    // part turns by 20 degrees and rises a tenth of the height in the first second, then returns
    // in the next.
    json doc = {{"skeleton", {{"spine", "3.8"}, {"width", w}, {"height", h}}},
                {"bones",
                 {{{"name", "root"}},
                  {{"name", "body"}, {"parent", "root"}, {"y", h / 2}},
                  {{"name", "part"}, {"parent", "body"}, {"x", w / 4}, {"y", h / 4}}}},
                {"slots",
                 {{{"name", "body"}, {"bone", "body"}, {"attachment", "body"}},
                  {{"name", "part"}, {"bone", "part"}, {"attachment", "part"}}}},
                {"skins",
                 {{"default",
                   {{"body", {{"body", {{"width", w}, {"height", h}}}}},
                    {"part", {{"part", {{"width", pw}, {"height", ph}}}}}}}}},
                {"animations",
                 {{animation,
                   {{"bones",
                     {{"part",
                       {{"rotate",
                         {{{"time", 0}, {"angle", 0}},
                          {{"time", 1}, {"angle", 20}},
                          {{"time", 2}, {"angle", 0}}}},
                        {"translate",
                         {{{"time", 0}, {"x", 0}, {"y", 0}},
                          {{"time", 1}, {"x", 0}, {"y", h / 10}},
                          {{"time", 2}, {"x", 0}, {"y", 0}}}}}}}}}}}}};
    out.json = doc.dump(1);
    return out;
}

}  // namespace assetgen
