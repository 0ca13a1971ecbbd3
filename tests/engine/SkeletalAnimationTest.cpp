// Skeletal animations of both kinds, from files the asset generator writes.

#include "PixelFixture.h"
#include "engine/Armature.h"
#include "engine/SkeletonAnimation.h"

using namespace engine;

namespace {
// Two movements for one figure. "jump" loops, keys only the arm at frames 0, 15 and 30, and raises
// "up" at frame 15. "once" does not loop, has no bone data and lasts six frames. The picture names
// must match the keys in kSheet.
const char* kExport = R"({
 "armature_data": [{"name": "hop", "bone_data": [
   {"name": "body", "parent": "", "x": 0, "y": 0, "z": 0, "display_data": [{"name": "hop_body.png"}]},
   {"name": "arm", "parent": "body", "x": 10, "y": 0, "z": 1, "display_data": [{"name": "hop_arm.png"}]}]}],
 "animation_data": [{"name": "hop", "mov_data": [
   {"name": "jump", "dr": 30, "lp": true, "sc": 1, "mov_bone_data": [
     {"name": "arm", "frame_data": [{"fi": 0, "y": 0}, {"fi": 15, "y": 20, "evt": "up"}, {"fi": 30, "y": 0}]}]},
   {"name": "once", "dr": 6, "lp": false, "mov_bone_data": []}]}],
 "config_file_path": ["hop0.plist"], "config_png_path": ["hop0.png"]})";

// An 8 x 8 body with a 4 x 4 arm to its right, which together need the 12 x 8 picture written in
// SetUp.
const char* kSheet = R"(<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>
 <key>hop_body.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>
 <key>hop_arm.png</key><dict><key>frame</key><string>{{8,0},{4,4}}</string></dict>
</dict></dict></plist>)";
}  // namespace

class Skeletal : public PixelTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, then the files, so that each test can load them by name.
        PixelTest::SetUp();
        writePng("anim/hop0.png", solid(12, 8, {255, 0, 255, 255}));
        writeFile("anim/hop0.plist", kSheet);
        writeFile("anim/hop.ExportJson", kExport);
        // The manager is shared by the whole process, so data loaded by an earlier test is dropped
        // both here and in TearDown.
        ArmatureDataManager::instance().reset();
        scene = runNewScene();
    }
    void TearDown() override {
        ArmatureDataManager::instance().reset();
        PixelTest::TearDown();
    }
    Scene* scene = nullptr;
};

TEST_F(Skeletal, MovementsReportEveryEventAndLoopAsTheFileSays) {
    ASSERT_TRUE(ArmatureDataManager::instance().addArmatureFileInfo("anim/hop.ExportJson"));
    Armature* hop = Armature::create("hop");
    ASSERT_NE(hop, nullptr);
    scene->addChild(hop);
    std::vector<std::string> events;
    // Movement events are written with a space and frame events with a colon, so one list can show
    // how the two kinds interleave.
    hop->getAnimation()->setMovementEventCallFunc(
        [&](Armature*, MovementEventType t, const std::string& m) {
            events.push_back(m + " " + movementEventName(t));
        });
    hop->getAnimation()->setFrameEventCallFunc([&](const std::string& bone, const std::string& e,
                                                   int, int) { events.push_back(bone + ":" + e); });
    hop->getAnimation()->playWithIndex(0);
    hop->setVisible(false);  // plays while hidden
    // One step more than the thirty frames: enough to finish the first round, but far from frame
    // 15 of the second, so "arm:up" appears once.
    steps(31);
    EXPECT_EQ(events, (std::vector<std::string>{"jump start", "arm:up", "jump loopComplete"}));
    events.clear();
    // Index 1 is the second movement in the file, "once". Replacing the looping jump reports
    // nothing for it, and a movement that does not loop ends with complete, not loopComplete.
    hop->getAnimation()->playWithIndex(1);
    steps(10);
    EXPECT_EQ(events, (std::vector<std::string>{"once start", "once complete"}));
    EXPECT_FALSE(hop->getAnimation()->isPlaying());
}

TEST_F(Skeletal, AMovementStartedFromAFrameEventPlaysFromItsFirstFrame) {
    ASSERT_TRUE(ArmatureDataManager::instance().addArmatureFileInfo("anim/hop.ExportJson"));
    Armature* hop = Armature::create("hop");
    ASSERT_NE(hop, nullptr);
    scene->addChild(hop);
    ArmatureAnimation* animation = hop->getAnimation();
    uint64_t started = 0, completed = 0;
    // Events of the jump are ignored, so both numbers belong to "once". They stay 0 if the event
    // never comes, which the asserts below catch.
    animation->setMovementEventCallFunc([&](Armature*, MovementEventType t, const std::string& m) {
        if (m != "once") return;
        uint64_t step = Director::instance().getStepIndex();
        (t == MovementEventType::Start ? started : completed) = step;
    });
    // The callback replaces the movement while the jump is being advanced at frame 15. Carried
    // over, that frame would lie past the six frames of "once" and end it at once.
    animation->setFrameEventCallFunc(
        [&](const std::string&, const std::string&, int, int) { animation->play("once"); });
    animation->playWithIndex(0);
    // About fifteen steps to the event and six for "once" leave plenty of room in forty.
    steps(40);
    ASSERT_GT(started, 0u);
    ASSERT_GT(completed, 0u);
    // Six frames long: it runs about six steps, not ending at once from the old frame.
    EXPECT_GE(completed - started, 5u);
}

TEST_F(Skeletal, UnloadingDataLeavesMadeArmaturesWorking) {
    ASSERT_TRUE(ArmatureDataManager::instance().addArmatureFileInfo("anim/hop.ExportJson"));
    Armature* hop = Armature::create("hop");
    scene->addChild(hop);
    hop->getAnimation()->playWithIndex(0);
    // The data goes while the armature is playing. The failed create below proves it is gone, and
    // the steps and the draw prove that the living armature does not need it.
    ArmatureDataManager::instance().removeArmatureFileInfo("anim/hop.ExportJson");
    EXPECT_EQ(Armature::create("hop"), nullptr);
    steps(5);
    hop->setPosition(10, 10);
    // The 8 x 8 body is centred on (10, 10) and covers pixels 6 to 13 both ways, so the corner
    // stays clear.
    Image out(20, 20);
    drawInto(out, hop);
    EXPECT_EQ(out.pixel(10, 10), 0xffff00ffu) << "its body is drawn at its origin";
    EXPECT_EQ(out.pixel(0, 0), 0u);
}

TEST_F(Skeletal, SkeletonWithAtlasPlaysItsAnimationLooping) {
    writePng("bg/skeleton.png", solid(20, 10, {0, 200, 0, 255}));
    writeFile("bg/skeleton.atlas",
              "\nskeleton.png\nsize: 20,10\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
              "body\n  rotate: false\n  xy: 0, 0\n  size: 20, 10\n  orig: 20, 10\n  offset: 0, 0\n "
              " index: -1\n");
    // Bone "b" lies 5 above the root, so the 20 x 10 body centred on it spans -10 to 10 across and
    // 0 to 10 up. The only animation turns it from 0 to 90 degrees in one second.
    writeFile("bg/skeleton.json",
              R"({"bones": [{"name": "root"}, {"name": "b", "parent": "root", "y": 5}],
      "slots": [{"name": "s", "bone": "b", "attachment": "body"}],
      "skins": {"default": {"s": {"body": {"width": 20, "height": 10}}}},
      "animations": {"animation": {"bones": {"b": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}}}})");
    SkeletonAnimation* bg =
        SkeletonAnimation::createWithFile("bg/skeleton.json", "bg/skeleton.atlas", 1);
    ASSERT_NE(bg, nullptr);
    ASSERT_TRUE(bg->setAnimation(0, "animation", true));
    // A name the file lacks is refused, and the animation set just before keeps playing, as the
    // track time below shows.
    EXPECT_FALSE(bg->setAnimation(0, "nothing", true));
    scene->addChild(bg, 13, 1314);
    bg->setPosition(20, 0);
    // At (20, 0) the flat body covers columns 10 to 29 and the lowest ten rows, 30 to 39, so (28,
    // 36) is inside it.
    Image still(40, 40);
    drawInto(still, bg);
    EXPECT_EQ(still.pixel(28, 36), 0xff00c800u) << "lying flat at the start";
    steps(90);  // 1.5 s: looped, half way round again
    EXPECT_NEAR(bg->getTrackTime(), 0.5, 0.02);
    // In all 119 steps, or 0.983 s into the second round: about 88.5 degrees. One more step would
    // loop back to lying flat. Standing, the body is 10 wide around x = 20, so it still covers
    // (20, 30) but has left (28, 36).
    steps(29);  // just before the key: turned nearly a quarter counter-clockwise, standing up
    Image turned(40, 40);
    drawInto(turned, bg);
    EXPECT_EQ(turned.pixel(20, 30), 0xff00c800u);
    EXPECT_EQ(turned.pixel(28, 36), 0u);
    EXPECT_EQ(SkeletonAnimation::createWithFile("bg/none.json", "bg/skeleton.atlas"), nullptr);
}

TEST_F(Skeletal, BonesHangFromTheirParentsWhateverTheOrderAndLoopsAreCut) {
    // Red, green and blue parts of 4 x 4. The child is listed before its parent; arm
    // and hand share a z, so the hand (placed after its parent) is drawn over the arm.
    Image sheet(12, 4);
    // Columns 0 to 3 are red, 4 to 7 green and 8 to 11 blue, matching the three frames of the
    // plist below.
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 4; ++y)
            sheet.setPixel(x, y, x < 4 ? 0xffff0000u : x < 8 ? 0xff00ff00u : 0xff0000ffu);
    writePng("anim/parts0.png", sheet);
    writeFile("anim/parts0.plist",
              R"(<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>
 <key>r.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>
 <key>g.png</key><dict><key>frame</key><string>{{4,0},{4,4}}</string></dict>
 <key>b.png</key><dict><key>frame</key><string>{{8,0},{4,4}}</string></dict>
</dict></dict></plist>)");
    // Besides the plain chain from body to arm to hand, the list holds a bone that is its own
    // parent, two bones that are each other's parent, and a second "body". Following parents
    // without a check would never end on the first two.
    writeFile("anim/parts.ExportJson", R"({
 "armature_data": [{"name": "parts", "bone_data": [
   {"name": "hand", "parent": "arm", "x": 2, "y": 0, "z": 2, "display_data": [{"name": "b.png"}]},
   {"name": "arm", "parent": "body", "x": 4, "y": 0, "z": 2, "display_data": [{"name": "g.png"}]},
   {"name": "body", "parent": "", "x": 0, "y": 0, "z": 0, "display_data": [{"name": "r.png"}]},
   {"name": "self", "parent": "self", "x": 20, "y": 0, "z": 0, "display_data": [{"name": "r.png"}]},
   {"name": "ping", "parent": "pong", "x": 6, "y": 0, "z": 0, "display_data": [{"name": "g.png"}]},
   {"name": "pong", "parent": "ping", "x": 40, "y": 0, "z": 0, "display_data": [{"name": "b.png"}]},
   {"name": "body", "parent": "", "x": 50, "y": 0, "z": 0, "display_data": [{"name": "b.png"}]}]}],
 "animation_data": [{"name": "parts", "mov_data": []}],
 "config_file_path": ["parts0.plist"], "config_png_path": ["parts0.png"]})");
    ASSERT_TRUE(ArmatureDataManager::instance().addArmatureFileInfo("anim/parts.ExportJson"));
    Armature* parts = Armature::create("parts");
    ASSERT_NE(parts, nullptr);
    // One message for each loop cut, not for each bone in it; the latter would give three.
    EXPECT_EQ(countLog("lead back to it"), 2) << "the self-parented bone and the loop of two";
    parts->setPosition(10, 10);
    Image out(64, 20);
    drawInto(out, parts);
    drawInto(out, parts);  // a second frame places them the same
    struct Case {
        int x;
        uint32_t pixel;
        const char* what;
    };
    // Places add up along the parents, from the armature at 10: body 10, arm 14, hand 16, each
    // part reaching 2 either way. Arm and hand thus overlap at columns 14 and 15. The loop is cut
    // at "pong", which lands at 50 and carries "ping" to 56. The second "body" would have covered
    // 58 to 61.
    const Case cases[] = {
        {10, 0xffff0000u, "the body at the origin"},
        {13, 0xff00ff00u, "the arm beside it"},
        {15, 0xff0000ffu, "the hand over the arm"},
        {17, 0xff0000ffu, "the hand past the arm"},
        {30, 0xffff0000u, "the self-parented bone from the armature"},
        {50, 0xff0000ffu, "the loop's last bone from the armature"},
        {56, 0xff00ff00u, "its first bone from it"},
        {61, 0u, "a second bone of a name is not drawn"},
    };
    // Every bone has y 0, so row 10 crosses all the parts, which fill rows 8 to 11.
    for (const Case& c : cases) EXPECT_EQ(out.pixel(c.x, 10), c.pixel) << c.what;
}
