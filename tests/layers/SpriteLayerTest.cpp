// SpriteLayer: its picture, and following the touch.

#include "LayerFixture.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {

class Sprite : public LayerTest {
  protected:
    // Two different sizes, so that a test can tell whether the layer's size or the picture's has
    // changed.
    void SetUp() override {
        LayerTest::SetUp();
        pictures["small.png"] = {100, 40};
        pictures["large.png"] = {300, 200};
    }
    // A listed sprite layer of 100 x 100 centred at a point of the root.
    SpriteLayer* dragged(Layer* root, Vec2 centre) {
        // Placed by its centre, and listed so that the root hands it touches. A 100 x 100 box has
        // 50 on each side of the centre, the number behind the bounds below.
        SpriteLayer* layer = SpriteLayer::create(100, 100);
        layer->setPosition(centre);
        layer->moveOnTouch = true;
        root->addChild(layer);
        root->addToTouchResponders(layer);
        return layer;
    }
};

}  // namespace

TEST_F(Sprite, CreateWithoutArgumentsKeepsTheWindowSizeAndIsPlacedByItsCentre) {
    engine::RefPtr<Layer> parent(Layer::create());
    SpriteLayer* layer = SpriteLayer::create();
    parent->addChild(layer);
    layer->setPosition(100, 100);
    const engine::Size& window = engine::Platform::instance().getVisibleSize();
    EXPECT_EQ(layer->getContentSize(), window);
    EXPECT_EQ(layer->getSprite(), nullptr);
    // The middle of the layer's own box lands on the position that was set, which is what being
    // placed by the centre means.
    EXPECT_EQ(layer->convertToWorldSpace({window.width / 2, window.height / 2}), Vec2(100, 100));
}

TEST_F(Sprite, CreateWithASizeHasThatSizeAndNoPicture) {
    SpriteLayer* layer = SpriteLayer::create(120, 80);
    EXPECT_EQ(layer->getContentSize(), engine::Size(120, 80));
    EXPECT_EQ(layer->getSprite(), nullptr);
}

TEST_F(Sprite, AFirstPictureSizesTheLayerAndSitsAtItsCentre) {
    SpriteLayer* layer = SpriteLayer::create("small.png");
    ASSERT_NE(layer->getSprite(), nullptr);
    EXPECT_EQ(layer->getContentSize(), engine::Size(100, 40));
    // Half of the size the layer has just taken over from the picture.
    EXPECT_EQ(layer->getSprite()->getPosition(), Vec2(50, 20));
    EXPECT_EQ(layer->getSprite()->getTag(), SpriteLayer::kPictureTag);
}

TEST_F(Sprite, AReplacementKeepsTheOldPicturesPlaceAndTheLayersSize) {
    SpriteLayer* layer = SpriteLayer::create("small.png");
    // Moves the picture off centre, so that a kept place differs from a newly centred one.
    layer->getSprite()->setPosition(10, 15);
    layer->setSprite("large.png");
    EXPECT_EQ(layer->getContentSize(), engine::Size(100, 40));
    EXPECT_EQ(layer->getSprite()->getContentSize(), engine::Size(300, 200));
    EXPECT_EQ(layer->getSprite()->getPosition(), Vec2(10, 15));
    // The old picture is taken out, not covered by the new one.
    EXPECT_EQ(layer->getChildrenCount(), 1u);
}

TEST_F(Sprite, WithoutAutosizeTheFirstPictureIsCentredInTheExistingBox) {
    SpriteLayer* layer = SpriteLayer::create(400, 300);
    layer->autosize = false;
    layer->setSprite("small.png");
    EXPECT_EQ(layer->getContentSize(), engine::Size(400, 300));
    // Half of 400 x 300, the layer's own box, and not of the picture's.
    EXPECT_EQ(layer->getSprite()->getPosition(), Vec2(200, 150));
}

TEST_F(Sprite, AMissingPictureIsLoggedAndChangesNothing) {
    SpriteLayer* layer = SpriteLayer::create("small.png");
    engine::Node* before = layer->getSprite();
    layer->setSprite("no such picture.png");
    EXPECT_EQ(layer->getSprite(), before);
    EXPECT_NE(log.back().find("no such picture.png"), std::string::npos);
}

TEST_F(Sprite, SettingTheSamePictureAgainKeepsIt) {
    // Held by a reference, since a layer without a parent would not outlive the drain below.
    engine::RefPtr<SpriteLayer> layer(SpriteLayer::create("small.png"));
    engine::Node* picture = layer->getSprite();
    layer->setSprite(picture);
    // If the setter had dropped the picture before taking it back, the pool's release could
    // destroy it here.
    drain();
    EXPECT_EQ(layer->getSprite(), picture);
}

TEST_F(Sprite, ACapPictureFromAPathGetsItsAnchor) {
    SpriteLayer* layer = SpriteLayer::create();
    layer->setCapSptire("small.png");
    // The two calls differ in the anchor's x, 0.8 against 0.2; both hold the picture by its top
    // edge.
    EXPECT_EQ(layer->getSprite()->getAnchorPoint(), Vec2(0.8, 1));
    layer->setCapSptire1("large.png");
    EXPECT_EQ(layer->getSprite()->getAnchorPoint(), Vec2(0.2, 1));
}

TEST_F(Sprite, TheGrabbedPointStaysUnderTheFinger) {
    Layer* root = runRoot();
    SpriteLayer* layer = dragged(root, {200, 200});
    touch(TouchPhase::Began, 220, 190);
    touch(TouchPhase::Moved, 320, 240);
    // The finger took hold 20 right of the centre and 10 below it. At (320, 240) that puts the
    // centre at 320 - 20 and 240 + 10.
    EXPECT_EQ(layer->getPosition(), Vec2(300, 250));
}

TEST_F(Sprite, AutoCentreJumpsToTheFingerLessTheScaledOffset) {
    Layer* root = runRoot();
    SpriteLayer* layer = dragged(root, {200, 200});
    layer->moveOnTouchAutoCenter = true;
    layer->moveOnTouchCenterOffset = {50, 355};
    layer->setScale(1.1);
    touch(TouchPhase::Began, 200, 200);
    // The offset is scaled by 1.1 to (55, 390.5), and 200 less that gives 145 and -190.5. The jump
    // comes with the first contact, before any move.
    EXPECT_NEAR(layer->getPositionX(), 145, 1e-9);
    EXPECT_NEAR(layer->getPositionY(), -190.5, 1e-9);
    touch(TouchPhase::Moved, 300, 300);
    // The same scaled offset taken from the new finger position: 300 - 55 and 300 - 390.5.
    EXPECT_NEAR(layer->getPositionX(), 245, 1e-9);
    EXPECT_NEAR(layer->getPositionY(), -90.5, 1e-9);
}

TEST_F(Sprite, TheBoundsHoldTheUnscaledBox) {
    Layer* root = runRoot();
    SpriteLayer* layer = dragged(root, {300, 300});
    // The scale must not count: a scaled half width of 75 would stop the centre at 75, while the
    // rows below expect 50.
    layer->setScale(1.5);
    layer->moveBounds = engine::Rect(0, 0, 640, 960);
    struct Case {
        Vec2 finger;
        Vec2 centre;
    };
    touch(TouchPhase::Began, 300, 300);
    // The centre may go from 50 to 590 across and from 50 to 910 up. The last row follows a held
    // one and still lands right under the finger, so the place is worked out from the finger and
    // not from the clamped position.
    for (const Case& c : std::vector<Case>{{{10, 300}, {50, 300}},
                                           {{630, 300}, {590, 300}},
                                           {{300, 990}, {300, 910}},
                                           {{300, -40}, {300, 50}},
                                           {{320, 400}, {320, 400}}}) {
        touch(TouchPhase::Moved, c.finger.x, c.finger.y);
        EXPECT_EQ(layer->getPosition(), c.centre) << c.finger.x << "," << c.finger.y;
    }
}

TEST_F(Sprite, TheBoundsAreTakenIntoTheParentsCoordinates) {
    Layer* root = runRoot();
    Layer* panel = Layer::create();
    panel->setPosition(100, 0);
    root->addChild(panel);
    root->addToTouchResponders(panel);
    SpriteLayer* layer = dragged(panel, {200, 200});
    layer->moveBounds = engine::Rect(0, 0, 640, 960);
    touch(TouchPhase::Began, 300, 200);
    touch(TouchPhase::Moved, 0, 200);
    // The panel stands at 100, so the bounds' left edge at 0 is -100 inside it, and half the width
    // makes -50. The finger asks for -100 there and is held back.
    EXPECT_EQ(layer->getPosition(), Vec2(-50, 200));
}

TEST_F(Sprite, ReleasedItGlidesHomeAndCannotBeHitOnTheWay) {
    Layer* root = runRoot();
    SpriteLayer* layer = dragged(root, {200, 200});
    layer->restoreOnTouchEnded = true;
    layer->rotation = -30;
    // Differs from the rotation field, so the check below can tell which of the two the glide
    // turns to.
    layer->setRotation(15);
    touch(TouchPhase::Began, 200, 200);
    touch(TouchPhase::Moved, 400, 300);
    touch(TouchPhase::Ended, 400, 300);
    EXPECT_EQ(log.back(), "rotation : -30");
    steps(3);
    // Asks at the layer's own centre while it is under way, so a refusal cannot come from missing
    // the box.
    EXPECT_FALSE(layer->touchHit(layer->getPositionX(), layer->getPositionY()));
    steps(12);
    // 15 frames after the release it is back where the touch began.
    EXPECT_NEAR(layer->getPositionX(), 200, 1e-6);
    EXPECT_NEAR(layer->getPositionY(), 200, 1e-6);
    EXPECT_NEAR(layer->getRotation(), -30, 1e-6);
    // One more frame before the flag is checked, so that the arrival has been dealt with.
    steps(1);
    EXPECT_TRUE(layer->isTouchEnabled());
}

TEST_F(Sprite, InsideItMovesFreelyWithinTheBand) {
    engine::Platform::instance().setProfile(
        {engine::OsKind::Ios, engine::IosTarget::Iphone, {640, 1136}});
    Layer* root = runRoot();
    SpriteLayer* model = SpriteLayer::create(100, 950);
    model->inside = true;
    model->setPosition(50, 0);
    root->addChild(model);
    root->addToTouchResponders(model);
    bool movedHandlerRan = false;
    model->setTouchMovedHandler([&](Layer*, double, double) { movedHandlerRan = true; });

    touch(TouchPhase::Began, 60, 100);
    // In this mode a step is taken or refused as a whole, and each is measured from the last
    // finger position. So the finger's return to 60 below moves the layer on from 50, although the
    // finger is back where it started.
    touch(TouchPhase::Moved, 50, 100);
    EXPECT_EQ(model->getPosition(), Vec2(50, 0)) << "50 - 10 - 50 is below 0";
    touch(TouchPhase::Moved, 60, 100);
    EXPECT_EQ(model->getPosition(), Vec2(60, 0)) << "the refused step's travel is lost";
    // 1100 up from 0, and 1100 + 950 = 2050 is still below 2100. The next step of 200 would make
    // 2250.
    touch(TouchPhase::Moved, 60, 1200);
    EXPECT_EQ(model->getPosition(), Vec2(60, 1100)) << "above the screen, inside the band";
    touch(TouchPhase::Moved, 60, 1400);
    EXPECT_EQ(model->getPosition(), Vec2(60, 1100)) << "1300 + 950 is above 2100";
    // The layer moves itself here and leaves the moved handler out.
    EXPECT_FALSE(movedHandlerRan);
}

TEST_F(Sprite, TheBandFollowsTheDeviceClass) {
    struct Case {
        const char* what;
        engine::PlatformProfile profile;
        double widestX;  // the largest centre x the band allows
    };
    const std::vector<Case> cases = {
        {"iPhone 4",
         {engine::OsKind::Ios, engine::IosTarget::Iphone, {640, 960}},
         640 - 50 * 640.0 / 768.0},
        {"iPhone 5", {engine::OsKind::Ios, engine::IosTarget::Iphone, {640, 1136}}, 590},
        {"iPad", {engine::OsKind::Ios, engine::IosTarget::Ipad, {1536, 2048}}, 768 - 45},
        {"Android", {engine::OsKind::Android, engine::IosTarget::Iphone, {1080, 1920}}, 590},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a scene of its own, and the profile has to be in place before runRoot
        // builds it.
        engine::Director::instance().reset();
        engine::Platform::instance().setProfile(c.profile);
        Layer* root = runRoot();
        SpriteLayer* model = SpriteLayer::create(10, 10);
        model->inside = true;
        // Starts 5 short of the limit. The first move ends half a unit inside and is taken; the
        // second would end half a unit outside.
        model->setPosition(c.widestX - 5, 0);
        root->addChild(model);
        root->addToTouchResponders(model);
        touch(TouchPhase::Began, c.widestX - 5, 5);
        touch(TouchPhase::Moved, c.widestX - 0.5, 5);
        EXPECT_NEAR(model->getPositionX(), c.widestX - 0.5, 1e-9);
        touch(TouchPhase::Moved, c.widestX + 0.5, 5);
        // The refused step leaves the model where it was, not pushed up against the limit as
        // moveBounds would do.
        EXPECT_NEAR(model->getPositionX(), c.widestX - 0.5, 1e-9);
    }
}
