// The tool behaviours on real pixels and real touches: the painter's life over a
// touch, the looks of the stroke by opacity, colours replaced under the brush, two
// behaviours sharing one painter, the tip one event behind, particles that flow while
// a tool is held, the area and pick-up sounds, and the partner tool's jump.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../widgets/WidgetFixture.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/PngCodec.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "kit/ConfigTools.h"

namespace {

using engine::Vec2;

// A picture of one colour; the given share of its columns (from the left) is drawn.
engine::Sprite* pictureOf(int width, int height, engine::Color4 c, double drawnShare = 1.0) {
    // Columns from the cut on are left as the new image has them, which the tests count as
    // transparent: a share of 0.5 on a width of 40 draws columns 0 to 19.
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < static_cast<int>(width * drawnShare); ++x)
            image.setPixel(x, y, engine::premultipliedPixel(c.r, c.g, c.b, c.a));
    // The pixels are moved into the texture, so the image is not usable afterwards.
    return engine::Sprite::createWithTexture(engine::Texture2D::create(std::move(image)));
}

// Red and blue sit in separate bytes of a pixel, so a mix of the two can be read off each byte
// alone.
const engine::Color4 kRed{255, 0, 0, 255};
const engine::Color4 kBlue{0, 0, 255, 255};

// Drives the behaviours of config_tools through simulated touches and then reads what they left
// behind: pixels in a layer's render texture, particles in an emitter, or lines in the audio log.
// The helpers fix one small geometry, an 8-point brush on a 40-point layer, so that shares and
// band edges can be worked out by hand.
class ToolBehaviours : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Eight points square and opaque, so a stroke along y 100 covers the band from 96 to 104.
        brush = pictureOf(8, 8, {255, 255, 255, 255});
    }
    // The texture cache and the resource root are shared by all tests in the process. Without the
    // resets a later test could find a picture or path from a folder that is deleted here.
    void TearDown() override {
        engine::TextureCache::instance().reset();
        engine::FileUtils::instance().reset();
        // The path is empty unless writeParticleFile ran, and then there is nothing to remove.
        if (!resources.empty()) std::filesystem::remove_all(resources);
        WidgetTest::TearDown();
    }

    // A 40 x 40 scratch layer centred at (100, 100): world 80..120 both ways.
    ScratchLayer* scratchLayer(bool scratchOut, engine::Sprite* picture) {
        ScratchLayer* layer = ScratchLayer::create();
        layer->scratchOut = scratchOut;
        layer->scratchSprite = picture;
        // The direction and the picture must be set before these two calls, which build the
        // surface and its first contents. A scratch-out layer begins with the picture drawn, a
        // scratch-in layer fully transparent.
        layer->setupScratch();
        layer->reset();
        layer->setPosition(100, 100);
        root->addChild(layer);
        return layer;
    }
    // A pick-up tool of 20 x 20 standing free on the root, its tip at its centre.
    ToolLayer* freeTool(const Vec2& at = {300, 300}) {
        ToolLayer* tool = makeTool(20, 20);
        tool->setPosition(at);
        root->addChild(tool);
        root->addToTouchResponders(tool);
        return tool;
    }
    // A touch that lifts the tool where it stands and moves it through the points;
    // the tip acts one event behind, so the last point is moved to twice.
    static void stroke(ToolLayer* tool, const std::vector<Vec2>& points) {
        // Puts the tool back under the first point, so a second stroke can pick it up wherever the
        // first one left it. The list must hold at least one point.
        tool->setPosition(points.front());
        down(points.front().x, points.front().y);
        for (size_t i = 1; i < points.size(); ++i) move(points[i].x, points[i].y);
        move(points.back().x, points.back().y);
        up(points.back().x, points.back().y);
    }
    // Across the layer's middle row band, y = 100.
    static std::vector<Vec2> acrossTheMiddle() { return {{84, 100}, {100, 100}, {116, 100}}; }
    // Rows a brush width apart that cover the whole layer.
    static std::vector<std::vector<Vec2>> everyRow() {
        // Rows at y 84, 92, 100, 108 and 116, each 8 high, fill 80 to 120 without a gap. In x the
        // ends at 84 and 116 reach the edges through half a brush.
        std::vector<std::vector<Vec2>> rows;
        for (double y = 84; y <= 116; y += 8) rows.push_back({{84, y}, {116, y}});
        return rows;
    }
    // The layer's pixel under a world point.
    static uint32_t pixelAt(ScratchLayer* layer, const Vec2& world) {
        // The image counts rows from the top and the node counts y from the bottom, hence the
        // flip: world y 110 is 30 above the layer's lower edge and reads row 40 - 1 - 30 = 9. The
        // point must lie inside the layer, as nothing here checks it.
        const Vec2 local = layer->renderTexture->convertToNodeSpace(world);
        const engine::Image& image = layer->renderTexture->image();
        return image.pixel(static_cast<int>(local.x),
                           image.height() - 1 - static_cast<int>(local.y));
    }
    static int alphaAt(ScratchLayer* layer, const Vec2& world) {
        // Alpha is the top byte of the pixel, followed by red, green and blue.
        return static_cast<int>(pixelAt(layer, world) >> 24);
    }

    // A resource folder holding one particle file, "fx/trail.plist".
    void writeParticleFile() {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        resources = std::filesystem::temp_directory_path() /
                    ("makeover-kit-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(resources / "fx");
        engine::Image dot(4, 4);
        dot.fill(0xffffffffu);
        // The stream is a temporary, so the file is closed and complete at the end of the
        // statement, before anything loads it.
        std::ofstream(resources / "fx/dot.png", std::ios::binary) << *engine::encodePng(dot);
        // A particle lives for 2 s, far longer than the 10 steps the tests wait after a release,
        // so none dies while they are being counted. The texture is named relative to the folder
        // of this file.
        std::ofstream(resources / "fx/trail.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>duration</key><real>-1</real>
  <key>maxParticles</key><real>50</real><key>emissionRate</key><real>60</real>
  <key>particleLifespan</key><real>2</real><key>speed</key><real>0</real>
  <key>startParticleSize</key><real>4</real><key>finishParticleSize</key><real>4</real>
  <key>textureFileName</key><string>dot.png</string>
</dict></plist>)";
        engine::FileUtils::instance().setResourceRoot(resources.string());
    }

    // Keeps only the lines that begin with a play or a stop, so other audio calls cannot upset the
    // exact lists. The number after stopEffect is the handle of the sound, counted from 1 after a
    // reset.
    std::vector<std::string> audioCalls() const {
        std::vector<std::string> calls;
        for (const std::string& call : engine::AudioEngine::instance().calls())
            if (call.rfind("playEffect", 0) == 0 || call.rfind("stopEffect", 0) == 0)
                calls.push_back(call);
        return calls;
    }

    // The behaviours are given the bare pointer, so this reference keeps the brush alive between
    // touches.
    engine::RefPtr<engine::Sprite> brush;
    std::filesystem::path resources;
};

// --- painting and erasing -----------------------------------------------------------

TEST_F(ToolBehaviours, ThePainterLivesFromBeganToEndedAndTheShareComesAtRelease) {
    ScratchLayer* layer = scratchLayer(true, pictureOf(40, 40, kRed, 0.5));
    ToolLayer* tool = freeTool({100, 100});
    std::vector<double> shares;
    config_tools::performScratch(tool, layer, true, brush.get(),
                                 [&shares](double share) { shares.push_back(share); });
    down(100, 100);
    // The painter exists only between began and ended, so code that uses it outside a touch has to
    // expect null.
    EXPECT_NE(config_tools::behaviourStateOf(tool).scribblePainter, nullptr);
    EXPECT_DOUBLE_EQ(layer->getPercentageTransparent(), 0.5);  // nothing at began
    up(100, 100);
    EXPECT_EQ(config_tools::behaviourStateOf(tool).scribblePainter, nullptr);
    // The callback ran once, at release. The touch never moved, so the share is still the undrawn
    // half.
    EXPECT_EQ(shares, std::vector<double>{0.5});
}

TEST_F(ToolBehaviours, AMovePaintsWhereTheTipStoodAtThePreviousEvent) {
    ScratchLayer* layer = scratchLayer(true, pictureOf(40, 40, kRed));
    ToolLayer* tool = freeTool({90, 100});
    // An opacity of 0.0 erases completely in one pass, which makes the alphas below exactly 0 or
    // 255.
    config_tools::performScratch(tool, layer, true, brush.get(), {}, 0.0);
    down(90, 100);
    move(110, 100);
    EXPECT_EQ(alphaAt(layer, {90, 100}), 0);
    // The tool has arrived at 110, but only its earlier place at 90 has been painted. The repeated
    // move then brings the paint up to 110.
    EXPECT_EQ(alphaAt(layer, {110, 100}), 255);
    move(110, 100);
    EXPECT_EQ(alphaAt(layer, {110, 100}), 0);
    up(110, 100);
}

TEST_F(ToolBehaviours, ErasingLooksByOpacity) {
    struct Case {
        const char* name;
        // No value leaves the choice of opacity to performScratch.
        std::optional<double> opacity;
        bool eraseOnScratch;
        bool transparentAfterOne, transparentAfterTwo;
    };
    // Columns: name, opacity, clearing first, then whether the middle counts as transparent after
    // one stroke and after two. The first and last rows differ only in the clearing, which makes
    // one stroke enough.
    const Case cases[] = {
        {"by degrees, the default 0.9", std::nullopt, false, false, true},
        {"at once, 0.0", 0.0, false, true, true},
        {"0.9 with the layer cleared first", 0.9, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchLayer* layer = scratchLayer(true, pictureOf(40, 40, kRed));
        ToolLayer* tool = freeTool();
        config_tools::performScratch(tool, layer, true, brush.get(), {}, c.opacity,
                                     c.eraseOnScratch);
        stroke(tool, acrossTheMiddle());
        const int afterOne = alphaAt(layer, {100, 100});
        EXPECT_LT(afterOne, 255);
        // Below a tenth of full alpha counts as transparent, so 25 passes and 26 does not. With
        // the default opacity the first stroke leaves more than that and the second falls below.
        EXPECT_EQ(afterOne < 0.1 * 255, c.transparentAfterOne) << afterOne;
        EXPECT_EQ(alphaAt(layer, {100, 110}), 255);  // outside the band
        stroke(tool, acrossTheMiddle());
        EXPECT_EQ(alphaAt(layer, {100, 100}) < 0.1 * 255, c.transparentAfterTwo);
        // The next case puts its layer and tool on the same spots.
        layer->removeFromParent();
        tool->removeFromParent();
    }
}

TEST_F(ToolBehaviours, PaintingInAtFullOpacityGivesThePictureAndNothingBeyondIt) {
    // Drawn on the left half and the top quarter, so that a turned or mirrored copy shows.
    engine::Image art(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (x < 20 || y < 10) art.setPixel(x, y, engine::premultipliedPixel(255, 0, 0, 255));
    // Two layers use this picture one after the other, so the test holds a reference of its own.
    engine::RefPtr<engine::Sprite> picture(
        engine::Sprite::createWithTexture(engine::Texture2D::create(std::move(art))));
    ScratchLayer* layer = scratchLayer(false, picture.get());
    ToolLayer* tool = freeTool();
    // A share cannot be negative, so -1 would betray a callback that never ran.
    double reported = -1;
    config_tools::performScratch(tool, layer, false, brush.get(),
                                 [&reported](double share) { reported = share; });
    EXPECT_DOUBLE_EQ(layer->getPercentageTransparent(), 1.0);
    for (const std::vector<Vec2>& row : everyRow()) stroke(tool, row);
    // The left half is 800 pixels and the rest of the top quarter 200, which leaves 600 of 1600
    // transparent: 0.375. Painting over the undrawn part must add nothing.
    EXPECT_DOUBLE_EQ(reported, 0.375);
    // What the layer shows is the picture as a scratch-out layer starts with it.
    ScratchLayer* whole = scratchLayer(true, picture.get());
    // The five overlapping touches must add up to the very pixels of a picture drawn in one go,
    // with no seams between rows and no doubled edges.
    const engine::Image& painted = layer->renderTexture->image();
    const engine::Image& drawn = whole->renderTexture->image();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(painted.pixel(x, y), drawn.pixel(x, y)) << x << "," << y;
}

TEST_F(ToolBehaviours, ANewColourMixesWithTheOldOrReplacesItWithEraseOnScratch) {
    for (bool eraseOnScratch : {false, true}) {
        SCOPED_TRACE(eraseOnScratch ? "eraseOnScratch" : "blending");
        ScratchLayer* layer = scratchLayer(false, pictureOf(40, 40, kRed));
        ToolLayer* red = freeTool();
        ToolLayer* blue = freeTool({400, 400});
        config_tools::performScratch(red, layer, false, brush.get());
        // The opacity is below 1 so that, without the clearing, some red shows through the blue.
        config_tools::performScratch(blue, layer, false, brush.get(), {}, 0.6, eraseOnScratch);
        stroke(red, acrossTheMiddle());
        // The layer's picture is swapped between the strokes. What is painted comes from the
        // picture set at the time of the stroke, not when the behaviour was added.
        layer->scratchSprite = pictureOf(40, 40, kBlue);
        stroke(blue, acrossTheMiddle());
        const uint32_t p = pixelAt(layer, {100, 100});
        const int r = (p >> 16) & 0xff, b = p & 0xff;
        EXPECT_GT(b, 0);
        if (eraseOnScratch)
            EXPECT_EQ(r, 0);
        else
            EXPECT_GT(r, 0);
        layer->removeFromParent();
    }
}

TEST_F(ToolBehaviours, TwoScratchBehavioursOnOneToolShareTheFirstPainter) {
    ScratchLayer* mask = scratchLayer(true, pictureOf(40, 40, kRed));
    ScratchLayer* dirt = scratchLayer(true, pictureOf(40, 40, kBlue));
    ToolLayer* shower = freeTool();
    std::vector<double> shares;
    // Handed to the second behaviour but never used for painting: a 2-point band would give a
    // share of 80 / 1600 = 0.05.
    engine::RefPtr<engine::Sprite> thinBrush(pictureOf(2, 2, {255, 255, 255, 255}));
    // The order of these two calls matters. The behaviour added first creates the painter at
    // began, and the second finds it there and keeps it, brush included.
    config_tools::performScratch(
        shower, mask, true, brush.get(), [&](double s) { shares.push_back(s); }, 0.0);
    config_tools::performScratch(
        shower, dirt, true, thinBrush.get(), [&](double s) { shares.push_back(s); }, 0.0);
    stroke(shower, acrossTheMiddle());
    // Both layers erased with the first brush's 8-point band: 40 x 8 of 40 x 40.
    ASSERT_EQ(shares.size(), 2u);
    // 320 of 1600 pixels, for both layers, each reported through its own callback.
    EXPECT_DOUBLE_EQ(shares[0], 0.2);
    EXPECT_DOUBLE_EQ(shares[1], 0.2);
}

TEST_F(ToolBehaviours, ABrushFunctionIsAskedAtEveryTouch) {
    ScratchLayer* layer = scratchLayer(true, pictureOf(40, 40, kRed));
    ToolLayer* tool = freeTool();
    int asked = 0;
    config_tools::performScratch(tool, layer, true,
                                 config_tools::BrushSource([&]() -> engine::Sprite* {
                                     ++asked;
                                     return brush.get();
                                 }),
                                 {}, 0.0);
    stroke(tool, acrossTheMiddle());
    stroke(tool, acrossTheMiddle());
    // Each stroke holds three moves, so two calls mean one per touch and none per move. A tool can
    // therefore change its brush between touches but not during one.
    EXPECT_EQ(asked, 2);
}

// --- particles ---------------------------------------------------------------------

TEST_F(ToolBehaviours, ParticlesFlowWhileTheToolIsHeld) {
    writeParticleFile();
    ToolLayer* tool = freeTool({200, 200});
    config_tools::withParticleAnimation(tool, "fx/trail.plist");
    ASSERT_EQ(tool->getChildren().size(), 2u);  // the picture and the emitter
    auto* emitter = dynamic_cast<engine::ParticleSystem*>(tool->getChildren().back());
    ASSERT_NE(emitter, nullptr);
    // Below zero, so the emitter is drawn behind the tool's own picture.
    EXPECT_EQ(emitter->getLocalZOrder(), -1);
    EXPECT_EQ(emitter->getPosition(), tool->toolPointLocal);
    // Loading the file must not start the flow; the idle steps that follow confirm that nothing is
    // emitted before a touch.
    EXPECT_FALSE(emitter->isActive());
    steps(10);
    EXPECT_TRUE(emitter->particles().empty());

    down(200, 200);
    EXPECT_TRUE(emitter->isActive());
    steps(10);
    up(200, 200);
    // Release stops new particles at once but leaves those already out.
    EXPECT_FALSE(emitter->isActive());
    const size_t emitted = emitter->particles().size();
    EXPECT_GT(emitted, 0u);
    steps(10);
    // Ten more steps are a sixth of a second, well within the 2 s a particle lives.
    EXPECT_EQ(emitter->particles().size(), emitted);  // they live out their time
}

TEST_F(ToolBehaviours, AnEmitterInAParticleLayerTrailsTheTipByOneEvent) {
    writeParticleFile();
    Layer* particles = Layer::create();
    // An offset from the root, so that forgetting to convert from world to layer coordinates would
    // show: world (200, 200) is (190, 180) here.
    particles->setPosition(10, 20);
    root->addChild(particles);
    ToolLayer* tool = freeTool({200, 200});
    // With a layer given, the emitter becomes its child instead of the tool's and takes the
    // z-order 5.
    config_tools::withParticleAnimation(tool, "fx/trail.plist", std::nullopt, 5, particles);
    ASSERT_EQ(particles->getChildren().size(), 1u);
    auto* emitter = dynamic_cast<engine::ParticleSystem*>(particles->getChildren().front());
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->getLocalZOrder(), 5);
    down(200, 200);
    EXPECT_EQ(emitter->getPosition(), Vec2(190, 180));
    move(250, 200);
    EXPECT_EQ(emitter->getPosition(), Vec2(190, 180));  // where the tip was
    move(300, 200);
    // The tip of the previous event, 250 - 10 = 240. The emitter never gets to the last point,
    // because no further event follows it.
    EXPECT_EQ(emitter->getPosition(), Vec2(240, 180));
    up(300, 200);
}

// --- sounds -------------------------------------------------------------------------

TEST_F(ToolBehaviours, TheAreaLoopRunsWhileTheTipIsOverTheArea) {
    ToolLayer* tool = freeTool({150, 150});
    // The area spans 0 to 100 both ways. Without a detect point the tip is tested, at its place of
    // the previous event.
    config_tools::playLoopSoundInsideArea(tool, {0, 0, 100, 100}, std::nullopt, "loop.mp3");
    down(150, 150);
    move(50, 50);  // the tip was outside
    move(60, 60);  // (50, 50): in
    move(70, 70);
    move(150, 150);  // (70, 70): still in
    move(160, 160);  // (150, 150): out
    // The tip tested here is (160, 160), still outside, and the stop is sent again for the same
    // handle. That is why the list holds stopEffect 1 twice.
    move(50, 50);
    move(40, 40);  // (50, 50): in again
    // Release ends a loop that is still running, even though the tip is inside the area.
    up(40, 40);
    EXPECT_EQ(audioCalls(),
              (std::vector<std::string>{"playEffect loop.mp3 loop", "stopEffect 1", "stopEffect 1",
                                        "playEffect loop.mp3 loop", "stopEffect 2"}));
}

TEST_F(ToolBehaviours, NoActionEndsTheLoopForGoodButStillStopsIt) {
    ToolLayer* tool = freeTool({50, 50});
    config_tools::playLoopSoundInsideArea(tool, {0, 0, 100, 100}, std::nullopt, "loop.mp3");
    down(50, 50);
    move(60, 60);
    // Set in the middle of a touch while the loop plays: the loop goes on until the tip leaves the
    // area.
    tool->noAction = true;
    move(150, 150);
    move(160, 160);  // out: stops
    move(50, 50);
    move(40, 40);  // in again: nothing starts
    up(40, 40);
    // A new touch within the area starts nothing either, so the flag outlasts the touch in which
    // it was set.
    down(40, 40);
    move(45, 45);
    up(45, 45);
    // A single stop, although the tip is outside at two moves in a row: once the flag is set, the
    // stop is not repeated.
    EXPECT_EQ(audioCalls(), (std::vector<std::string>{"playEffect loop.mp3 loop", "stopEffect 1"}));
}

TEST_F(ToolBehaviours, ATipThatNeverMovesTestsNothing) {
    ToolLayer* tool = freeTool({50, 50});
    int inside = 0, outside = 0;
    config_tools::actionInsideArea(
        tool, {0, 0, 100, 100}, std::nullopt, [&](ToolLayer*, double, double) { ++inside; },
        [&](ToolLayer*, double, double) { ++outside; });
    config_tools::playLoopSoundInsideArea(tool, {0, 0, 100, 100}, std::nullopt, "loop.mp3");
    config_tools::playOneOffSoundInsideArea(tool, {0, 0, 100, 100}, std::nullopt, "once.mp3");
    // The tip stands inside the area throughout, but the area is tested on moves alone, so neither
    // callback runs and no sound starts.
    down(50, 50);
    up(50, 50);
    EXPECT_EQ(inside + outside, 0);
    EXPECT_TRUE(audioCalls().empty());
}

TEST_F(ToolBehaviours, AFixedDetectPointDecidesInsteadOfTheTip) {
    ToolLayer* tool = freeTool({50, 50});
    std::vector<bool> answers;
    // The tip at (50, 50) is inside the area and the fixed point outside, so the answer shows
    // which of the two was tested.
    config_tools::actionInsideArea(
        tool, {0, 0, 100, 100}, Vec2(500, 500),
        [&](ToolLayer*, double, double) { answers.push_back(true); },
        [&](ToolLayer*, double, double) { answers.push_back(false); });
    down(50, 50);
    move(55, 55);
    up(55, 55);
    // One move gives one answer; began and ended add none.
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(ToolBehaviours, OneOffSounds) {
    struct Case {
        const char* name;
        bool globally;
        std::vector<std::string> played;  // over two touches that each enter twice
    };
    const Case cases[] = {
        {"once per touch", false, {"playEffect once.mp3", "playEffect once.mp3"}},
        {"once in the tool's life", true, {"playEffect once.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AudioEngine::instance().reset();
        ToolLayer* tool = freeTool({150, 150});
        config_tools::playOneOffSoundInsideArea(tool, {0, 0, 100, 100}, std::nullopt, "once.mp3",
                                                c.globally);
        // A second one-off on the same tool shares the flags: it never plays.
        config_tools::playOneOffSoundInsideArea(tool, {0, 0, 100, 100}, std::nullopt, "other.mp3",
                                                c.globally);
        for (int touch = 0; touch < 2; ++touch) {
            // Stops any movement left over from the previous touch, which could otherwise carry
            // the tool away from the place set next.
            tool->stopAllActions();
            tool->setPosition(150, 150);
            down(150, 150);
            // With the tip one event behind, the second and the fifth move find it at (50, 50),
            // which makes two entries with a stay outside between them.
            for (const Vec2& p :
                 {Vec2(50, 50), Vec2(150, 150), Vec2(150, 150), Vec2(50, 50), Vec2(50, 50)})
                move(p.x, p.y);
            up(50, 50);
        }
        EXPECT_EQ(audioCalls(), c.played);
        tool->removeFromParent();
    }
}

TEST_F(ToolBehaviours, ThePickUpSoundLastsWhileTheToolIsHeld) {
    for (bool loop : {true, false}) {
        engine::AudioEngine::instance().reset();
        ToolLayer* tool = freeTool({150, 150});
        config_tools::playSoundOnPickup(tool, "held.mp3", loop);
        down(150, 150);
        move(160, 160);
        up(160, 160);
        // The sound is stopped at release whether it loops or not. Moves neither restart nor stop
        // it.
        EXPECT_EQ(audioCalls(),
                  (std::vector<std::string>{
                      loop ? "playEffect held.mp3 loop" : "playEffect held.mp3", "stopEffect 1"}));
        // The handle is cleared after the stop, so a later release cannot stop a sound that has
        // since taken its place.
        EXPECT_FALSE(config_tools::behaviourStateOf(tool).soundOnPickupHandle);
        tool->removeFromParent();
    }
}

// --- the partner tool's jump -----------------------------------------------------------

class PartnerJump : public ToolBehaviours {
  protected:
    void SetUp() override {
        ToolBehaviours::SetUp();
        bench = makeBench(1);
        applicator = makeTool(40, 40);
        // The 7 is the tool's tag on the bench; shadow() adds the same number to the shadow base,
        // so the two must change together.
        bench->addTool(applicator, 7, 1, 300, 50, 1, picture(40, 40));
        // Cannot be picked up, so a touch on the bottle only taps it and leaves it in place.
        bottle = makeTool(60, 60, {.canPickUp = false});
        bottle->setPosition(500, 500);
        root->addChild(bottle);
        root->addToTouchResponders(bottle);
        config_tools::bounceAnotherTool(bottle, applicator);
        // Read after addTool, which decides where the applicator stands.
        rest = applicator->getPosition();
    }
    engine::Node* shadow() const {
        return bench->container->getChildByTag(BENCH_SHADOW_TAG_BASE + 7);
    }
    // Steps until that much time has passed since `since`.
    void stepUntil(double since, double seconds) {
        while (now() < since + seconds - 1e-9) steps(1);
    }

    BenchLayer* bench = nullptr;
    ToolLayer* applicator = nullptr;
    ToolLayer* bottle = nullptr;
    Vec2 rest;
};

TEST_F(PartnerJump, ATapMakesThePartnerJumpUntouchableAndWithoutItsShadow) {
    tap(500, 500);
    // The times below are measured from this one moment, so rounding to whole frames does not
    // build up from check to check.
    const double start = now();
    EXPECT_FALSE(applicator->isTouchEnabled());
    EXPECT_FALSE(shadow()->isVisible());
    stepUntil(start, 0.25);
    // Near the middle of the jump, well clear of the bench.
    EXPECT_GT(applicator->getPosition().y, rest.y + 20);
    // Had this tap started a jump of its own at 0.25 s, the applicator would still be in the air
    // at 0.55 s.
    tap(500, 500);  // while it jumps: no second jump
    stepUntil(start, 0.45);
    EXPECT_FALSE(applicator->isTouchEnabled());
    // The jump takes about half a second: touch is still off at 0.45 s and back on at 0.55 s,
    // together with the shadow and the exact resting place.
    stepUntil(start, 0.55);
    EXPECT_TRUE(applicator->isTouchEnabled());
    EXPECT_TRUE(shadow()->isVisible());
    EXPECT_EQ(applicator->getPosition(), rest);
    // Half a second more, in case the second tap had been queued instead of dropped.
    steps(30);
    EXPECT_EQ(applicator->getPosition(), rest);
}

TEST_F(PartnerJump, APartnerThatItsStationDisabledNeverJumps) {
    // The same switch the jump uses while it runs. A partner found with touch off is left alone,
    // whether it is in the air or was disabled by its station.
    applicator->setTouchEnabled(false);
    tap(500, 500);
    // A quarter of a second, when a jump would be about at its highest.
    steps(15);
    EXPECT_EQ(applicator->getPosition(), rest);
    EXPECT_TRUE(shadow()->isVisible());
}

}  // namespace
