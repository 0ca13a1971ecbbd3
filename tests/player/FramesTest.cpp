// Real frames: the runner's screenshots are PNGs of the frame at its pixel size, and
// a run against the generated resources reports no missing file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../engine/EngineFixture.h"
#include "engine/PngCodec.h"
#include "engine/Sprite.h"
#include "native/NativeHost.h"
#include "player/FrameCapture.h"
#include "player/Options.h"
#include "player/Script.h"
#include "player/ScriptRunner.h"
#include "player/Startup.h"

namespace fs = std::filesystem;
using namespace engine;

// Each test gets a scratch directory that lives from SetUp to TearDown. play() puts the game's
// writable files in its "w" folder and the screenshots beside that, and gathers lines from two
// sources in log: the engine's sink and the runner's own output.
class Frames : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes running side by side out of each other's files.
        dir = fs::temp_directory_path() / ("makeover-frames-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        native::resetAll();
        EngineTest::TearDown();
    }
    // Runs the program's game (the built-in scene until the home screen exists)
    // against the generated resources, as `makeover --headless` does.
    void play(const std::string& scriptText, player::Options options = {}) {
        // These three settings replace whatever the caller passed; platform, target and frame stay
        // the caller's.
        options.headless = true;
        options.assets = MAKEOVER_BUNDLE_DIR;
        options.writable = (dir / "w").string();
        player::configureEngine(options);
        // Set before startGame so that lines logged while the game starts are kept too.
        setLogSink([this](const std::string& line) { log.push_back(line); });
        // A failed ASSERT leaves play() only, and the calling test runs on.
        ASSERT_TRUE(player::startGame());
        auto parsed = player::parseScript(scriptText);
        ASSERT_TRUE(std::holds_alternative<player::Script>(parsed));
        player::RunSettings settings;
        settings.screenshotsDir = dir.string();
        player::ScriptRunner runner(std::get<player::Script>(parsed), settings,
                                    [this](const std::string& line) { log.push_back(line); });
        runner.runHeadless();
    }
    fs::path dir;
};

TEST_F(Frames, ScreenshotIsAPngOfTheFrameAtItsPixelSize) {
    player::Options ipad;
    ipad.platform = OsKind::Ios;
    ipad.target = IosTarget::Ipad;
    ipad.frame = Size(1536, 2048);
    play("at 0.2 screenshot first\n", ipad);
    std::ifstream in(dir / "first.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto shot = decodePng(bytes);
    ASSERT_TRUE(shot) << "no screenshot written";
    EXPECT_EQ(shot->width(), 1536);
    EXPECT_EQ(shot->height(), 2048);
    std::set<uint32_t> colours;
    // Every 64th pixel each way gives 24 x 32 = 768 samples, enough to tell a drawn scene from a
    // single colour.
    for (int y = 0; y < shot->height(); y += 64)
        for (int x = 0; x < shot->width(); x += 64) colours.insert(shot->pixel(x, y));
    EXPECT_GT(colours.size(), 1u) << "the scene is drawn, not a blank frame";
}

TEST_F(Frames, FrameCaptureDrawsAtTheFramesScale) {
    Platform::instance().setProfile({OsKind::Ios, IosTarget::Ipad, Size(1536, 2048)});
    // A 768 x 1024 design on a 1536 x 2048 frame makes two pixels of each point.
    Platform::instance().setDesignResolutionSize(768, 1024);
    Scene* scene = runNewScene();
    Image art(10, 10);
    art.fill(0xffff0000u);
    Sprite* s = Sprite::createWithTexture(Texture2D::create(art));
    // With the corner as anchor, the sprite covers points 100 to 110, so pixels 200 to 220.
    // Anchored at its centre it would cover 190 to 210 and colour the pixel at 195 as well.
    s->setAnchorPoint({0, 0});
    s->setPosition(100, 100);
    scene->addChild(s);
    Image frame = player::captureFrame();
    ASSERT_EQ(frame.width(), 1536);
    // Image rows count from the top and design points from the bottom, hence the subtraction.
    // Unscaled, the sprite would end at pixel 110 and miss this one.
    EXPECT_EQ(frame.pixel(205, 2048 - 205), 0xffff0000u) << "design point (102.5, 102.5)";
    EXPECT_EQ(frame.pixel(195, 2048 - 195), 0xff000000u);
}

TEST_F(Frames, RunAgainstTheGeneratedResourcesMissesNoFile) {
    play("at 0.1 tap 320 560\nat 0.3 screenshot run\n");
    for (const std::string& line : log)
        EXPECT_EQ(line.find("missing file"), std::string::npos) << line;
}
