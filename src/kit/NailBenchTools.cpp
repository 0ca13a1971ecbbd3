// The nail station's two tool benches: the hand bench (one page: the whole-hand set tool
// and the next button) and the finger bench (two pages: four bottles each followed by
// its brush, then the nail sticker, diamond and done tools), in the order in which the
// benches hand their tools out by (page, n). A brush's tag is its bottle's + 1; the
// station finds the brush that a bottle dresses by it.
//
// No bench layout record exists for the nail station, so every picture, place, tip,
// shadow and tag here is the kit's own choice (marked "invented" below); the station
// relies only on the order of the tools and the bottle + 1 rule.

#include "core/Database.h"
#include "core/DevicePickers.h"
#include "kit/BenchToolTables.h"

namespace {

using engine::Vec2;

enum class Kind { Static, Brush, Next };

struct NailTool {
    int page, tag;  // tags invented, apart from brush = bottle + 1
    Kind kind;
    const char* image;  // invented pictures (the brushes' first pictures are the series')
    double x, y;        // invented: bottom-left corner on an iPhone page; iPads take 1.2 x
    int64_t priority = 1;
};

// The brushes' tip (invented): the bristles at the foot of their 36 x 150 pictures.
const Vec2 kBrushTip{18, 6};
// Drawn where a brush rests while it is held or jumps (invented).
constexpr const char* kBrushShadow = "hand/tool/shadow.png";

// clang-format off
const NailTool kHandTools[] = {
    {1, 1, Kind::Static, "hand/tool/oneset.png", 40, 20},
    {1, 2, Kind::Next,   nullptr,                520, 40},
};

const NailTool kFingerTools[] = {
    {1, 11, Kind::Static, "hand/tool/bottle/remover.png", 10,  20},
    {1, 12, Kind::Brush,  "hand/tool/remover.png",        95,  20},
    {1, 13, Kind::Static, "hand/tool/bottle/matt.png",    165, 20},
    {1, 14, Kind::Brush,  "hand/tool/matt/1.png",         250, 20},
    {1, 15, Kind::Static, "hand/tool/bottle/light.png",   320, 20},
    {1, 16, Kind::Brush,  "hand/tool/light/1.png",        405, 20},
    {1, 17, Kind::Static, "hand/tool/bottle/glitter.png", 475, 20},
    {1, 18, Kind::Brush,  "hand/tool/glitter.png",        560, 20},
    {2, 21, Kind::Static, "hand/tool/paster.png",         40,  20},
    {2, 22, Kind::Static, "hand/tool/diamond.png",        220, 20, 2},
    {2, 23, Kind::Static, "hand/tool/done.png",           500, 40},
};
// clang-format on

BenchToolEntry entryOf(const NailTool& t) {
    const double x = G::iOSValue2(t.x, t.x * 1.2);
    if (t.kind == Kind::Next) return nextSceneEntry(t.tag, t.page, x, t.y);
    BenchToolEntry entry;
    entry.image = t.image;
    entry.tag = t.tag;
    entry.page = t.page;
    entry.x = x;
    entry.y = t.y;
    entry.z = 1;
    entry.touchPriority = t.priority;
    if (t.kind == Kind::Static) {
        entry.toolOptions.canPickUp = false;
        return entry;
    }
    entry.shadow = kBrushShadow;
    entry.toolOptions.toolPointLocal = kBrushTip;
    return entry;
}

ToolTable tableOf(const NailTool* begin, const NailTool* end) {
    ToolTable table;
    for (const NailTool* t = begin; t != end; ++t) table.push_back(entryOf(*t));
    return table;
}

}  // namespace

ToolTable handBenchTools() {
    return tableOf(std::begin(kHandTools), std::end(kHandTools));
}

ToolTable fingerBenchTools() {
    return tableOf(std::begin(kFingerTools), std::end(kFingerTools));
}
