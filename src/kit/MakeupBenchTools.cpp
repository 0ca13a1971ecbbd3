// The makeup bench's tool table: nine pages, in the order in which the bench hands its
// tools out by (page, n). Pages 2 to 8 open with the same pair, a cleansing-oil bottle
// and a cotton pad. The tags carry meaning: a liner pen, a shadow applicator and the
// first mascara wand have the tag of their holder, palette or bottle + 1, and the
// station finds the tool that jumps at a pick from it. Tags 21 and 36 to 40 are not
// used. No makeup tool has a press sound of its own, a shadow or a held picture.

#include "core/Database.h"
#include "core/DevicePickers.h"
#include "kit/BenchToolTables.h"

namespace {

using engine::Vec2;

// How a pick-up tool is held: its tip, its scale and angle while held, and the offset
// of its centre from the finger (none: it keeps the offset at which it was grabbed).
struct Grip {
    Vec2 toolPoint;
    double scale, angle;
    std::optional<Vec2> centreOffset;
};

const Grip kPad{{41, 41}, 1.1, 0, {}};
const Grip kBrowPencil{{35, 217}, 1.1, -60, Vec2(40, -30)};
const Grip kLinerPen{{52, 62}, 1.1, 135, Vec2(55, -60)};
const Grip kApplicator{{12, 81}, 1.3, 0, Vec2(20, -40)};
const Grip kMascaraWand{{31, 174}, 1.1, -30, Vec2(35, -75)};
const Grip kBlush{{53, 103}, 1.1, -60, Vec2(40, -30)};
const Grip kLipstickPage7{{40, 200}, 1.1, -30, Vec2(25, -50)};
const Grip kLipstickPage8{{40, 200}, 1.1, -30, Vec2(45, -60)};

struct Shift {
    double iphone4 = 0, iphone5 = 0, ipad = 0;
};

struct MakeupTool {
    int page, tag;
    const char* record;  // the makeup_bench record of the picture and place
    int z, priority;
    const Grip* grip;  // null: a static tool, tapped in place
    Shift xShift{};
    double yShift = 0;
};

const char* const kBottle = "_2_0_a";
// The bottle's record starts left of the page's edge; the entries move it in.
const Shift kBottleShift{13, 10, 1};

const MakeupTool kMakeupTools[] = {
    {1, 1, "_1_0_a", 1, 1, nullptr, {0, 30, 0}},
    {1, 2, "_1_1_a", 1, 1, nullptr, {20, 20, 0}},
    {2, 5, "_2_2_a", 2, 5, &kBrowPencil},
    {2, 6, "_2_3_a", 2, 4, &kBrowPencil},
    {2, 7, "_2_4_a", 2, 3, &kBrowPencil},
    {2, 8, "_2_5_a", 2, 4, &kBrowPencil},
    {3, 11, "_3_0_a", 2, 2, nullptr},
    {3, 12, "_3_0_b", 1, 1, &kLinerPen},
    {3, 13, "_3_1_a", 2, 2, nullptr},
    {3, 14, "_3_1_b", 1, 1, &kLinerPen},
    {3, 15, "_3_2_a", 2, 3, nullptr},
    {3, 16, "_3_2_b", 1, 2, &kLinerPen},
    {3, 17, "_3_3_a", 2, 3, nullptr},
    {3, 18, "_3_3_b", 1, 2, &kLinerPen},
    {4, 22, "_4_0_b", 1, 2, nullptr},
    {4, 23, "_4_0_a", 2, 3, &kApplicator},
    {4, 24, "_4_1_b", 1, 2, nullptr},
    {4, 25, "_4_1_a", 2, 3, &kApplicator},
    {4, 26, "_4_2_b", 1, 2, nullptr},
    {4, 27, "_4_2_a", 2, 3, &kApplicator},
    {4, 28, "_4_3_b", 1, 1, nullptr},
    {4, 29, "_4_3_a", 2, 2, &kApplicator},
    {5, 41, "_5_0_a", 1, 1, nullptr},
    {5, 42, "_5_1_a", 1, 1, &kMascaraWand},
    {5, 43, "_5_2_a", 1, 1, &kMascaraWand},
    {5, 44, "_5_3_a", 1, 1, &kMascaraWand},
    {5, 45, "_5_4_a", 1, 1, &kMascaraWand},
    {6, 46, "_6_0_a", 1, 1, &kBlush},
    {6, 47, "_6_1_a", 2, 2, &kBlush},
    {6, 48, "_6_2_a", 2, 1, &kBlush},
    {6, 49, "_6_3_a", 2, 1, &kBlush},
    {6, 50, "_6_4_a", 2, 1, &kBlush},
    {7, 51, "_7_0_a", 1, 1, &kLipstickPage7},
    {7, 52, "_7_0_b", 2, 2, &kLipstickPage7},
    {7, 53, "_7_0_c", 2, 2, &kLipstickPage7},
    {7, 54, "_7_0_d", 2, 2, &kLipstickPage7},
    {7, 55, "_7_0_e", 2, 2, &kLipstickPage7},
    {7, 56, "_7_0_f", 2, 2, &kLipstickPage7},
    {7, 57, "_7_0_g", 2, 2, &kLipstickPage7},
    {7, 58, "_7_0_h", 2, 2, &kLipstickPage7},
    {8, 61, "_8_0_a", 1, 1, &kLipstickPage8},
    {8, 62, "_8_0_b", 2, 2, &kLipstickPage8},
    {8, 63, "_8_0_c", 2, 2, &kLipstickPage8},
    {8, 64, "_8_0_d", 2, 2, &kLipstickPage8},
    {8, 65, "_8_0_e", 2, 2, &kLipstickPage8},
    {8, 66, "_8_0_f", 2, 2, &kLipstickPage8},
    {8, 67, "_8_0_g", 2, 2, &kLipstickPage8},
    {8, 68, "_8_0_h", 2, 2, &kLipstickPage8, {}, -5},
    {9, 91, "_9_0_a", 1, 1, nullptr},
    {9, 92, "_9_1_a", 1, 1, nullptr},
};

// The cleansing-oil bottle and the cotton pad that open pages 2 to 8, by page.
struct OpeningPair {
    int page, bottleTag, padTag;
};
const OpeningPair kOpeningPairs[] = {{2, 3, 4},   {3, 9, 10},  {4, 19, 20}, {5, 30, 31},
                                     {6, 32, 33}, {7, 34, 35}, {8, 59, 60}};

BenchToolEntry entryOf(const MakeupTool& t) {
    BenchToolEntry entry =
        entryOfRecord(database::makeup_bench, t.record, t.tag, t.page,
                      G::iOSValue(t.xShift.iphone4, t.xShift.iphone5, t.xShift.ipad), t.yShift);
    entry.z = t.z;
    entry.touchPriority = t.priority;
    ToolAttributes& o = entry.toolOptions;
    if (!t.grip) {
        o.canPickUp = false;
        return entry;
    }
    o.toolPointLocal = t.grip->toolPoint;
    o.scaleOnPickUp = t.grip->scale;
    o.rotateOnPickUp = t.grip->angle;
    if (t.grip->centreOffset) {
        o.moveOnTouchAutoCenter = true;
        o.moveOnTouchCenterOffset = t.grip->centreOffset;
    }
    return entry;
}

}  // namespace

// The opening pair of a page, as entries of their own (the table above lists them
// by the same records on every page).
BenchToolEntry _bottleConfig(int tag, int page) {
    return entryOf({page, tag, kBottle, 1, 1, nullptr, kBottleShift});
}

BenchToolEntry _cleanConfig(int tag, int page) {
    return entryOf({page, tag, "_2_1_a", 2, 2, &kPad});
}

ToolTable makeupBenchTools() {
    ToolTable table;
    for (int page = 1; page <= 9; ++page) {
        for (const OpeningPair& pair : kOpeningPairs) {
            if (pair.page != page) continue;
            table.push_back(_bottleConfig(pair.bottleTag, page));
            table.push_back(_cleanConfig(pair.padTag, page));
        }
        for (const MakeupTool& t : kMakeupTools)
            if (t.page == page) table.push_back(entryOf(t));
    }
    table.push_back(nextSceneEntry(93, 9, G::iOSValue2(540, 660), G::iOSValue2(45, 40)));
    return table;
}
