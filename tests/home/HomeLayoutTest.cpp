// The home screen as it is built, on each device class: where every piece goes from
// the data module's records, its z order, scale and touch priority, which press sound
// the buttons take, and the Android-only pieces.

#include <string>
#include <vector>

#include "../common/GameFixture.h"
#include "core/Canvas.h"
#include "core/Database.h"
#include "core/GameState.h"
#include "core/SoundSettings.h"
#include "layers/ButtonLayer.h"
#include "layers/SpriteLayer.h"

using namespace home_test;

namespace {

// A piece placed by the bottom-left corner of its unscaled box at a record's point plus
// per-device offsets.
struct Placed {
    // Used only to label a failure.
    const char* name;
    int tag, z;
    // One value per device class, as are the offsets below; of(device) picks the one that applies.
    Triple scale;
    std::vector<data::Key> record;  // the key path under images.home
    Triple dx, dy;
};

// Places as built, before the entrance moves or grows anything. The title, for example, must have
// its corner 40 left of its record's point on every device, and 150, 280 or 200 above it.
const std::vector<Placed> kPlaced = {
    {"foreground", 22, 15, {1, 1, 1}, {"front", 5}, {0, 0, 0}, {0, -10, 0}},
    {"title", 1, 20, {0.85, 0.8, 0.85}, {"title"}, {-40, -40, -40}, {150, 280, 200}},
    {"Play", 10, 21, {1, 1, 0.01}, {"play", 1}, {-38, -38, -38}, {-480, -430, -420}},
    {"sound toggle", 9, 21, {1, 1, 1}, {"front", 2}, {80, -40, -35}, {-10, -10, -10}},
    {"Play backdrop", 12, 18, {1, 0.9, 0.01}, {"play", 2}, {-100, -100, -100}, {-780, -580, -600}},
};

// Follows the keys down from images.home: {"front", 5} ends at images.home.front[5] and {"title"}
// at images.home.title.
data::ImageRecord homeRecord(const std::vector<data::Key>& path) {
    const data::Table* table = &database::images["home"];
    // A pointer is moved from table to table because a reference can't be re-aimed: assigning to
    // it would write to the table it names.
    for (const data::Key& key : path) table = &(*table)[key];
    return data::recordOf(*table);
}

const char* const kPressSound = "sfx/common/menu-item-click.mp3";

class HomeLayout : public GameTest {
  protected:
    // A home screen built but not entered, so that no entrance has moved it yet.
    engine::Node* buildHome() {
        // Call start() first, since the layout depends on the device. The returned node belongs to
        // the scene held in built_, so it must not be used after the next call has replaced that
        // scene.
        built_ = shell::createScene("scene_home");
        return built_->getChildren().front();
    }
    // Keeps the scene alive while a test looks at its nodes, as it is never run and nothing else
    // here holds it.
    engine::RefPtr<engine::Scene> built_;
};

}  // namespace

TEST_F(HomeLayout, PiecesSitWhereTheirRecordsAndOffsetsPutThem) {
    for (const Device& device : {kIphone4, kIphone5, kIpad, kAndroid}) {
        SCOPED_TRACE(device.name);
        start(device);
        engine::Node* home = buildHome();
        for (const Placed& p : kPlaced) {
            SCOPED_TRACE(p.name);
            engine::Node* node = home->getChildByTag(p.tag);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->getLocalZOrder(), p.z);
            EXPECT_DOUBLE_EQ(node->getScaleX(), p.scale.of(device));
            const data::ImageRecord record = homeRecord(p.record);
            const engine::Vec2 corner = bottomLeftOf(node);
            // On Android the toggle takes its x from another record, which the last test in this
            // group checks. Its y follows the table on all devices.
            if (!(device.os == engine::OsKind::Android && p.tag == 9)) {
                EXPECT_DOUBLE_EQ(corner.x, record.x + p.dx.of(device));
            }
            EXPECT_DOUBLE_EQ(corner.y, record.y + p.dy.of(device));
            auto* holder = dynamic_cast<SpriteLayer*>(node);
            // Checked before use, since the cast gives null for a node of another type.
            ASSERT_NE(holder, nullptr);
            ASSERT_NE(holder->getSprite(), nullptr);
            EXPECT_EQ(holder->getSprite()->picturePath(), record.image);
        }
    }
}

TEST_F(HomeLayout, RootBackgroundAndMoreGamesButtonPerDevice) {
    struct Case {
        const Device& device;
        engine::Vec2 background, moreGames;
    };
    for (const Case& c :
         {Case{kIphone4, {330, 570}, {-146, -3}}, Case{kIphone5, {330, 570}, {44, 12}},
          Case{kIpad, {385, 530}, {18, 7}}, Case{kAndroid, {330, 570}, {44, 12}}}) {
        SCOPED_TRACE(c.device.name);
        start(c.device);
        engine::Node* home = buildHome();
        EXPECT_EQ(home->getAnchorPoint(), engine::Vec2(0, 1));
        // With the anchor at the top left, this pins the root's top edge to the top of the canvas
        // whatever its height.
        EXPECT_EQ(home->getPosition(), engine::Vec2(0, G::canvasSize.height));

        engine::Node* background = home->getChildByTag(1314);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getLocalZOrder(), 13);
        // Compared as the node's position, not as the corner of its box as in the table above.
        EXPECT_EQ(background->getPosition(), c.background);

        auto* more = dynamic_cast<ButtonLayer*>(home->getChildByTag(3));
        ASSERT_NE(more, nullptr);
        EXPECT_EQ(more->getLocalZOrder(), 25);
        EXPECT_EQ(more->getAnchorPoint(), engine::Vec2(0, 0));
        // The anchor is at the bottom left, so this position is also the button's corner.
        EXPECT_EQ(more->getPosition(), c.moreGames);
        EXPECT_EQ(more->getSprite()->picturePath(), "images/home/front/1.png");
    }
}

TEST_F(HomeLayout, OnlyTheMoreGamesButtonAndTheSoundToggleTakeTouchesAtFirst) {
    start(kIphone5);
    auto* home = dynamic_cast<Layer*>(buildHome());
    ASSERT_NE(home, nullptr);
    // The whole list is compared, so an extra responder fails the test as surely as a missing one.
    // Play, tag 10, is absent because it joins only 2.5 s after the screen is entered.
    std::vector<int> order;
    for (Layer* responder : home->getTouchResponders()) {
        order.push_back(responder->getTag());
        EXPECT_TRUE(responder->isTouchEnabled());
    }
    EXPECT_EQ(order, (std::vector<int>{3, 9})) << "more games (10) before the toggle (5)";
    EXPECT_EQ(dynamic_cast<Layer*>(home->getChildByTag(3))->getTouchPriority(), 10);
    EXPECT_EQ(dynamic_cast<Layer*>(home->getChildByTag(9))->getTouchPriority(), 5);
}

TEST_F(HomeLayout, OnlyThisScreensButtonsTakeThePressSound) {
    start(kIphone5);
    engine::Node* home = buildHome();
    // Play and the sound toggle.
    for (int tag : {10, 9}) {
        auto* button = dynamic_cast<ButtonLayer*>(home->getChildByTag(tag));
        ASSERT_NE(button, nullptr);
        // A button without a default sound gives an empty string here, so the check fails with a
        // readable message.
        EXPECT_EQ(button->defaultTouchSound.value_or(""), kPressSound) << tag;
        EXPECT_DOUBLE_EQ(button->minClickInterval, 1.0) << tag;
    }
    // The class-wide setting must be empty once the screen is built, or any button created later
    // without a sound of its own would pick it up.
    EXPECT_FALSE(ButtonLayer::classSettings().defaultTouchSound.has_value())
        << "buttons made by later screens get no default";
}

TEST_F(HomeLayout, TheSoundToggleShowsTheStateItIsBuiltIn) {
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        start(kIphone5);
        // Set between start() and the build, because the toggle's picture is expected to follow
        // the flag as it stands while the screen is built.
        G::isSoundMute = muted;
        auto* toggle = dynamic_cast<ButtonLayer*>(buildHome()->getChildByTag(9));
        ASSERT_NE(toggle, nullptr);
        // Record 3 is the muted picture and record 2 the one for sound on.
        EXPECT_EQ(toggle->getSprite()->picturePath(), homeRecord({"front", muted ? 3 : 2}).image);
    }
}

TEST_F(HomeLayout, AndroidMovesTheToggleAndCoversTheScreenWithItsLaunchPicture) {
    for (const Device& device : {kIphone5, kAndroid}) {
        SCOPED_TRACE(device.name);
        start(device);
        engine::Node* home = buildHome();
        engine::Node* launch = home->getChildByTag(999999);
        engine::Node* toggle = home->getChildByTag(9);
        // Elsewhere the picture must not exist at all, and the checks below would dereference
        // null.
        if (device.os != engine::OsKind::Android) {
            EXPECT_EQ(launch, nullptr);
            continue;
        }
        ASSERT_NE(launch, nullptr);
        // Far above the other pieces, which lie between 13 and 25, so it hides them all until it
        // is removed.
        EXPECT_EQ(launch->getLocalZOrder(), 999999);
        EXPECT_EQ(launch->getAnchorPoint(), engine::Vec2(0, 0));
        EXPECT_EQ(launch->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(dynamic_cast<SpriteLayer*>(launch)->getSprite()->picturePath(),
                  "loadings/OMU/lunching/i_iphone5.png");
        // The x comes from record 4 although the picture shown is that of record 2 or 3.
        EXPECT_DOUBLE_EQ(toggle->getPositionX(), homeRecord({"front", 4}).x - 20);
    }
}
