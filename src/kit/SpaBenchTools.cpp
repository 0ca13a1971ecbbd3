// The spa bench's tool table: six pages of cleaning and care tools, in the order in
// which the bench hands them out by (page, n). Tags 14 and 21 to 30 are not used; the
// page-4 shower keeps tag 13 although it follows the cucumbers on its page.

#include <optional>

#include "core/Database.h"
#include "core/DevicePickers.h"
#include "kit/BenchToolTables.h"

namespace {

using engine::Vec2;

enum class Kind { Static, PickUp, Shower, NextScene };

struct SpaTool {
    int page, tag;
    Kind kind;
    const char* record = nullptr;  // the spa_bench record of the picture and place
    double xShift = 0;
    int z = 1, priority = 1;
    // Pick-up tools: the tip (the picture's centre when none), the scale and angle
    // while held, the auto-centring offset (none: the tool keeps its grab offset),
    // the press sound, the shadow's record and the held picture's record.
    std::optional<Vec2> toolPoint{};
    double scale = 1.0, angle = 0;
    std::optional<Vec2> centreOffset{};
    const char* sound = nullptr;
    const char* shadow = nullptr;
    const char* pickup = nullptr;
};

// clang-format off
const SpaTool kSpaTools[] = {
    {1, 1, Kind::Static, "_1_0_a"},
    {1, 2, Kind::PickUp, "_1_1_a", 0, 3, 1, Vec2(69, 43), 1.1, 0, {}, "sfx/spa/p1_sponge select.mp3"},
    {1, 3, Kind::Shower},
    {2, 4, Kind::Static, "_2_0_a", 40},
    {2, 5, Kind::PickUp, "_2_1_a", 40, 2, 2, Vec2(27, 62), 1.5, 0, Vec2(20, -15),
     "sfx/spa/p2_scrub select.mp3", "_2_1_b", "_2_1_a"},
    {2, 6, Kind::Shower},
    {3, 7, Kind::PickUp, "_3_0_a", 0, 1, 1, {}, 1.0, 0, {}, "sfx/spa/p3_steam machine select.mp3",
     nullptr, "_3_0_a"},
    {3, 8, Kind::PickUp, "_3_1_a", 0, 1, 1, Vec2(21, 55), 1.3, 60, Vec2(-5, -40),
     "sfx/spa/p3_pimple tool select.mp3", "_3_1_b"},
    {3, 9, Kind::PickUp, "_3_2_a", 0, 1, 1, Vec2(18, 74), 1.0, 0, {},
     "sfx/spa/p3_forcept select.mp3", "_3_2_c"},
    {4, 10, Kind::Static, "_4_0_a", 45},
    {4, 11, Kind::PickUp, "_4_1_a", 30, 6, 2, Vec2(28, 35), 1.5, 0, Vec2(20, -15),
     "sfx/spa/p4_facial mask tool select.mp3", "_4_1_b"},
    {4, 12, Kind::Static, "_4_2_a", 30, 5, 4},
    {4, 31, Kind::PickUp, "_4_3_a", 30, 7, 5, {}, 1.5, 0, {}, "sfx/common/menu-item-click.mp3"},
    {4, 32, Kind::PickUp, "_4_4_a", 30, 7, 5, {}, 1.5, 0, {}, "sfx/common/menu-item-click.mp3"},
    {4, 13, Kind::Shower},
    {5, 15, Kind::Static, "_5_0_a"},
    {5, 16, Kind::Static, "_5_1_a", 0, 2, 1},
    {5, 17, Kind::PickUp, "_5_2_a", 0, 3, 2, {}, 1.1, -60, {}, "sfx/spa/p6_powder sponge select.mp3"},
    {6, 18, Kind::Static, "_6_0_a", 0, 2, 1},
    {6, 19, Kind::PickUp, "_6_1_a", 0, 3, 2, {}, 1.1, 45, {}, "sfx/spa/p6_powder tool select.mp3"},
    {6, 20, Kind::NextScene},
};
// clang-format on

std::string pictureOf(const char* record) {
    return database::spa_bench[record].text("image");
}

// A shower of pages 1, 2 and 4: the same picture at the same place of each page; held,
// it shows its long hose and keeps inside bounds that let it travel far below the
// screen. On iPhone 4 the bounds keep their sides and top (y 804) but reach as far
// down as on the other classes: with the bottom held at -50 the tip, 1000 points up
// the held picture, would stay above the 960-point screen and never reach the face.
BenchToolEntry _showerConfig(int tag, int page) {
    BenchToolEntry entry = entryOfRecord(database::spa_bench, "_1_2_a", tag, page);
    entry.z = 1;
    entry.touchPriority = 1;
    entry.pickupStateImage = database::images["spa"]["bench"]["picked_shower"].text("image");
    entry.toolOptions = {
        .toolPointLocal = G::iOSValue(Vec2(20, 1000), Vec2(37, 948), Vec2(37, 948)),
        .defaultTouchSound = "",
        .scaleOnPickUp = 1.1,
        .rotateOnPickUp = 0,
        .moveOnTouchAutoCenter = true,
        .moveOnTouchCenterOffset = Vec2(50, 355),
        .moveBounds =
            G::iOSValue(engine::Rect(-50, -1601, 640, 2405), engine::Rect(0, -1601, 650, 2541),
                        engine::Rect(0, -1601, 770, 2541)),
    };
    return entry;
}

BenchToolEntry entryOf(const SpaTool& t) {
    switch (t.kind) {
        case Kind::Shower:
            return _showerConfig(t.tag, t.page);
        case Kind::NextScene:
            return nextSceneEntry(t.tag, t.page, G::iOSValue2(530, 620), 50);
        case Kind::Static:
        case Kind::PickUp:
            break;
    }
    BenchToolEntry entry = entryOfRecord(database::spa_bench, t.record, t.tag, t.page, t.xShift);
    entry.z = t.z;
    entry.touchPriority = t.priority;
    if (t.kind == Kind::Static) {
        entry.toolOptions.canPickUp = false;
        return entry;
    }
    ToolAttributes& o = entry.toolOptions;
    o.toolPointLocal = t.toolPoint;
    o.scaleOnPickUp = t.scale;
    o.rotateOnPickUp = t.angle;
    if (t.centreOffset) {
        o.moveOnTouchAutoCenter = true;
        o.moveOnTouchCenterOffset = t.centreOffset;
    }
    if (t.sound) o.touchSound = t.sound;
    if (t.shadow) entry.shadow = pictureOf(t.shadow);
    if (t.pickup) entry.pickupStateImage = pictureOf(t.pickup);
    return entry;
}

}  // namespace

ToolTable spaBenchTools() {
    ToolTable table;
    for (const SpaTool& t : kSpaTools) table.push_back(entryOf(t));
    return table;
}
