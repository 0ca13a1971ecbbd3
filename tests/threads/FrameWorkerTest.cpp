// The window's frames drawn on the worker of its frame pipeline while the main thread,
// between frames, steps the game, frees and replaces pictures, paints a stroke, turns a
// progress sweep, changes the scene and takes screenshots: every frame the worker draws
// is the screenshot of the same state, whichever of the two draws it first (so each
// makes kept pictures, sweeps and the stroke's pending tiles that the other then reads),
// and under ThreadSanitizer nothing is read by one thread while the other writes it.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Action.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Platform.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/ScaledTextureCache.h"
#include "engine/Scene.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "native/Scribble.h"
#include "player/FramePipeline.h"

namespace {

using namespace engine;

constexpr int kDesignW = 160, kDesignH = 240;
constexpr double kScale = 2;  // an iPad-like frame: every picture drawn at twice its size
constexpr int kFrameW = 320, kFrameH = 480;

Image noise(int w, int h, uint32_t seed, bool opaque) {
    std::mt19937 rng(seed);
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = opaque ? 255 : static_cast<int>(rng() % 256);
            image.setPixel(
                x, y,
                premultipliedPixel(static_cast<int>(rng() % 256), static_cast<int>(rng() % 256),
                                   static_cast<int>(rng() % 256), a));
        }
    return image;
}

// The frame as the window and a screenshot draw it.
void drawFrame(Image& frame) {
    SoftwareRenderer renderer(frame, SoftwareRenderer::flipView(frame.height(), kScale));
    renderer.clearUnlessCovered(0xff000000u);
    Director::instance().render(renderer);
    renderer.target();  // the owed clear, if nothing covered the frame
}

// One of the two scenes the test goes between, with what the main thread changes.
struct Stage {
    RefPtr<Scene> scene;
    RefPtr<Sprite> replaced;      // given a new picture now and then
    RefPtr<ProgressTimer> sweep;  // its radial picture is made when it is drawn
    RefPtr<RenderTexture> canvas;
    RefPtr<Sprite> paint, brush;
    RefPtr<Label> label;
};

Stage makeStage(uint32_t seed) {
    Stage s;
    s.scene = Scene::create();
    Scene* scene = s.scene.get();
    // A background over the whole frame at twice its size: the kept picture, no clear.
    Sprite* back =
        Sprite::createWithTexture(Texture2D::create(noise(kDesignW, kDesignH, seed, true)));
    back->setAnchorPoint({0, 0});
    scene->addChild(back, -1);
    // Turned and growing, tinted, and a frame of a sheet.
    Sprite* turned = Sprite::createWithTexture(Texture2D::create(noise(40, 30, seed + 1, false)));
    turned->setPosition(60, 160);
    turned->runAction(RepeatForever::create(RotateBy::create(2, 360)));
    scene->addChild(turned);
    Sprite* tinted = Sprite::createWithTexture(Texture2D::create(noise(30, 30, seed + 2, false)));
    tinted->setPosition(110, 60);
    tinted->setColor({250, 120, 200});
    tinted->runAction(RepeatForever::create(ScaleBy::create(0.5, 1.2)));
    scene->addChild(tinted);
    Texture2D* sheet = Texture2D::create(noise(64, 64, seed + 3, false));
    Sprite* frame = Sprite::createWithTexture(sheet, Rect(16, 8, 24, 40));
    frame->setPosition(30, 40);
    frame->setRotation(0.5);
    scene->addChild(frame);
    s.replaced = Sprite::createWithTexture(Texture2D::create(noise(20, 20, seed + 4, false)));
    s.replaced->setPosition(130, 200);
    s.replaced->setScale(1.5);
    scene->addChild(s.replaced.get());
    s.sweep = ProgressTimer::create(
        Sprite::createWithTexture(Texture2D::create(noise(36, 36, seed + 5, false))));
    s.sweep->setPosition(40, 210);
    scene->addChild(s.sweep.get());
    // A canvas a stroke paints into, and a clipped part.
    s.canvas = RenderTexture::create(60, 50);
    s.canvas->setPosition(100, 130);
    scene->addChild(s.canvas.get());
    s.paint = Sprite::createWithTexture(Texture2D::create(noise(60, 50, seed + 6, true)));
    s.brush = Sprite::createWithTexture(Texture2D::create(noise(8, 8, seed + 7, true)));
    Sprite* stencil = Sprite::createWithTexture(Texture2D::create(noise(30, 30, seed + 8, false)));
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setPosition(70, 100);
    Sprite* clipped = Sprite::createWithTexture(Texture2D::create(noise(40, 40, seed + 9, false)));
    clipped->setScale(1.3);
    clip->addChild(clipped);
    scene->addChild(clip);
    s.label = Label::createWithSystemFont("frame", "DejaVu Sans", 14);
    s.label->setPosition(80, 20);
    scene->addChild(s.label.get());
    return s;
}

class FrameWorker : public ::testing::Test {
  protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        Director::instance().reset();
        TextureCache::instance().reset();
        ScaledTextureCache::instance().reset();
        AutoreleasePool::instance().drain();
        Platform::instance().setDesignResolutionSize(kDesignW, kDesignH);
    }
};

TEST_F(FrameWorker, EachFrameIsTheScreenshotOfTheSameState) {
    Director& director = Director::instance();
    Stage stages[2] = {makeStage(10), makeStage(20)};
    int shown = 0;
    director.runWithScene(stages[shown].scene.get());
    // Another thread posts work all along, as the HTTP workers do.
    std::atomic<bool> posting{true};
    std::atomic<int> posted{0};
    std::thread poster([&] {
        while (posting) {
            director.post([&posted] { ++posted; });
            std::this_thread::yield();
        }
    });
    player::FramePipeline frames(Image(kFrameW, kFrameH), Image(kFrameW, kFrameH), drawFrame);
    std::unique_ptr<native::Scribble> stroke;
    uint64_t shownBefore = 0;
    for (int n = 0; n < 36 && !HasFailure(); ++n) {
        SCOPED_TRACE(n);
        Stage& stage = stages[shown];
        // Between frames: the game changes.
        if (n % 3 == 0)
            stage.replaced->setTexture(Texture2D::create(noise(20 + n % 7, 20, 100u + n, false)));
        stage.sweep->setPercentage(n * 7 % 100 + 1);
        if (!stroke) {
            stroke = std::make_unique<native::Scribble>(stage.brush.get());
            stroke->setBrushType(native::eScribbleBrushTypeBrush, false);
        }
        stroke->paint(stage.paint.get(), stage.canvas.get(),
                      stage.canvas->convertToWorldSpace({5.0 + n, 10.0 + n % 30}));
        if (n % 5 == 0) stage.label->setString("frame " + std::to_string(n));
        if (n % 12 == 11) {
            stroke.reset();
            shown = 1 - shown;
            director.replaceScene(stages[shown].scene.get());
        }
        director.step();
        // The screenshot and the worker's frame of this state, in either order.
        Image shot(kFrameW, kFrameH);
        if (n % 2 == 0) drawFrame(shot);
        frames.begin();
        // Meanwhile the window shows the frame before.
        if (frames.hasFrame()) {
            const Image& front = frames.front();
            uint64_t sum = 0;
            for (int y = 0; y < front.height(); y += 7) sum += front.pixel(y % kFrameW, y);
            shownBefore += sum;
        }
        frames.finish();
        if (n % 2 == 1) drawFrame(shot);
        const Image& drawn = frames.front();
        for (int y = 0; y < kFrameH; ++y)
            for (int x = 0; x < kFrameW; ++x)
                ASSERT_EQ(drawn.pixel(x, y), shot.pixel(x, y)) << "at " << x << "," << y;
    }
    posting = false;
    poster.join();
    director.step();
    EXPECT_GT(posted.load(), 0);
    EXPECT_NE(shownBefore, 0u);
}

}  // namespace
