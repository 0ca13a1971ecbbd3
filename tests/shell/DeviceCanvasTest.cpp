// Device classes, the canvas and the start-up's geometry log for each kind of frame,
// and the device value pickers per platform profile and class.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "ShellFixture.h"
#include "core/Canvas.h"
#include "core/DevicePickers.h"
#include "engine/Node.h"
#include "shell/Common.h"
#include "shell/PhotoWriter.h"

namespace {

using engine::OsKind;

// One device frame with everything that is derived from it. Sizes are given to two decimals and
// the scale to four, and the tolerances in the test match that.
struct FrameCase {
    const char* name;
    engine::PlatformProfile profile;
    G::DeviceClass deviceClass;
    engine::Size visible;
    engine::Vec2 origin;
    engine::Size canvas;
    double scale;
    // The size in pixels asked of the picture writer: the canvas divided by the scale. On the
    // Android phone, 1136 / 0.5926 gives 1917.
    engine::Size photo;
    std::vector<std::string> block;  // the start-up's geometry lines
};

// A failing case names itself in the test output.
void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << c.name;
}

// The shell fixture is already a test class, so the parameter comes in through the interface
// alone; TestWithParam would add a second test base.
class Frames : public ShellTest, public ::testing::WithParamInterface<FrameCase> {};

// Half of the last given decimal is allowed, since values such as 1137.78 are rounded.
void expectNear(const engine::Size& actual, const engine::Size& expected) {
    EXPECT_NEAR(actual.width, expected.width, 0.005);
    EXPECT_NEAR(actual.height, expected.height, 0.005);
}

// Starts the game on one frame, then checks the globals, a saved picture and the log against the
// same case.
TEST_P(Frames, CanvasAndStartUpBlock) {
    const FrameCase& c = GetParam();
    int photoWidth = 0, photoHeight = 0;
    shell::MediaHooks media;
    // Stands in for the real writer and keeps only the size it is asked for. Returning true makes
    // the save count as done, so a path comes back. It refers to the two local variables, so it
    // may be called only while this test runs.
    media.saveJpeg = [&](engine::Node*, int w, int h, const std::string&) {
        photoWidth = w;
        photoHeight = h;
        return true;
    };
    shell::installMedia(media);

    startAs(c.profile);

    EXPECT_EQ(G::deviceClass(), c.deviceClass);
    expectNear(G::visibleSize, c.visible);
    EXPECT_NEAR(G::canvasOrigin.x, c.origin.x, 0.005);
    EXPECT_NEAR(G::canvasOrigin.y, c.origin.y, 0.005);
    expectNear(G::canvasSize, c.canvas);
    // The centre includes the origin. On the 750 pixel wide iPhone it is 89.17 + 480 above the
    // bottom, not 480.
    EXPECT_NEAR(G::canvasCenter.x, c.origin.x + c.canvas.width / 2, 0.005);
    EXPECT_NEAR(G::canvasCenter.y, c.origin.y + c.canvas.height / 2, 0.005);
    EXPECT_NEAR(G::canvasScaleFactor, c.scale, 0.00005);

    engine::RefPtr<engine::Node> picture(engine::Node::create());
    // Position and scale differ from a new node's values, so the checks after the save would
    // notice if they were not restored.
    picture->setPosition(12, 34);
    picture->setScale(0.5);
    std::optional<std::string> path = G::saveImageFile(picture.get(), "screenshot.jpg");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, engine::FileUtils::instance().getWritablePath() + "screenshot.jpg");
    EXPECT_EQ(engine::Size(photoWidth, photoHeight), c.photo);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(12, 34));  // put back after drawing
    EXPECT_EQ(picture->getScale(), 0.5);

    std::vector<std::string> lines = logLines();
    // The first line of thirty dashes marks the geometry block, which starts one line earlier with
    // an empty line. The two checks that follow make sure the dashes were found and that a line
    // comes before them.
    auto first = std::find(lines.begin(), lines.end(), std::string(30, '-'));
    ASSERT_NE(first, lines.end());
    ASSERT_NE(first, lines.begin());
    std::vector<std::string> block(first - 1, std::min(lines.end(), first - 1 + 11));
    // Eleven lines are compared as a whole, so a change in their order, their rounding or the
    // empty lines around them fails too.
    EXPECT_EQ(block, c.block);
}

// Builds the eleven expected lines. The numbers are passed as finished text, so the log's two
// decimals are checked as well. The device argument is a whole line, because its wording differs
// between the platforms.
std::vector<std::string> block(const char* frame, const char* visible, const char* origin,
                               const char* canvas, const char* scale, const char* device,
                               bool landscape = false) {
    const std::string dashes(30, '-');
    return {"",
            dashes,
            std::string("frame size: ") + frame,
            std::string("visible size: ") + visible,
            std::string("canvas origin: ") + origin,
            std::string("canvas size: ") + canvas,
            std::string("canvas scale factor: ") + scale,
            dashes,
            device,
            std::string("is orientation landscape: ") + (landscape ? "true" : "false"),
            ""};
}

INSTANTIATE_TEST_SUITE_P(
    Devices, Frames,
    ::testing::Values(
        FrameCase{"iphone4",
                  deviceProfile(OsKind::Ios, 640, 960),
                  G::DeviceClass::Iphone4,
                  {640, 960},
                  {0, 0},
                  {640, 960},
                  1.0,
                  {640, 960},
                  block("640.00, 960.00", "640.00, 960.00", "0.00, 0.00", "640.00, 960.00", "1.00",
                        "iOS device: iphone4")},
        FrameCase{"iphone5",
                  deviceProfile(OsKind::Ios, 640, 1136),
                  G::DeviceClass::Iphone5,
                  {640, 1136},
                  {0, 0},
                  {640, 1136},
                  1.0,
                  {640, 1136},
                  block("640.00, 1136.00", "640.00, 1136.00", "0.00, 0.00", "640.00, 1136.00",
                        "1.00", "iOS device: iphone5")},
        FrameCase{"ipad",
                  deviceProfile(OsKind::Ios, 1536, 2048, engine::IosTarget::Ipad),
                  G::DeviceClass::Ipad,
                  {768, 1024},
                  {0, 0},
                  {768, 1024},
                  0.5,
                  {1536, 2048},
                  block("1536.00, 2048.00", "768.00, 1024.00", "0.00, 0.00", "768.00, 1024.00",
                        "0.50", "iOS device: ipad")},
        FrameCase{"androidPhone",
                  deviceProfile(OsKind::Android, 1080, 1920),
                  G::DeviceClass::Iphone4,
                  {640, 1137.78},
                  {0, 0.89},
                  {640, 1136},
                  0.5926,
                  {1080, 1917},
                  block("1080.00, 1920.00", "640.00, 1137.78", "0.00, 0.89", "640.00, 1136.00",
                        "0.59", "Android device, using iphone5 size graphics")},
        FrameCase{"androidTablet",
                  deviceProfile(OsKind::Android, 1200, 1920),
                  G::DeviceClass::Iphone4,
                  {640, 1024},
                  {0, 0},
                  {640, 1024},
                  0.5333,
                  {1200, 1920},
                  block("1200.00, 1920.00", "640.00, 1024.00", "0.00, 0.00", "640.00, 1024.00",
                        "0.53", "Android device, using iphone5 size graphics")},
        FrameCase{"iphone750",
                  deviceProfile(OsKind::Ios, 750, 1334),
                  G::DeviceClass::Iphone4,
                  {640, 1138.35},
                  {0, 89.17},
                  {640, 960},
                  0.8533,
                  {750, 1125},
                  block("750.00, 1334.00", "640.00, 1138.35", "0.00, 89.17", "640.00, 960.00",
                        "0.85", "iOS device: iphone4")},
        FrameCase{"desktopIpad",
                  deviceProfile(OsKind::Desktop, 1536, 2048),
                  G::DeviceClass::Ipad,
                  {768, 1024},
                  {0, 0},
                  {768, 1024},
                  0.5,
                  {1536, 2048},
                  block("1536.00, 2048.00", "768.00, 1024.00", "0.00, 0.00", "768.00, 1024.00",
                        "0.50", "iOS device: ipad")},
        FrameCase{"desktopLandscapeIphone5",
                  deviceProfile(OsKind::Desktop, 1136, 640),
                  G::DeviceClass::Iphone5,
                  {1136, 640},
                  {0, 0},
                  {1136, 640},
                  1.0,
                  {1136, 640},
                  block("1136.00, 640.00", "1136.00, 640.00", "0.00, 0.00", "1136.00, 640.00",
                        "1.00", "iOS device: iphone5", true)}),
    [](const auto& info) { return std::string(info.param.name); });

// The flags are listed in the order isIPAD, isIPHONE, isIPHONE5.
struct FlagCase {
    const char* name;
    engine::PlatformProfile profile;
    G::DeviceFlags flags;
};

// On the desktop the frame size alone decides, in either orientation, and a size that is not
// known, such as 750 by 1334, sets no flag. On iOS that same size still counts as an iPhone.
// Android sets none of them, even at 640 by 1136. An iphone5 has the iPhone flag as well, so code
// that tells the two apart must test the narrower flag first.
TEST(DeviceFlags, FromTheProfile) {
    const FlagCase cases[] = {
        {"desktop 640x960", deviceProfile(OsKind::Desktop, 640, 960), {false, true, false}},
        {"desktop 640x1136", deviceProfile(OsKind::Desktop, 640, 1136), {false, true, true}},
        {"desktop 1536x2048", deviceProfile(OsKind::Desktop, 1536, 2048), {true, false, false}},
        {"desktop 960x640", deviceProfile(OsKind::Desktop, 960, 640), {false, true, false}},
        {"desktop 2048x1536", deviceProfile(OsKind::Desktop, 2048, 1536), {true, false, false}},
        {"desktop 750x1334", deviceProfile(OsKind::Desktop, 750, 1334), {false, false, false}},
        {"ios 640x1136", deviceProfile(OsKind::Ios, 640, 1136), {false, true, true}},
        {"ios landscape 1136x640", deviceProfile(OsKind::Ios, 1136, 640), {false, true, true}},
        {"ios 750x1334", deviceProfile(OsKind::Ios, 750, 1334), {false, true, false}},
        {"ios ipad 1536x2048",
         deviceProfile(OsKind::Ios, 1536, 2048, engine::IosTarget::Ipad),
         {true, false, false}},
        {"android 640x1136", deviceProfile(OsKind::Android, 640, 1136), {false, false, false}},
    };
    for (const FlagCase& c : cases) {
        G::DeviceFlags flags = G::deviceFlagsFor(c.profile);
        // The flags are compared one at a time, so a failure shows which of them is wrong.
        EXPECT_EQ(flags.isIPAD, c.flags.isIPAD) << c.name;
        EXPECT_EQ(flags.isIPHONE, c.flags.isIPHONE) << c.name;
        EXPECT_EQ(flags.isIPHONE5, c.flags.isIPHONE5) << c.name;
    }
}

// The expected picks for one profile; the calls that make them stand beside the fields.
struct PickCase {
    const char* name;
    engine::PlatformProfile profile;
    std::optional<int> triple;  // iOSValue(1, none, 3)
    int pair;                   // iOSValue2(100, 90)
    int full;                   // iOSValue(4, 5, 6)
};

// A failing case names itself in the test output.
void PrintTo(const PickCase& c, std::ostream* out) {
    *out << c.name;
}

class Pickers : public ShellTest, public ::testing::WithParamInterface<PickCase> {};

// Three values stand for iphone4, iphone5 and ipad, and two for iphone and ipad. An absent iphone5
// value falls back to the first, so 1, none, 3 gives 1 there. Android takes the middle of three as
// it is: none stays none, and true, false, false gives false where the other profiles fall back to
// true. Of a pair it takes the first.
TEST_P(Pickers, PickPerDeviceClass) {
    const PickCase& c = GetParam();
    engine::Platform::instance().setProfile(c.profile);
    // The pickers answer from the loaded globals, so the load has to follow the change of profile.
    G::loadCommon();
    EXPECT_EQ(G::iOSValue<std::optional<int>>(1, std::nullopt, 3), c.triple);
    EXPECT_EQ(G::iOSValue2(100, 90), c.pair);
    EXPECT_EQ(G::iOSValue(4, 5, 6), c.full);
    // An absent ipad value of a pair falls back to the iphone value (not on Android).
    EXPECT_EQ(G::iOSValue2<std::optional<int>>(100, std::nullopt), 100);
    // false counts as absent as well.
    EXPECT_EQ(G::iOSValue(true, false, false), c.profile.os != OsKind::Android);
}

// The Android case has the frame of an ipad and still picks 100 and 5: on Android the system
// decides, not the size.
INSTANTIATE_TEST_SUITE_P(
    Profiles, Pickers,
    ::testing::Values(
        PickCase{"ipad", deviceProfile(OsKind::Ios, 1536, 2048, engine::IosTarget::Ipad), 3, 90, 6},
        PickCase{"iphone5", deviceProfile(OsKind::Ios, 640, 1136), 1, 100, 5},
        PickCase{"iphone4", deviceProfile(OsKind::Ios, 640, 960), 1, 100, 4},
        PickCase{"desktopIphone5", deviceProfile(OsKind::Desktop, 640, 1136), 1, 100, 5},
        PickCase{"android", deviceProfile(OsKind::Android, 1536, 2048), std::nullopt, 100, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Both directions are tested in one process, because the picker rules are shared state that
// outlives a single start.
TEST_F(ShellTest, AndroidPickersAreInPlaceOnlyOnceTheGlobalsHaveLoaded) {
    engine::Platform::instance().setProfile(deviceProfile(OsKind::Android, 1080, 1920));
    G::loadCommon();
    EXPECT_EQ(G::iOSValue(4, 5, 6), 5);
    // A fresh load under iOS puts the iOS rules back.
    engine::Platform::instance().setProfile(deviceProfile(OsKind::Ios, 640, 960));
    // Without this second load the Android rules would still be in place, and the middle value
    // would be picked again.
    G::loadCommon();
    EXPECT_EQ(G::iOSValue(4, 5, 6), 4);
    EXPECT_FALSE(G::isAndroid);
}

}  // namespace
