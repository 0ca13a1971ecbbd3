// The girl's wardrobe: the category list, each girl's default outfit record, the hair
// rule, the stopped sparkles, and every file the wardrobe names among the resources.

#include "FigureFixture.h"
#include "core/Canvas.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "kit/NumberedPath.h"
#include "scenes/figure/Wardrobe.h"

using namespace figure_test;

namespace {

// Checks the wardrobe's data and rules against literal expectations kept beside the tests. The
// category test compares kRows field by field, while the outfit test takes only its dataKey to
// build picture paths, so the row order has to match both benchOrderTable and the outfit's
// numbered fields. Each test calls startLive for a device before it asks the wardrobe for
// anything, and the sparkle test does so once per device. The last test walks the same category
// records, fills in their path formats and looks each result up among the resources.
struct CategoryRow {
    const char* dataKey;
    const char* tagKey;
    int tag;
    int z[4];
    int lastId;
};

// Row n - 1 stands for outfit field n. The z values run from girl 1 to girl 4, and only capeon
// differs between girls: 154 for the first two, 131 for the others.
const CategoryRow kRows[] = {
    {"shortdress", "cloth1", 11, {106, 106, 106, 106}, 25},
    {"longdress", "cloth2", 12, {108, 108, 108, 108}, 35},
    {"capeon", "cloth3", 13, {154, 154, 131, 131}, 16},
    {"shoes", "cloth4", 18, {107, 107, 107, 107}, 16},
    {"headwear", "cloth5", 14, {1130, 1130, 1130, 1130}, 16},
    {"earring", "cloth6", 15, {10003, 10003, 10003, 10003}, 16},
    {"necklace", "cloth7", 16, {130, 130, 130, 130}, 16},
    {"bracelet", "cloth8", 17, {130, 130, 130, 130}, 16},
    {"handstuff", "cloth9", 19, {199, 199, 199, 199}, 16},
};

TEST_F(FigureTest, TheCategoryListHoldsTheNineCategoriesInBenchOrder) {
    startLive(kIphone5);
    const wardrobe::Wardrobe& w = wardrobe::girl();
    // Stops the test on a wrong count, because the loop below indexes benchOrderTable with the
    // positions of kRows.
    ASSERT_EQ(w.countDressup(), 9u);
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const CategoryRow& row = kRows[i];
        const wardrobe::Category& c = w.benchOrderTable[i];
        SCOPED_TRACE(row.dataKey);
        EXPECT_STREQ(c.design->dataKey, row.dataKey);
        // The tag is reachable by name and through the category's design record, and both ways
        // must give the same number.
        EXPECT_EQ(w.tagOf(row.tagKey), row.tag);
        EXPECT_EQ(c.design->tag, row.tag);
        for (int girl = 1; girl <= 4; ++girl) EXPECT_EQ(w.zOf(row.tagKey, girl), row.z[girl - 1]);
        EXPECT_EQ(c.design->lastId, row.lastId);
        // The %d is still unfilled here; numberedPath puts the id in, so id 3 of shoes becomes
        // images/dress/shoes/3.png.
        EXPECT_EQ(c.format, std::string("images/dress/") + row.dataKey + "/%d.png");
        EXPECT_EQ(c.iconFormat, std::string("images/dress/icon/") + row.dataKey + "/%d.png");
    }
    for (auto [name, tag] : std::initializer_list<std::pair<const char*, int>>{
             {"cloth13", 23}, {"ClosedEye", 35}, {"Eyebrow", 32}, {"Hair", 31}, {"capedown", 39}})
        EXPECT_EQ(w.tagOf(name), tag) << name;
    EXPECT_EQ(w.randsound.at(3), "sfx/common/12.mp3");
    EXPECT_EQ(w.randsound.size(), 10u);
}

TEST_F(FigureTest, TheDefaultOutfitRecordHoldsAllGirlsAndShowsOnlyThePassedGirlsDress) {
    startLive(kIphone5);
    // One group of four per garment in kRows order, one column per girl: ids[0][2] is 2, the short
    // dress of girl 3.
    const int ids[9][4] = {{13, 1, 2, 15},  {29, 23, 23, 19}, {14, 2, 4, 7},
                           {16, 14, 5, 12}, {15, 6, 5, 10},   {12, 6, 1, 7},
                           {6, 2, 4, 8},    {10, 3, 6, 1},    {15, 7, 16, 13}};
    for (int girl = 1; girl <= 4; ++girl) {
        SCOPED_TRACE("girl " + std::to_string(girl));
        const wardrobe::DefaultOutfit outfit = wardrobe::configDefaultTable(girl);
        // The per-girl lists count from 0, so hair[1] belongs to girl 2, whose hair number is 19.
        // They are the same whichever girl is passed.
        EXPECT_EQ(outfit.hairNum, (wardrobe::PerCharacter<int>{1, 19, 23, 10}));
        EXPECT_EQ(outfit.hair[1], "images/dress/hair/19.png");
        EXPECT_EQ(outfit.eyebrow[3], "images/dress/eyebrow/4.png");
        for (int n = 1; n <= 9; ++n) {
            const wardrobe::DefaultGarment& g = outfit.field(n);
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(g.picture[c], std::string("images/dress/") + kRows[n - 1].dataKey + "/" +
                                            std::to_string(ids[n - 1][c]) + ".png");
            // Only the two dresses carry a number; it is empty for fields 3 to 9, hence the test
            // before it is dereferenced.
            EXPECT_EQ(g.number.has_value(), n <= 2) << "_" << n;
            if (g.number) {
                EXPECT_EQ((*g.number)[girl - 1], ids[n - 1][girl - 1]);
            }
        }
        // Exactly one dress: the short one for girl 3, the long one for the others.
        EXPECT_EQ(outfit.field(1).visible, girl == 3);
        EXPECT_EQ(outfit.field(2).visible, girl != 3);
        // Capeon and bracelet start hidden for every girl. With the two dresses above, these lists
        // cover all nine fields.
        for (int hidden : {3, 8}) EXPECT_FALSE(outfit.field(hidden).visible);
        for (int shown : {4, 5, 6, 7, 9}) EXPECT_TRUE(outfit.field(shown).visible);
    }
    // An unknown girl is logged and dressed as girl 1.
    const wardrobe::DefaultOutfit odd = wardrobe::configDefaultTable(7);
    EXPECT_TRUE(loggedContaining("no girl 7"));
    EXPECT_TRUE(odd.field(2).visible);
}

TEST_F(FigureTest, PickedHairOfTheBehindListGoesBehindTheGarments) {
    startLive(kIphone5);
    struct Case {
        std::optional<int> hair;
        int girl, z;
    };
    // A pick overrides the girl's own z: hair 14 puts girl 3 at 80 although she starts at 135, and
    // hair 2 puts girl 1 at 155 although she starts at 80. Without a pick the girl's start z
    // stands.
    const Case cases[] = {{14, 3, 80},  {2, 1, 155},           {1, 4, 80},  {33, 2, 80},
                          {12, 1, 155}, {std::nullopt, 1, 80}, {30, 3, 80}, {std::nullopt, 3, 135}};
    for (const Case& c : cases)
        EXPECT_EQ(wardrobe::hairZ(c.hair, c.girl), c.z)
            << "hair " << c.hair.value_or(0) << ", girl " << c.girl;
}

TEST_F(FigureTest, TheSixSparklesAreMadeStoppedAtTheirStartPlace) {
    for (const Device& device : kDevices) {
        SCOPED_TRACE(device.name);
        startLive(device);
        engine::Scene* scene = engine::Scene::create();
        engine::Node* background = engine::Node::create();
        scene->addChild(background);
        engine::Director::instance().replaceScene(scene);
        step();
        wardrobe::setStrangleParticle(background);
        // Android takes the iPhone 5 value.
        const std::string name = device.name;
        const double dy = name == "iphone5" || name == "android" ? 120 : 0;
        const engine::Vec2 start(G::canvasCenter.x, G::canvasOrigin.y + dy);
        // The tags are in child order, since each is compared with the child at the same position.
        const int tags[] = {88890, 88893, 88894, 88891, 121213, 121314};
        ASSERT_EQ(background->getChildrenCount(), std::size(tags));
        for (size_t i = 0; i < std::size(tags); ++i) {
            auto* system = dynamic_cast<engine::ParticleSystem*>(background->getChildren()[i]);
            ASSERT_NE(system, nullptr);
            EXPECT_EQ(system->getTag(), tags[i]);
            EXPECT_EQ(system->getLocalZOrder(), 1001);
            EXPECT_EQ(system->getPosition(), start);
            EXPECT_FALSE(system->isActive());
        }
        // Lets time pass, so that a system which reports itself inactive but still emits would be
        // caught by its particle count.
        advance(0.5);
        for (engine::Node* child : background->getChildren())
            EXPECT_EQ(dynamic_cast<engine::ParticleSystem*>(child)->getParticleCount(), 0u)
                << "nothing shows";
    }
    // A null background is accepted and answered with a log line.
    wardrobe::setStrangleParticle(nullptr);
    EXPECT_TRUE(loggedContaining("no background layer for the sparkles"));
}

// Every picture, sound and particle file the wardrobe names is among the resources.
TEST_F(FigureTest, EveryFileTheWardrobeNamesIsMade) {
    startLive(kIpad);
    const wardrobe::Wardrobe& w = wardrobe::girl();
    engine::FileUtils& files = engine::FileUtils::instance();
    // A missing file is reported with its path and the walk goes on, so one run lists all that are
    // absent.
    auto expectMade = [&files](const std::string& path) {
        EXPECT_TRUE(files.isFileExist(path)) << path;
    };
    for (const wardrobe::Category& c : w.benchOrderTable) {
        // Ids start at 1 and lastId is included: longdress, with 35, asks for 35 pictures and 35
        // icons.
        for (int id = 1; id <= c.design->lastId; ++id) {
            expectMade(numberedPath(c.format, id));
            expectMade(numberedPath(c.iconFormat, id));
        }
    }
    for (const std::string& path : {w.music, w.begin, w.carriage, w.landing, w.pickEmitter,
                                    w.ambientStars, std::string("particles/dressblink.plist")})
        expectMade(path);
    for (const std::string& cheer : w.randsound) expectMade(cheer);
    for (const wardrobe::Sparkle& s : w.sparkles) expectMade(s.file);
    // Hair is not one of the nine categories and has no lastId here, so its range is written out.
    for (int hair = 1; hair <= 36; ++hair)
        expectMade(numberedPath("images/dress/hair/%d.png", hair));
}

}  // namespace
