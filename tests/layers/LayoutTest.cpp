// Building children from layout lists.

#include "LayerFixture.h"

using engine::Vec2;

namespace {

class Layout : public LayerTest {
  protected:
    // The picture sizes lie behind the numbers in the tests below: 100 x 40 placed at (10, 20) has
    // its centre at (60, 40).
    void SetUp() override {
        LayerTest::SetUp();
        pictures["pic.png"] = {100, 40};
        pictures["big.png"] = {200, 80};
        frames["frame_a"] = {30, 20};
    }
    // Starts from an entry that is complete apart from a picture, so that each test sets only what
    // it is about. The entry stores the address of the class, so the LayerClass has to outlive it.
    // With touch left at -1 the child is not made a responder.
    static LayoutEntry entry(int tag, const LayerClass& cls, int64_t touch = -1) {
        LayoutEntry e;
        e.x = 10;
        e.y = 20;
        e.z = 1;
        e.tag = tag;
        e.touch = touch;
        e.cls = &cls;
        return e;
    }
    // Gives null for a missing tag and also for a child of another type, so one null check covers
    // both.
    template <class T = Layer>
    T* child(int tag) const {
        return dynamic_cast<T*>(parent->getChildByTag(tag));
    }

    // Held by a reference because this layer is in no scene and nothing else owns it. The children
    // are reached by plain pointers that hold as long as it does.
    engine::RefPtr<Layer> parent{Layer::create()};
};

}  // namespace

TEST_F(Layout, ASpriteEntryIsCentredOnItsUnscaledBox) {
    LayoutEntry plain = entry(1, SpriteLayer::kClass);
    plain.image = "pic.png";
    LayoutEntry scaled = entry(2, SpriteLayer::kClass);
    scaled.image = "pic.png";
    scaled.scale = 0.5;
    parent->layout({plain, scaled});

    for (int tag : {1, 2}) {
        SpriteLayer* sprite = child<SpriteLayer>(tag);
        ASSERT_NE(sprite, nullptr);
        // 10 + 100 / 2 and 20 + 40 / 2. The scaled entry gets the same point, so the scale plays
        // no part in the placing.
        EXPECT_EQ(sprite->getPosition(), Vec2(60, 40));
        EXPECT_EQ(sprite->getContentSize(), engine::Size(100, 40));
        ASSERT_NE(sprite->getSprite(), nullptr);
    }
    // At half size the box is 50 x 20, and around (60, 40) its corner lies at 60 - 25 = 35 and 40
    // - 10 = 30.
    EXPECT_EQ(child(2)->getScale(), 0.5);
    // The scaled box stays centred on the same point.
    EXPECT_EQ(child(2)->boundingBoxInWorld().origin, Vec2(35, 30));
}

TEST_F(Layout, AButtonEntryShowsItsPictureAsTheNormalState) {
    LayoutEntry e = entry(1, ButtonLayer::kClass, 0);
    e.image = "pic.png";
    parent->layout({e});
    ButtonLayer* button = child<ButtonLayer>(1);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->hasState("normal"));
    EXPECT_EQ(button->getState(), "normal");
    // The same node serves as the state's picture and as the one on show; there is no second copy.
    EXPECT_EQ(button->getStateSprite("normal"), button->getSprite());
    EXPECT_EQ(button->getPosition(), Vec2(60, 40));
}

TEST_F(Layout, ASpriteFrameIsUsedWhenThereIsNoImage) {
    LayoutEntry framed = entry(1, SpriteLayer::kClass);
    framed.spriteFrameName = "frame_a";
    LayoutEntry both = entry(2, SpriteLayer::kClass);
    both.image = "pic.png";
    both.spriteFrameName = "frame_a";
    parent->layout({framed, both});
    EXPECT_EQ(child(1)->getContentSize(), engine::Size(30, 20));
    // With both names given the image wins: 100 x 40 is pic.png, while the frame would give 30 x
    // 20.
    EXPECT_EQ(child(2)->getContentSize(), engine::Size(100, 40));
}

TEST_F(Layout, OtherClassesShowNoPicture) {
    LayoutEntry plain = entry(1, Layer::kClass);
    // A registered picture, so its absence below comes from the class and not from a failed
    // lookup.
    plain.image = "pic.png";
    parent->layout({plain});
    Layer* layer = child(1);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // A plain layer is placed by its corner, which lands at x + w / 2, y + h / 2.
    const engine::Size& window = engine::Platform::instance().getVisibleSize();
    // The sum is the one used for sprites, but without a picture the size is the window's, and the
    // corner lands where a sprite's centre would.
    EXPECT_EQ(layer->getPosition(), Vec2(10 + window.width / 2, 20 + window.height / 2));
}

TEST_F(Layout, ASubclassOfAPictureClassShowsNoPicture) {
    // Makes a real ButtonLayer under a LayerClass of its own. The cast below succeeds and the
    // picture is still missing, so the choice goes by the entry's class and not by the C++ type of
    // the child.
    static const LayerClass kShadow{"ShadowButton",
                                    [] { return static_cast<Layer*>(ButtonLayer::create()); }};
    LayoutEntry e = entry(1, kShadow);
    e.image = "pic.png";
    parent->layout({e});
    ButtonLayer* button = child<ButtonLayer>(1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getSprite(), nullptr);
}

TEST_F(Layout, SizeAppliesOnlyWhenWidthAndHeightAreBothGiven) {
    LayoutEntry widthOnly = entry(1, SpriteLayer::kClass);
    widthOnly.image = "pic.png";
    widthOnly.width = 300;
    LayoutEntry both = entry(2, SpriteLayer::kClass);
    both.image = "pic.png";
    both.width = 300;
    both.height = 10;
    parent->layout({widthOnly, both});
    // The lone width of 300 is dropped as a whole; it is not paired with the picture's height.
    EXPECT_EQ(child(1)->getContentSize(), engine::Size(100, 40));
    EXPECT_EQ(child(2)->getContentSize(), engine::Size(300, 10));
    // 10 + 300 / 2 and 20 + 10 / 2: the given size is in force before the position is worked out.
    EXPECT_EQ(child(2)->getPosition(), Vec2(160, 25));
}

TEST_F(Layout, TouchDecidesWhetherTheChildIsAResponder) {
    parent->layout({entry(1, SpriteLayer::kClass, -1), entry(2, SpriteLayer::kClass, 0),
                    entry(3, SpriteLayer::kClass, 7)});
    const std::vector<Layer*> responders = parent->getTouchResponders();
    // Zero is a valid priority and lists the child; -1 does not. Priority 7 comes before 0
    // although its entry stands later in the list.
    ASSERT_EQ(responders.size(), 2u);
    EXPECT_EQ(responders[0], child(3));
    EXPECT_EQ(responders[1], child(2));
    EXPECT_EQ(child(3)->getTouchPriority(), 7);
    EXPECT_FALSE(child(1)->isTouchEnabled());
    // Without a picture the child keeps the window's size and the point lies inside it, so it is
    // the switched-off flag that refuses the hit.
    EXPECT_FALSE(child(1)->touchHit(60, 40));
    EXPECT_TRUE(child(2)->isTouchEnabled());
}

TEST_F(Layout, AnAttributeOverridesWhatTheBuilderSet) {
    LayoutEntry e = entry(1, SpriteLayer::kClass, 0);
    e.image = "pic.png";
    e.attributes.isTouchEnabled = false;
    parent->layout({e});
    Layer* layer = child(1);
    // Listing switches the child on, and the attribute applied afterwards switches it off without
    // touching the list. That is why setting the flag again below is enough to make it hittable.
    EXPECT_EQ(parent->getTouchResponders().size(), 1u);
    EXPECT_FALSE(layer->touchHit(60, 40));
    layer->setTouchEnabled(true);
    EXPECT_TRUE(layer->touchHit(60, 40));
}

TEST_F(Layout, ButtonAttributesReachTheButton) {
    int clicks = 0;
    LayoutEntry e = entry(1, ButtonLayer::kClass, 0);
    e.image = "pic.png";
    e.attributes.clickHandler = [&](ButtonLayer*) { ++clicks; };
    e.attributes.minClickInterval = 2;
    e.attributes.enableOnTouchAnimation = false;
    e.attributes.touchSound = "sfx/a.mp3";
    e.attributes.defaultTouchSound = "sfx/b.mp3";
    e.attributes.tapHandler = [](Layer*) {};
    parent->layout({e});
    ButtonLayer* button = child<ButtonLayer>(1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->minClickInterval, 2);
    EXPECT_FALSE(button->enableOnTouchAnimation);
    EXPECT_EQ(button->touchSound, "sfx/a.mp3");
    EXPECT_EQ(button->defaultTouchSound, "sfx/b.mp3");
    EXPECT_TRUE(static_cast<bool>(button->touchHandlers().tap));
    // Called directly and not through a tap, so neither the click interval nor the animation has a
    // say in the count.
    button->clickHandler(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Layout, ButtonAttributesOnAnotherClassAreLeftOutWithALogLine) {
    LayoutEntry e = entry(4, SpriteLayer::kClass, 0);
    e.attributes.minClickInterval = 2;
    parent->layout({e});
    ASSERT_NE(child(4), nullptr);
    ASSERT_FALSE(log.empty());
    // The misplaced attribute costs only itself: the child is built all the same, and the log says
    // what was left out.
    EXPECT_NE(log.back().find("ignored"), std::string::npos);
}

namespace {
// The outer child of a nested layout, and what the nested child found when it was made.
Layer* outerMade = nullptr;
// Filled in while the layout is being built and read once it is done. The finished tree could not
// show in which order the steps ran.
bool outerReadyWhenNestedMade = false;
// Leaves the outer child's pointer behind for makeNested, which has no other way to reach it.
Layer* makeOuter() {
    return outerMade = SpriteLayer::create();
}
Layer* makeNested() {
    // Both halves are needed. The handler shows that attributes were applied, and the cleared flag
    // shows that this came after the listing, which had switched touch on.
    outerReadyWhenNestedMade =
        outerMade && outerMade->touchHandlers().tap && !outerMade->isTouchEnabled();
    return SpriteLayer::create();
}
const LayerClass kOuter{"Outer", &makeOuter};
const LayerClass kNested{"Nested", &makeNested};
}  // namespace

TEST_F(Layout, AttributesAreInPlaceBeforeTheNestedLayoutIsBuilt) {
    LayoutEntry outer = entry(1, kOuter, 0);
    outer.attributes.tapHandler = [](Layer*) {};
    outer.attributes.isTouchEnabled = false;
    // The nested entry has priority 0, so it becomes a responder of the outer child and not of the
    // top parent.
    outer.layout = {entry(5, kNested, 0)};
    parent->layout({outer});
    EXPECT_TRUE(outerReadyWhenNestedMade);
    Layer* outerChild = child(1);
    ASSERT_NE(outerChild, nullptr);
    ASSERT_NE(outerChild->getChildByTag(5), nullptr);
    EXPECT_EQ(outerChild->getTouchResponders().size(), 1u);
}

TEST_F(Layout, VisibilityColourAndOpacity) {
    LayoutEntry e = entry(1, SpriteLayer::kClass);
    e.image = "pic.png";
    e.visible = false;
    e.color = engine::Color3{10, 20, 30};
    e.opacity = 128;
    parent->layout({e});
    SpriteLayer* sprite = child<SpriteLayer>(1);
    EXPECT_FALSE(sprite->isVisible());
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(sprite->getColor(), (engine::Color3{10, 20, 30}));
    EXPECT_EQ(sprite->getSprite()->getOpacity(), 128);
    EXPECT_EQ(sprite->getOpacity(), 255) << "opacity goes to the picture, not the layer";
    EXPECT_EQ(sprite->getLocalZOrder(), 1);
}

TEST_F(Layout, SkippedAndBrokenEntriesLeaveTheOthersBuilt) {
    LayoutEntry skipped = entry(1, SpriteLayer::kClass);
    skipped.nCreate = true;
    LayoutEntry noTag = entry(2, SpriteLayer::kClass);
    // Without a tag this entry cannot be looked up, so the child count at the end is what shows
    // that it was not built.
    noTag.tag.reset();
    LayoutEntry noClass = entry(3, SpriteLayer::kClass);
    noClass.cls = nullptr;
    LayoutEntry missingPicture = entry(4, SpriteLayer::kClass);
    missingPicture.image = "no such picture.png";
    parent->layout({skipped, noTag, noClass, missingPicture, entry(5, SpriteLayer::kClass)});

    EXPECT_EQ(child(1), nullptr);
    EXPECT_EQ(child(3), nullptr);
    ASSERT_NE(child<SpriteLayer>(4), nullptr);
    // A missing picture does not cost the child: the layer is built and stays empty.
    EXPECT_EQ(child<SpriteLayer>(4)->getSprite(), nullptr);
    EXPECT_NE(child(5), nullptr);
    // Of five entries only 4 and 5 are in the tree.
    EXPECT_EQ(parent->getChildrenCount(), 2u);
}
