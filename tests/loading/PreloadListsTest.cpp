// The preload lists of the live and the earlier module, and the gathering of
// pictures from the data module's tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "LoadingFixture.h"
#include "core/ConfigPreload.h"
#include "core/TablePictures.h"

namespace loading_test {
namespace {

// Adds a child under the key with position, size and image set, and returns that child by
// reference, so a caller can hang a further record beneath it, as the nested case does with
// "outer".
data::Table& record(data::Table& parent, const data::Key& key, const std::string& image) {
    data::Table& r = parent.child(key);
    r.set("x", 1).set("y", 2).set("width", 3).set("height", 4).set("image", image);
    return r;
}

struct GatherCase {
    const char* name;
    // A maker rather than a finished table: the test body calls it, so each case's table is built
    // when its test runs and not while the static array is initialised.
    std::function<data::Table()> make;
    std::vector<std::string> expected;  // in the table's own order
};

// A failing case names itself in the test output.
void PrintTo(const GatherCase& c, std::ostream* out) {
    *out << c.name;
}

// The expected lists fix the order as well as the contents, because the test compares whole
// vectors.
const GatherCase kGatherCases[] = {
    {"ThreeRecords",
     [] {
         data::Table t;
         record(t, 1, "a.png");
         record(t, 2, "b.png");
         record(t, "c", "c.png");
         return t;
     },
     {"a.png", "b.png", "c.png"}},
    {"OnlyValueIsAListOfTwoRecords",
     [] {
         data::Table t;
         data::Table& list = t.child("list");
         record(list, 1, "a.png");
         record(list, 2, "b.png");
         return t;
     },
     {"a.png", "b.png"}},
    {"ARecordOnItsOwnGivesNothing",
     [] {
         // Here the image sits on the table handed in and not on one of its values. The expected
         // list is empty, so neither "own.png" nor the "format" pattern may be reported.
         data::Table t;
         t.set("x", 1).set("y", 2).set("image", "own.png").set("format", "own%d.png");
         return t;
     },
     {}},
    {"ARecordHoldingRecordsGivesOnlyItsOwn",
     [] {
         data::Table t;
         // The search stops at a record: "outer.png" is taken and "inner.png", one level further
         // down, is left out.
         data::Table& outer = record(t, "outer", "outer.png");
         record(outer, "inner", "inner.png");
         return t;
     },
     {"outer.png"}},
    {"DeepMixedAndDuplicatesKept",
     [] {
         data::Table t;
         // A number and a string lie beside the tables and must be passed over. The same picture
         // hangs at page/1/slot/v and at page/2/w, so it is expected twice: the result is a plain
         // list, not a set.
         t.set("count", 3).set("title", "not a picture");
         record(t.child("page").child(1).child("slot"), "v", "same.png");
         record(t.child("page").child(2), "w", "same.png");
         record(t, "top", "top.png");
         return t;
     },
     {"same.png", "same.png", "top.png"}},
};

class GatherTest : public ::testing::TestWithParam<GatherCase> {};

TEST_P(GatherTest, FindsEveryRecordPictureAtAnyDepth) {
    data::Table table = GetParam().make();
    EXPECT_EQ(G::getTablePictures(table), GetParam().expected);
    // The second call passes a Value holding a shared copy of the same table, so both ways of
    // handing in a table have to give the same list.
    EXPECT_EQ(G::getTablePictures(data::Value(std::make_shared<data::Table>(table))),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Tables, GatherTest, ::testing::ValuesIn(kGatherCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingTest, GatheringFromWhatIsNotATableLogsAndGivesNothing) {
    // A default value, a string and a number stand for input that is no table. The log is cleared
    // in each round, so every one of them has to write exactly one line by itself.
    for (const data::Value& input : {data::Value(), data::Value("images"), data::Value(7)}) {
        log.clear();
        EXPECT_TRUE(G::getTablePictures(input).empty());
        EXPECT_EQ(log, std::vector<std::string>{"type of input is error."});
    }
}

// The lists come from whichever module the registry has selected for this name. Tests that select
// another module or replace database::images do so before calling this, since the lists they
// expect depend on it.
const shell::PreloadTable& preloadTable() {
    return shell::ModuleRegistry::instance().table<shell::PreloadTable>(shell::kPreloadListsModule);
}

// Matches the whole path exactly, including case and spaces; a part of a path does not count.
bool has(const G::PreloadArg& list, const std::string& path) {
    const auto& paths = list.list();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// The ten lists of the live module. The earlier module has no "selection", so this array does not
// fit it.
const char* const kListNames[] = {"global", "home",   "characters", "selection", "map",
                                  "spa",    "makeup", "dress",      "show",      "ladybro"};

TEST_F(LoadingTest, LiveListsHoldTheWrittenPathsAndTheGatheredPictures) {
    const shell::PreloadTable& lists = preloadTable();
    for (const char* name : kListNames) {
        // ASSERT ends the test at a missing name, so the lookup below is reached just for names
        // that exist.
        ASSERT_EQ(lists.lists.count(name), 1u) << name;
        const shell::PreloadList& list = lists[name];
        EXPECT_TRUE(list.images.isList() && list.sounds.isList() && list.musics.isList()) << name;
        // rfind with start 0 can match at the very beginning and nowhere else, so it works as a
        // prefix test: "sfx/bgs/4.mp3" gives 0, and any path without the prefix gives npos.
        // Background music must stay out of the sounds, and everything in musics must come from
        // that folder.
        for (const std::string& sound : list.sounds.list())
            EXPECT_EQ(sound.rfind("sfx/bgs/", 0), std::string::npos) << name << ": " << sound;
        for (const std::string& music : list.musics.list())
            EXPECT_EQ(music.rfind("sfx/bgs/", 0), 0u) << name << ": " << music;
    }
    // The sizes are exact, so adding or dropping a path in the module means changing the number
    // here. The named paths beside them catch a swap that leaves the size alone.
    EXPECT_EQ(lists["global"].images.list().size(), 22u);
    EXPECT_TRUE(has(lists["global"].images, "menu/rateus/OMU/rate.png"));
    EXPECT_EQ(lists["global"].sounds.list().size(), 20u);
    EXPECT_TRUE(has(lists["global"].sounds, "sfx/common/right side icon click.mp3"));
    EXPECT_TRUE(lists["global"].musics.list().empty());

    EXPECT_EQ(lists["spa"].sounds.list().size(), 27u);
    EXPECT_TRUE(has(lists["spa"].sounds, "sfx/spa/p4_cucumber eye mask on & off eyes.mp3"));
    EXPECT_FALSE(has(lists["spa"].sounds, "sfx/spa/1.mp3"));
    EXPECT_FALSE(has(lists["spa"].sounds, "sfx/spa/10.mp3"));
    EXPECT_TRUE(has(lists["characters"].sounds, "sfx/charactor/c4.mp3"));
    EXPECT_EQ(lists["map"].sounds.list().size(), 9u);
    EXPECT_EQ(lists["show"].musics.list().size(), 3u);

    EXPECT_TRUE(lists["ladybro"].images.list().empty());
    EXPECT_EQ(lists["ladybro"].sounds.list().size(), 10u);
    EXPECT_TRUE(has(lists["ladybro"].sounds, "sfx/man/10.mp3"));

    // Gathered pictures are compared with a fresh gathering from the same table, so a change in
    // the resource data needs no change here, while a different order would still fail.
    EXPECT_EQ(lists["home"].images.list(), G::getTablePictures(database::images["home"]));
    EXPECT_EQ(lists["map"].images.list(), G::getTablePictures(database::images["map"]));
    // The "characters" list draws on the table called "selection", and the "selection" list holds
    // the same pictures.
    EXPECT_EQ(lists["characters"].images.list(),
              G::getTablePictures(database::images["selection"]));
    EXPECT_EQ(lists["selection"].images.list(), lists["characters"].images.list());
    // Two empty lists would also compare equal above; this makes sure something was gathered.
    EXPECT_FALSE(lists["home"].images.list().empty());
}

TEST_F(LoadingTest, AMissingImageTableEmptiesOnlyThatPictureList) {
    // Replaced before the lists are asked for, so the lookups of "home", "map" and the rest find
    // no table to gather from.
    database::images = data::Table("images");
    const shell::PreloadTable& lists = preloadTable();
    // One line for each of the eight names below. "global" and "ladybro" are not among them, as
    // their pictures do not depend on these tables.
    EXPECT_EQ(std::count(log.begin(), log.end(), "type of input is error."), 8);
    for (const char* name :
         {"home", "characters", "selection", "map", "spa", "makeup", "dress", "show"}) {
        EXPECT_TRUE(lists[name].images.isList()) << name;
        EXPECT_TRUE(lists[name].images.list().empty()) << name;
        EXPECT_FALSE(lists[name].sounds.list().empty()) << name;
    }
}

TEST_F(LoadingTest, TheEarlierModuleStandsInWithItsOwnLists) {
    // The choice has to come before preloadTable(), which reads the module selected at that
    // moment.
    shell::ModuleRegistry::instance().select(shell::kPreloadListsModule, config_preload::kVariant2);
    const shell::PreloadTable& lists = preloadTable();
    // The absent "selection" list tells this module from the live one, where it is required.
    EXPECT_EQ(lists.lists.count("selection"), 0u);

    EXPECT_EQ(lists["global"].images.list().size(), 20u);
    EXPECT_TRUE(has(lists["global"].images, "menu/common/partner_dress.png"));
    EXPECT_FALSE(has(lists["global"].images, "menu/common/partner.png"));
    EXPECT_FALSE(has(lists["global"].images, "menu/rateus/OMU/bg.png"));
    EXPECT_EQ(lists["map"].sounds.list().size(), 8u);
    EXPECT_FALSE(has(lists["map"].sounds, "sfx/map/show.mp3"));
    // These pictures are three written paths in a fixed order, where the live module gathers them
    // from a table.
    EXPECT_EQ(lists["characters"].images.list(),
              (std::vector<std::string>{"images/selection/background/1_ipad.png",
                                        "images/selection/background/1_iphone4.png",
                                        "images/selection/background/1_iphone5.png"}));
    // The folder is sfx/character/ in this module but sfx/charactor/ in the live one, so the paths
    // of the two cannot be exchanged.
    EXPECT_TRUE(has(lists["characters"].sounds, "sfx/character/c1.mp3"));
    EXPECT_TRUE(has(lists["show"].musics, "sfx/bgs/4.mp3"));
    EXPECT_FALSE(has(lists["show"].musics, "sfx/bgs/1.mp3"));
    EXPECT_EQ(lists["ladybro"].images.list().size(), 3u);

    // Home and map are gathered here too, but from G::home and G::map instead of database::images.
    EXPECT_EQ(lists["home"].images.list(), G::getTablePictures(G::home));
    EXPECT_EQ(lists["map"].images.list(), G::getTablePictures(G::map));
    EXPECT_TRUE(lists["spa"].images.list().empty());
    EXPECT_EQ(lists["spa"].sounds.list().size(), 27u);
}

}  // namespace
}  // namespace loading_test
