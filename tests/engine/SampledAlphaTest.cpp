// Sampling a figure's pictures under a point without drawing it: the topmost visible
// picture answers, through every transform on the way (a mirrored, scaled child of a
// moved child included), with its opacity applied.

#include "PixelFixture.h"
#include "engine/PixelProbe.h"
#include "engine/Sprite.h"

namespace {

using engine::Color4;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

class SampledAlpha : public PixelTest {
  protected:
    void SetUp() override {
        PixelTest::SetUp();
        writePng("opaque.png", solid(40, 40, Color4{255, 0, 0, 255}));
        writePng("half.png", solid(40, 40, Color4{0, 0, 255, 128}));
        // Opaque on its left half only.
        engine::Image left(40, 40);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 20; ++x)
                left.setPixel(x, y, engine::premultipliedPixel(0, 255, 0, 255));
        writePng("left.png", left);
    }
};

TEST_F(SampledAlpha, TheTopmostVisiblePictureAnswersThroughEveryTransform) {
    Node* figure = Node::create();
    figure->setContentSize({200, 200});
    Sprite* below = Sprite::create("opaque.png");
    below->setPosition(50, 50);
    Sprite* above = Sprite::create("half.png");
    above->setPosition(50, 50);
    figure->addChild(below, 0);
    figure->addChild(above, 1);
    // A moved holder with a mirrored, doubled picture: clear at its left half as drawn.
    Node* holder = Node::create();
    holder->setPosition(100, 100);
    Sprite* turned = Sprite::create("left.png");
    turned->setPosition(40, 40);
    turned->setScale(-2, 2);
    holder->addChild(turned);
    figure->addChild(holder, 2);

    struct Case {
        const char* what;
        Vec2 at;
        int alpha;
    };
    const Case cases[] = {
        {"the half-clear picture lies above the opaque one", {50, 50}, 128},
        {"nothing there", {10, 190}, 0},
        {"the mirrored picture's opaque half is drawn on the right", {160, 140}, 255},
        {"and its clear half on the left", {120, 140}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::sampledAlphaAt(*figure, c.at), c.alpha) << c.what;

    above->setVisible(false);
    EXPECT_EQ(engine::sampledAlphaAt(*figure, {50, 50}), 255) << "a hidden picture is passed over";
    above->setVisible(true);
    above->setOpacity(0);
    EXPECT_EQ(engine::sampledAlphaAt(*figure, {50, 50}), 255) << "so is a fully faded one";
    holder->setVisible(false);
    EXPECT_EQ(engine::sampledAlphaAt(*figure, {160, 140}), 0)
        << "a hidden holder hides its children";
}

}  // namespace
