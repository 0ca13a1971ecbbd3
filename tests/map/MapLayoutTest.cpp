// Where the map puts its stations, buttons and art on each device class.

#include "MapFixture.h"
#include "core/Database.h"
#include "layers/MenuLayer.h"

using namespace map_test;

namespace {

// One value per layout, read through pick, so the order inside the braces matters: {0, -30, -20}
// gives 0 on the iPhone 4, -30 on the iPhone 5 and Android, and -20 on the iPad.
struct Triple {
    double iphone4, iphone5, ipad;
};

// The stations' published values: (iphone4, iphone5, ipad); Android takes iphone5.
struct StationCase {
    // Index into the map's brand table, and the label a failing station is traced by.
    const char* brandKey;
    int brandTag, touchAreaTag, brandZ;
    // The offsets are added to the record's map coordinate and move brand and touch area together;
    // the scale is checked on the brand alone.
    Triple scale, offsetX, offsetY;
    // Lowers the brand but not its touch area, so the two part by this amount; scene3 uses it,
    // with 5.
    double brandDrop;
};

// In each row the touch area's tag is the brand's tag plus 20, as with 17 and 37 for the spa. The
// man's brand lies one step higher in z than the others.
const StationCase kStations[] = {
    {"spa", 17, 37, 12, {1.0, 0.9, 0.9}, {0, -30, -20}, {0, 0, 0}, 0},
    {"makeup", 14, 34, 12, {1.0, 0.9, 0.9}, {0, 0, 0}, {0, 0, 30}, 0},
    {"dressup", 15, 35, 12, {1.0, 0.9, 0.9}, {0, 0, 0}, {0, 0, 0}, 0},
    {"scene1", 11, 31, 12, {1.0, 0.9, 0.9}, {0, 0, 0}, {0, 0, 40}, 0},
    {"scene2", 12, 32, 12, {1.0, 1.0, 0.9}, {0, 40, 0}, {0, 0, -20}, 0},
    {"scene3", 19, 39, 12, {1.0, 1.0, 1.0}, {0, 0, 0}, {0, 60, 90}, 5},
    {"man", 13, 33, 13, {1.0, 0.9, 0.9}, {0, 0, -30}, {0, 0, -100}, 0},
};

// Android is asked first, so its target and frame height have no say. After the iPad, only a frame
// height of exactly 1136 takes the iPhone 5 value; other heights fall through to the iPhone 4 one.
double pick(const Triple& t, const Device& device) {
    if (device.os == engine::OsKind::Android) return t.iphone5;
    if (device.target == engine::IosTarget::Ipad) return t.ipad;
    return device.frame.height == 1136 ? t.iphone5 : t.iphone4;
}

// Each TEST_P of this suite runs once per device in the list further down.
class MapLayoutTest : public MapTest, public ::testing::WithParamInterface<Device> {};

TEST_P(MapLayoutTest, BrandsAndTouchAreasSitAtTheirPlacesWithTheirScalesTagsAndZ) {
    const Device device = GetParam();
    startAs(device);
    scene_map::MapLayer* layer = runMap();
    ASSERT_NE(layer, nullptr);

    for (const StationCase& c : kStations) {
        SCOPED_TRACE(c.brandKey);
        const data::Table& record = database::images["map"]["brand"][c.brandKey];
        const data::ImageRecord picture = data::recordOf(record);
        // The lower-left corner both nodes are measured from, taken from the record so that the
        // table has to hold just the shifts.
        const engine::Vec2 place = database::coordinateInMap(record) +
                                   engine::Vec2(pick(c.offsetX, device), pick(c.offsetY, device));

        engine::Node* area = layer->getChildByTag(c.touchAreaTag);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->getLocalZOrder(), scene_map::kTouchAreaZ);
        EXPECT_DOUBLE_EQ(area->getContentSize().width, picture.width);
        EXPECT_DOUBLE_EQ(area->getContentSize().height, picture.height);
        // Nodes are compared by their centres, hence half the picture is added: a corner at x 200
        // with a picture 100 wide expects 250.
        EXPECT_NEAR(area->getPositionX(), place.x + picture.width / 2, 1e-9);
        EXPECT_NEAR(area->getPositionY(), place.y + picture.height / 2, 1e-9);

        engine::Node* brand = layer->getChildByTag(c.brandTag);
        ASSERT_NE(brand, nullptr);
        EXPECT_EQ(brand->getLocalZOrder(), c.brandZ);
        EXPECT_DOUBLE_EQ(brand->getScale(), pick(c.scale, device));
        // The brand's own content size is used here, without the scale, so a brand at 0.9 is
        // expected at the same centre as one at 1.0.
        const engine::Size& size = brand->getContentSize();
        EXPECT_NEAR(brand->getPositionX(), place.x + size.width / 2, 1e-9);
        EXPECT_NEAR(brand->getPositionY(), place.y - c.brandDrop + size.height / 2, 1e-9);
    }
}

TEST_P(MapLayoutTest, ButtonsArtAndGuideStandWhereTheMapPutsThem) {
    const Device device = GetParam();
    startAs(device);
    scene_map::MapLayer* layer = runMap();
    ASSERT_NE(layer, nullptr);
    // The target counts only off Android, the same order of questions as in pick.
    const bool ipad =
        device.os != engine::OsKind::Android && device.target == engine::IosTarget::Ipad;

    engine::Node* home = layer->getChildByTag(scene_map::kTagHomeButton);
    ASSERT_NE(home, nullptr);
    const data::ImageRecord homeRecord = data::recordOf(G::map["home"]);
    EXPECT_EQ(home->getLocalZOrder(), scene_map::kButtonZ);
    // Half the size is taken off to get from the button's centre back to the corner that the
    // record gives.
    EXPECT_NEAR(home->getPositionX() - home->getContentSize().width / 2, homeRecord.x, 1e-9);
    EXPECT_NEAR(home->getPositionY() - home->getContentSize().height / 2, homeRecord.y, 1e-9);

    engine::Node* animation = layer->getChildByTag(scene_map::kTagBackground);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getLocalZOrder(), 0);
    // Android expects (320, 568), as the iPhone 5 does; the iPad differs in x as well, with (384,
    // 512).
    EXPECT_EQ(animation->getPosition(),
              engine::Vec2(ipad ? 384 : 320, pick({480, 568, 512}, device)));

    engine::Node* carriage = layer->getChildByTag(scene_map::kTagCarriage);
    ASSERT_NE(carriage, nullptr);
    EXPECT_EQ(carriage->getLocalZOrder(), scene_map::kCarriageZ);

    for (int tag : {scene_map::kTagButterfly1, scene_map::kTagButterfly2}) {
        engine::Node* butterfly = layer->getChildByTag(tag);
        ASSERT_NE(butterfly, nullptr);
        EXPECT_DOUBLE_EQ(butterfly->getScale(), 0.3);
    }

    // The guide is centred on the spa brand, the finger 140 above it.
    engine::Node* spa = layer->getChildByTag(17);
    engine::Node* bubble = layer->getChildByTag(scene_map::kTagBubble);
    engine::Node* finger = layer->getChildByTag(scene_map::kTagFinger);
    // All three pointers are dereferenced below, so the test has to stop here if one is null.
    ASSERT_TRUE(spa && bubble && finger);
    EXPECT_EQ(bubble->getLocalZOrder(), scene_map::kGuideZ);
    EXPECT_EQ(bubble->getPosition(), spa->getPosition());
    EXPECT_EQ(finger->getPosition().x, spa->getPosition().x);
    // The finger has started its first stroke, which moves it down only after 0.5 s.
    EXPECT_NEAR(finger->getPosition().y, spa->getPosition().y + 140, 1e-9);
}

// The device name becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Devices, MapLayoutTest,
                         ::testing::Values(kIphone4, kIphone5, kIpad, kAndroid),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST_F that starts the game anew for each case, since it needs its own x per device and
// leaves out the iPhone 4.
TEST_F(MapTest, MoreGamesButtonStandsAtItsRecordOnIosAndAt140OnAndroid) {
    struct Case {
        Device device;
        double x;
    };
    for (const Case& c : {Case{kIphone5, 260}, Case{kIpad, 260}, Case{kAndroid, 140}}) {
        SCOPED_TRACE(c.device.name);
        startAs(c.device);
        scene_map::MapLayer* layer = runMap();
        ASSERT_NE(layer, nullptr);
        engine::Node* more = layer->getChildByTag(scene_map::kTagMoreGames);
        ASSERT_NE(more, nullptr);
        // With the anchor at (0, 0) the position is the corner itself, so x and y are compared
        // without the half size the home button needs.
        EXPECT_EQ(more->getAnchorPoint(), engine::Vec2(0, 0));
        EXPECT_EQ(more->getLocalZOrder(), scene_map::kButtonZ);
        EXPECT_DOUBLE_EQ(more->getPositionX(), c.x);
        EXPECT_DOUBLE_EQ(more->getPositionY(), data::recordOf(G::map["more"]).y);
        // It is asked first, before the home button and the touch areas.
        ASSERT_FALSE(layer->getTouchResponders().empty());
        EXPECT_EQ(layer->getTouchResponders().front(), more);
        EXPECT_EQ(layer->getTouchResponders().front()->getTouchPriority(),
                  scene_map::kMoreGamesPriority);
    }
}

TEST_F(MapTest, HiddenMenuLiesBehindTheMapAndTakesNoTouch) {
    startAs(kIphone5);
    scene_map::MapLayer* layer = runMap();
    ASSERT_NE(layer, nullptr);
    MenuLayer* menu = layer->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), layer);
    EXPECT_EQ(menu->getLocalZOrder(), scene_map::kMenuZ);
    // Being a child of the map does not settle who gets touches, so the list of responders is
    // searched for the menu too.
    for (Layer* responder : layer->getTouchResponders())
        EXPECT_NE(responder, static_cast<Layer*>(menu));
    // Checks only that the function is set; it is not called here.
    EXPECT_TRUE(static_cast<bool>(menu->homeSceneCreateFunc));
}

}  // namespace
