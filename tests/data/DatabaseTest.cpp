// The data module: the records the first screens read exist for every device class,
// the layout tables hold the values their screens fix, and every picture the records
// name is in the asset manifest with the record's size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>

#include "../shell/ShellFixture.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "engine/Guard.h"
#include "engine/Platform.h"
#include "shell/Common.h"

namespace {

using engine::OsKind;

// One device with the column of expected values that applies to it. Tests give three numbers to
// pick(), in the order of `column`, so a new device only needs to name the column it follows.
struct DeviceCase {
    const char* name;
    engine::PlatformProfile profile;
    int column;  // 0 iphone4, 1 iphone5, 2 ipad
};

// A failing case names itself in the test output.
void PrintTo(const DeviceCase& c, std::ostream* out) {
    *out << c.name;
}

// Android has a frame of its own but follows column 1, so it is held to the iphone5 values.
const DeviceCase kDevices[] = {
    {"iphone4", deviceProfile(OsKind::Ios, 640, 960), 0},
    {"iphone5", deviceProfile(OsKind::Ios, 640, 1136), 1},
    {"ipad", deviceProfile(OsKind::Ios, 1536, 2048, engine::IosTarget::Ipad), 2},
    {"android", deviceProfile(OsKind::Android, 1080, 1920), 1},
};

// Sets the profile and loads the common data for every test, in that order, because positions are
// worked out for the device during the load.
class Database : public ::testing::TestWithParam<DeviceCase> {
  protected:
    void SetUp() override {
        engine::Platform::instance().setProfile(GetParam().profile);
        G::loadCommon();
    }
    void TearDown() override { engine::setErrorHandler(nullptr); }
    // Takes the values for iphone4, iphone5 and ipad in that order. pick(850, 1020, 910) gives
    // 1020 for iphone5 and for android. The index is not checked, so `column` has to stay between
    // 0 and 2.
    double pick(double a, double b, double c) const {
        const double values[] = {a, b, c};
        return values[GetParam().column];
    }
};

// Asks for what a screen needs to place a picture: numeric x and y and a picture name. The find
// before isNumber makes a missing field a reported failure and keeps the null pointer from being
// used. Pass withSize only for records that carry width and height.
void expectRecord(const data::Table& record, bool withSize) {
    EXPECT_TRUE(record.find("x") && record.find("x")->isNumber()) << record.path();
    EXPECT_TRUE(record.find("y") && record.find("y")->isNumber()) << record.path();
    EXPECT_FALSE(record.text("image").empty()) << record.path();
    if (withSize) {
        EXPECT_GT(record.number("width"), 0) << record.path();
        EXPECT_GT(record.number("height"), 0) << record.path();
    }
}

TEST_P(Database, TheRecordsTheFirstScreensReadExist) {
    const data::Table& home = database::images["home"];
    // This list is read from 2 to 5 and belongs to database::images. The "front" list of G::home
    // in the next test is a different one, with entries 1 to 4.
    for (int i = 2; i <= 5; ++i) expectRecord(home["front"][i], false);
    expectRecord(home["play"][1], false);
    expectRecord(home["play"][2], false);
    expectRecord(home["title"], false);
    const data::Table& selection = database::images["selection"];
    // Window entries are asked for one by one because only these numbers are checked, not a run
    // from 1 to 8.
    for (int i : {1, 6, 7, 8}) expectRecord(selection["window"][i], false);
    for (const char* group : {"small", "big", "brand"}) expectRecord(selection[group][1], false);
    for (const char* station : {"spa", "makeup", "dressup", "scene1", "scene2", "scene3", "man"}) {
        expectRecord(database::images["map"]["brand"][station], true);
    }
    for (const char* button : {"menu", "close", "forward", "backward", "map", "sound_on",
                               "sound_off", "reset", "camera", "rateus", "more", "home"}) {
        expectRecord(G::menu["common"][button], true);
    }
    EXPECT_FALSE(G::nilPic.empty());
    EXPECT_FALSE(G::adsAlwaysExist);
}

TEST_P(Database, TheHomeTableHoldsItsGroupsAndTheMoreGamesRecord) {
    const data::Table& front1 = G::home["front"][1];
    // The phone value is the native corner less 64: 18 - 64 = -46.
    EXPECT_EQ(front1.number("x"), pick(-46, -46, 18));
    EXPECT_EQ(front1.number("y"), 7);
    EXPECT_EQ(front1.number("width"), 94);
    EXPECT_EQ(front1.number("height"), 97);
    EXPECT_EQ(front1.text("image"), "images/home/front/1.png");
    EXPECT_EQ(front1.number("native_x"), 18);
    EXPECT_EQ(front1.number("native_y"), 7);
    EXPECT_EQ(front1.text("format"), "images/home/front/%d.png");
    EXPECT_EQ(front1.text("iconFormat"), "");
    EXPECT_EQ(front1.number("numItems"), 0);
    EXPECT_EQ(front1.number("name"), 1);
    // Paths in this table join the index with a dot, unlike the bracket form "brand[5]" of the
    // choice tables.
    EXPECT_EQ(front1.text("path"), "G::home.front.1");

    // Each list is checked by its length and its last entry, so a list that lost or gained an
    // entry fails on both counts or on the picture number.
    const std::map<std::string, size_t> lists = {{"front", 4}, {"headwear", 5}, {"close_eyes", 3},
                                                 {"model", 3}, {"door", 2},     {"other", 4}};
    for (const auto& [group, count] : lists) {
        EXPECT_EQ(G::home[group].length(), count) << group;
        const data::Table& last = G::home[group][static_cast<int>(count)];
        // For "headwear" with count 5 this expects "images/home/headwear/5.png", so the index in
        // the list and the number in the file name have to agree.
        EXPECT_EQ(last.text("image"),
                  "images/home/" + group + "/" + std::to_string(count) + ".png");
        // pick(64, 64, 0) is the shift itself: 64 on phones, none on the iPad.
        EXPECT_EQ(last.number("x"), last.number("native_x") - pick(64, 64, 0));
        EXPECT_EQ(last.number("y"), last.number("native_y"));
    }
    EXPECT_EQ(G::home["play"].text("image"), "images/home/play/1.png");
    EXPECT_EQ(G::home["title"].text("image"), "images/home/title/1.png");
    EXPECT_EQ(G::home["background"].text("image"), "images/home/background/1_ipad.png");
    EXPECT_FALSE(G::home["play"].has("format"));
}

TEST_P(Database, TheMapTableHoldsItsFixedValues) {
    const data::Table& map = G::map;
    EXPECT_EQ(map["home"].number("x"), 20);
    // Only y depends on the device here; x is 20 on all of them.
    EXPECT_EQ(map["home"].number("y"), pick(850, 1020, 910));
    EXPECT_EQ(map["home"].text("image"), "menu/common/home.png");
    EXPECT_EQ(map["more"].number("x"), 260);
    EXPECT_EQ(map["more"].number("width"), 154);
    EXPECT_EQ(map["more"].number("height"), 141);
    EXPECT_EQ(map["background"].number("x"), pick(-64, -64, 0));
    // The directory is spelled "Map" here but "map" in the light records below. The comparison is
    // case-sensitive, so the two spellings can't be unified in one place only.
    EXPECT_EQ(map["background"].text("image"), "images/Map/background/1_ipad.png");
    EXPECT_EQ(map["background"].text("path"), "G::map.background");
    // Expected values of one light: x and y for iphone4, iphone5 and ipad, then size and native
    // corner.
    struct Light {
        double x4, x5, xp, y4, y5, yp, w, h, nx, ny;
    };
    // The positions are listed because no single shift gives them. Light 1 has native x 338, which
    // fits iphone4 (338 - 64 = 274), but iphone5 has 344 and the iPad 440.
    const Light lights[] = {{274, 344, 440, 700, 620, 558, 202, 220, 338, 638},
                            {91, 91, 155, 230, 120, 100, 39, 211, 155, 112},
                            {0, 20, 30, 260, 200, 160, 77, 173, 0, 152},
                            {389, 389, 463, 750, 680, 605, 106, 175, 453, 635}};
    for (int i = 1; i <= 4; ++i) {
        // The array counts from 0 and the table from 1.
        const Light& l = lights[i - 1];
        const data::Table& r = map["light"][i];
        EXPECT_EQ(r.number("x"), pick(l.x4, l.x5, l.xp)) << i;
        EXPECT_EQ(r.number("y"), pick(l.y4, l.y5, l.yp)) << i;
        EXPECT_EQ(r.number("width"), l.w);
        EXPECT_EQ(r.number("height"), l.h);
        EXPECT_EQ(r.number("native_x"), l.nx);
        EXPECT_EQ(r.number("native_y"), l.ny);
        EXPECT_EQ(r.text("image"), "images/map/light/" + std::to_string(i) + ".png");
        EXPECT_EQ(r.text("format"), "images/map/light/%d.png");
    }
}

TEST_P(Database, CoordinateInMapPlacesTheMapPictureOnTheCanvas) {
    data::Table record;
    // A record needs only the native corner for this conversion, so these two fields are enough.
    record.set("native_x", 90).set("native_y", 620);
    engine::Vec2 p = database::coordinateInMap(record);
    EXPECT_EQ(p.x, pick(26, 26, 90));
    // From native y 620 the expected results are 32 less on iphone4, 56 more on iphone5 and
    // unchanged on the iPad. The x above loses 64 on both phone columns.
    EXPECT_EQ(p.y, pick(588, 676, 620));
    const data::Table& spa = database::images["map"]["brand"]["spa"];
    // The stored position of a map record already equals the converted one, so a caller must not
    // convert x and y a second time.
    EXPECT_EQ(database::coordinateInMap(spa), engine::Vec2(spa.number("x"), spa.number("y")));
}

TEST_P(Database, LoadingAgainChangesNothing) {
    // Both values are copied before the second load, so they can't change along with the table. A
    // load that shifted positions again or added buttons twice would show up against them.
    const double x = database::images["home"]["front"][2].number("x");
    const size_t menuButtons = G::menu["common"].size();
    database::load();
    EXPECT_EQ(database::images["home"]["front"][2].number("x"), x);
    EXPECT_EQ(G::menu["common"].size(), menuButtons);
}

INSTANTIATE_TEST_SUITE_P(Devices, Database, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

// child() creates the levels it names, while operator[] demands that they exist. Only entry 2 is
// created, so asking for 3 throws, and the message joins the root's name and all keys with dots.
TEST(DataTable, AMissingKeyIsReportedWithItsPath) {
    data::Table root("images");
    root.child("home").child("front").child(2).set("x", 5);
    try {
        (void)root["home"]["front"][3];
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "data: images.home.front.3 is missing");
    }
    // A field of the wrong kind is an error too: x is a number, and reading it as text throws.
    EXPECT_THROW((void)root["home"]["front"][2].text("x"), std::runtime_error);
    EXPECT_EQ(root["home"]["front"][2].number("x"), 5);
    EXPECT_EQ(data::recordOf(root["home"]["front"][2]).x, 5);
    // recordOf is more lenient than operator[]: a field that isn't there becomes an empty text in
    // the result.
    EXPECT_EQ(data::recordOf(root["home"]["front"][2]).image, "");
}

// Every picture path and size in the manifest fragments.
std::map<std::string, std::string> manifestSizes() {
    // Maps each picture path to its size text. If a path is listed more than once the last line
    // read wins, and the directory walk promises no order of files.
    std::map<std::string, std::string> sizes;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MAKEOVER_SOURCE_DIR) +
                                                                 "/assets/manifest")) {
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            // The blank belongs to the search so that only lines with something after the picture
            // count. "images/home/front/1.png 94x97" gives the key up to and including ".png" and
            // the size "94x97"; the offsets 4 and 5 differ by that blank.
            const size_t png = line.find(".png ");
            if (png == std::string::npos) continue;
            std::istringstream rest(line.substr(png + 5));
            std::string size;
            rest >> size;
            sizes[line.substr(0, png + 4)] = size;
        }
    }
    return sizes;
}

// Gathers the pictures of a table and all tables below it as path and "WxH" text, the form
// manifestSizes returns. Records without width or height are left out, since there is no size to
// compare.
void collectPictures(const data::Table& table, std::map<std::string, std::string>& out) {
    const data::Value* image = table.find("image");
    const data::Value* w = table.find("width");
    const data::Value* h = table.find("height");
    if (image && image->isText() && w && h) {
        // Sizes are cut to whole numbers: 94 and 97 become "94x97". A picture used by several
        // records keeps the size of the last one visited.
        out[image->text()] = std::to_string(static_cast<int>(w->number())) + "x" +
                             std::to_string(static_cast<int>(h->number()));
    }
    for (const auto& [key, value] : table.entries()) {
        if (value.isTable()) collectPictures(value.table(), out);
    }
}

TEST(DatabaseAssets, EveryRecordPictureIsInTheManifestWithItsSize) {
    const std::map<std::string, std::string> manifest = manifestSizes();
    // The tables are rebuilt for each device and gathered into a fresh map, so one device's
    // records can't cover up those of another.
    for (const DeviceCase& d : kDevices) {
        engine::Platform::instance().setProfile(d.profile);
        G::loadCommon();
        std::map<std::string, std::string> pictures;
        for (const data::Table* table : {&database::images, &G::menu, &G::home, &G::map,
                                         &database::spa_bench, &database::makeup_bench}) {
            collectPictures(*table, pictures);
        }
        for (const auto& [path, size] : pictures) {
            auto found = manifest.find(path);
            // This has to be an ASSERT: the next line reads through the iterator, which is not
            // allowed at end().
            ASSERT_NE(found, manifest.end()) << path;
            EXPECT_EQ(found->second, size) << path;
        }
        EXPECT_TRUE(manifest.count(G::nilPic)) << G::nilPic;
    }
    engine::setErrorHandler(nullptr);
}

}  // namespace
