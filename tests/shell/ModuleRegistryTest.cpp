// The module registry: a module loads once, a variant takes the live module's place
// only when selected, a stand-in gives way to the real module whatever the order of
// registration, and a missing module is reported by name.
#include <gtest/gtest.h>

#include "core/ModuleRegistry.h"
#include "core/SceneModule.h"
#include "engine/Scene.h"

namespace {

using shell::ModuleMissing;
using shell::ModuleRegistry;

// Exercises the one shared ModuleRegistry with small loaders whose values show which loader ran
// and how often. A table is loaded on first use and kept until unloadAll, while a selection
// decides which variant a later load takes. TearDown drops both, but the loaders stay registered,
// so each test uses module names of its own.
class Registry : public ::testing::Test {
  protected:
    void TearDown() override {
        registry.unloadAll();
        registry.clearSelections();
    }
    ModuleRegistry& registry = ModuleRegistry::instance();
};

TEST_F(Registry, AModuleLoadsOnceUntilAFreshStart) {
    int loads = 0;
    // The loader refers to this test's local counter, so the name must not be loaded by another
    // test.
    registry.add("test_once", [&loads] { return std::any(++loads); });
    EXPECT_EQ(registry.table<int>("test_once"), 1);
    registry.load("test_once");
    EXPECT_EQ(registry.table<int>("test_once"), 1);
    registry.unloadAll();
    EXPECT_FALSE(registry.isLoaded("test_once"));
    // The loader is still registered after unloadAll and runs a second time, so the counter gives
    // 2.
    EXPECT_EQ(registry.table<int>("test_once"), 2);
}

TEST_F(Registry, TheHigherRankIsInForceWhateverTheOrder) {
    registry.add("test_rank_a", [] { return std::any(std::string("stand-in")); },
                 {.variant = "", .rank = -1});
    registry.add("test_rank_a", [] { return std::any(std::string("real")); });
    registry.add("test_rank_b", [] { return std::any(std::string("real")); });
    registry.add("test_rank_b", [] { return std::any(std::string("stand-in")); },
                 {.variant = "", .rank = -1});
    EXPECT_EQ(registry.table<std::string>("test_rank_a"), "real");
    EXPECT_EQ(registry.table<std::string>("test_rank_b"), "real");
}

TEST_F(Registry, AVariantIsUsedOnlyWhenSelected) {
    registry.add("test_scene", [] { return std::any(std::string("live")); });
    registry.add("test_scene", [] { return std::any(std::string("tray")); }, {.variant = "tray"});
    EXPECT_EQ(registry.table<std::string>("test_scene"), "live");
    // A loaded module keeps its table, so it is unloaded before the other variant is selected.
    registry.unloadAll();
    registry.select("test_scene", "tray");
    EXPECT_EQ(registry.table<std::string>("test_scene"), "tray");
    registry.unloadAll();
    registry.select("test_scene", "cards");
    // A selected variant that nobody registered is an error and does not fall back to the live
    // module.
    EXPECT_THROW(registry.load("test_scene"), ModuleMissing);
}

TEST_F(Registry, MissingModulesAndTablesOfAnotherKindAreErrors) {
    try {
        registry.load("test_nowhere");
        FAIL();
    } catch (const ModuleMissing& e) {
        EXPECT_STREQ(e.what(), "module not found: test_nowhere");
    }
    // The table holds an int, so asking for a string must throw and not convert.
    registry.add("test_kind", [] { return std::any(3); });
    EXPECT_THROW(registry.table<std::string>("test_kind"), std::runtime_error);
}

TEST_F(Registry, ScenesAreMadeThroughTheRegistryAndCarryTheirModuleName) {
    shell::SceneArgs seen;
    shell::registerScene("test_scene_map", [&seen](const shell::SceneArgs& args) {
        seen = args;
        return engine::Scene::create();
    });
    shell::SceneArgs args;
    args.characterId = 3;
    engine::RefPtr<engine::Scene> scene(shell::createScene("test_scene_map", args));
    EXPECT_EQ(scene->getModuleName(), "test_scene_map");
    EXPECT_EQ(seen.characterId, 3);
    // A factory that gives no scene makes createScene throw, so its callers do not get a null
    // scene.
    shell::registerScene("test_scene_empty",
                         [](const shell::SceneArgs&) -> engine::Scene* { return nullptr; });
    EXPECT_THROW(shell::createScene("test_scene_empty"), std::runtime_error);
}

}  // namespace
