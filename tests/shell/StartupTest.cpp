// The start-up sequence: module order, search path, configuration, first scene,
// advertising set-up per platform, the desktop placeholder banner, and a fresh start
// under another platform profile.
#include <gtest/gtest.h>

#include <ostream>

#include "ShellFixture.h"
#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/PreloadLists.h"
#include "core/SceneModule.h"
#include "core/SoundSettings.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "native/AdsPopupManager.h"
#include "shell/DesktopAdStub.h"

namespace {

using engine::OsKind;

// Starts the game under different device profiles and checks what the start-up leaves behind:
// loaded modules, search path, settings, advertising calls and the running scene. A test first
// writes its resource files and selects its module variants, since startAs reads them at once, and
// then calls startAs and looks at the global state, the log and the recorded ad calls. kConfig is
// the settings file several tests share. Its store identifier differs by device column and is
// empty for the middle one, while the other rows have a single value.
const char* kConfig =
    "key,iphone4,iphone5,ipad\n"
    "appstore id,111,,333\n"
    "flurry key,secret-analytics-key\n"
    "banner ad,banner-id\n"
    "interstitial ad,inter-id\n"
    "interstitial cp,cp-id\n"
    "cb id,cb-app\n"
    "cb signature,cb-sign\n";

class Startup : public ShellTest {
  protected:
    // Gives null when another manager is in place, as on the desktop, so the result also tells
    // which manager the start-up chose.
    native::SimulatedAds* simulatedAds() {
        return dynamic_cast<native::SimulatedAds*>(native::AdsPopupManager::sharedManager());
    }
    // A test home scene: a scene with one root layer.
    void useTestHome() {
        // Registered as a variant, so the real home scene stays as it is and is replaced only
        // while this one is selected. The test scene makes no ad calls, which keeps the recorded
        // list to those of the start-up itself.
        shell::registerScene("scene_home",
                             [](const shell::SceneArgs&) {
                                 engine::Scene* scene = engine::Scene::create();
                                 scene->addChild(engine::LayerNode::create());
                                 return scene;
                             },
                             {.variant = "test"});
        shell::ModuleRegistry::instance().select("scene_home", "test");
    }
};

TEST_F(Startup, LoadsTheModulesInOrderAndGoesOnPastMissingOnes) {
    std::vector<std::string> order;
    // Registered in another order than the one expected below, so the recorded order can only come
    // from the start-up.
    for (const char* name : {"scene_map", "scene_show", "MoreGamesUI"}) {
        shell::registerModule(name,
                              [&order, name] {
                                  order.push_back(name);
                                  return std::any(0);
                              },
                              {.variant = "order-test"});
        shell::ModuleRegistry::instance().select(name, "order-test");
    }
    // A station whose module is missing (a variant selected that nobody registered).
    shell::ModuleRegistry::instance().select("scene_dress_man", "missing-test");
    startAs(deviceProfile(OsKind::Ios, 640, 1136));

    EXPECT_EQ(order, (std::vector<std::string>{"MoreGamesUI", "scene_map", "scene_show"}));
    // The missing station is logged once and the start-up goes on to the first scene.
    // The loading scene and the preload lists load without a word.
    EXPECT_TRUE(logged("ERROR: module not found: scene_dress_man (missing-test)"));
    // Counted as well as found, so that a second attempt to load the missing module would be
    // noticed.
    EXPECT_EQ(countLogged("ERROR: module not found: scene_dress_man (missing-test)"), 1);
    EXPECT_FALSE(logged("ERROR: module not found: loadings/OMU/scene_loading"));
    EXPECT_EQ(countLogged("ERROR: module not found: config_preload"), 0);
    EXPECT_TRUE(shell::ModuleRegistry::instance().isLoaded(shell::kLoadingSceneModule));
    EXPECT_TRUE(shell::ModuleRegistry::instance().isLoaded(shell::kPreloadListsModule));
    ASSERT_NE(engine::Director::instance().getRunningScene(), nullptr);
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getModuleName(), "scene_home");
}

TEST_F(Startup, PreloadsTheGlobalAndHomeListsAndTurnsSoundOn) {
    shell::registerModule(shell::kPreloadListsModule,
                          [] {
                              shell::PreloadTable table;
                              // The three places are images, sounds and musics, and null means
                              // none of that kind. No file is written for gone.png, so the log
                              // counts 1 image out of the 2 listed.
                              table.lists["global"] = {G::PreloadArg{"a.png", "gone.png"},
                                                       G::PreloadArg{"s.mp3"}, nullptr};
                              table.lists["home"] = {nullptr, nullptr, G::PreloadArg{"m.mp3"}};
                              return std::any(table);
                          },
                          {.variant = "test"});
    shell::ModuleRegistry::instance().select(shell::kPreloadListsModule, "test");
    writeResource("a.png", "x");
    // Set away from the expected value, so that the 0.6 below must come from the start-up.
    engine::AudioEngine::instance().setMusicVolume(0.2);

    startAs(deviceProfile(OsKind::Ios, 640, 1136));

    auto lines = logLines();
    auto global = std::find(lines.begin(), lines.end(),
                            "loaded 1 images, 1 sounds and 0 musics in 0.00 seconds");
    auto home = std::find(lines.begin(), lines.end(),
                          "loaded 0 images, 0 sounds and 1 musics in 0.00 seconds");
    ASSERT_NE(global, lines.end());
    EXPECT_GT(home, global);
    EXPECT_EQ(engine::AudioEngine::instance().getMusicVolume(), 0.6);
    EXPECT_EQ(engine::AudioEngine::instance().getEffectsVolume(), 1.0);
}

// The archive field says whether assets.pak lies in the resource folder when the game starts.
struct SearchPathCase {
    const char* name;
    OsKind os;
    bool archive;
    const char* path;
};

// A failing case names itself in the test output.
void PrintTo(const SearchPathCase& c, std::ostream* out) {
    *out << c.name;
}

class SearchPath : public Startup, public ::testing::WithParamInterface<SearchPathCase> {};

TEST_P(SearchPath, OnePathForThePlatformAndTheArchive) {
    if (GetParam().archive) writeResource("assets.pak", "packed");
    startAs(deviceProfile(GetParam().os, 640, 1136));
    // The whole list is compared, so a second path would fail the test as much as a wrong one.
    EXPECT_EQ(engine::FileUtils::instance().getSearchPaths(),
              (std::vector<std::string>{GetParam().path}));
}

// With the archive present, iOS and the desktop drop the leading assets folder from the path.
// Android uses the same path either way.
INSTANTIATE_TEST_SUITE_P(
    Platforms, SearchPath,
    ::testing::Values(SearchPathCase{"ios", OsKind::Ios, false, "assets/iPhone"},
                      SearchPathCase{"iosArchive", OsKind::Ios, true, "iPhone"},
                      SearchPathCase{"desktop", OsKind::Desktop, false, "assets/iPhone"},
                      SearchPathCase{"desktopArchive", OsKind::Desktop, true, "iPhone"},
                      SearchPathCase{"android", OsKind::Android, false, "assets/assets/iPhone"},
                      SearchPathCase{"androidArchive", OsKind::Android, true,
                                     "assets/assets/iPhone"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, IosReadsTheConfigurationAndConfiguresTheAds) {
    writeResource("app.csv", kConfig);
    useTestHome();
    startAs(deviceProfile(OsKind::Ios, 1536, 2048, engine::IosTarget::Ipad));

    // The iPad takes the third value of the row "appstore id,111,,333".
    EXPECT_EQ(G::AppStoreID, "333");
    native::SimulatedAds* ads = simulatedAds();
    ASSERT_NE(ads, nullptr);
    // The list is compared as a whole, so the order of the calls counts, and so does the absence
    // of a preload at this point.
    EXPECT_EQ(ads->calls(), (std::vector<std::string>{
                                "setBannerAdPosition 0", "configNormalAds banner-id|inter-id",
                                "configCrossPromote cp-id", "configChartboost cb-app|cb-sign",
                                "registerScriptCallback"}));
    // The launch hook starts analytics with the key, which no log line shows.
    EXPECT_EQ(native::Flurry::sessionsStarted(), 1);
    EXPECT_EQ(native::Flurry::sessionKey(), "secret-analytics-key");
    // The analytics key and the banner identifier must not appear in any log line, even as part of
    // a longer one.
    for (const std::string& line : logLines()) {
        EXPECT_EQ(line.find("secret-analytics-key"), std::string::npos) << line;
        EXPECT_EQ(line.find("banner-id"), std::string::npos) << line;
    }

    // All ads are preloaded 2 s after the home scene runs, on the home scene.
    advance(1.9);
    EXPECT_EQ(ads->calls().back(), "registerScriptCallback");
    advance(0.2);
    EXPECT_EQ(ads->calls().back(), "preloadAllAds");
}

TEST_F(Startup, MissingKeysLeaveTheStoreIdentifierEmptyAndGiveNoIdentifiers) {
    writeResource("app.csv", "key,a,b,c\n");
    useTestHome();  // the real home screen hides the banner first
    startAs(deviceProfile(OsKind::Ios, 640, 1136));
    EXPECT_EQ(G::AppStoreID, "");
    // The second recorded call, after setBannerAdPosition. An identifier that was not found is
    // recorded as a dash.
    EXPECT_EQ(simulatedAds()->calls()[1], "configNormalAds -|-");
    EXPECT_EQ(native::Flurry::sessionKey(), "");
}

// One settings file that gives no usable values, with the log line that must report it.
struct UnusableConfig {
    const char* name;
    std::optional<std::string> text;  // none: no file at all
    const char* line;
};

// Without this, GoogleTest would describe a failing case by the raw bytes of the struct.
void PrintTo(const UnusableConfig& c, std::ostream* out) {
    *out << c.name;
}

class UnusableConfiguration : public Startup,
                              public ::testing::WithParamInterface<UnusableConfig> {};

// A bad settings file does not stop the start-up: the ads are still configured, only without
// identifiers, just as when the keys are missing from a readable file.
TEST_P(UnusableConfiguration, IsSaidOnceAndTheDefaultsAreUsed) {
    if (GetParam().text) writeResource("app.csv", *GetParam().text);
    useTestHome();
    startAs(deviceProfile(OsKind::Ios, 640, 1136));
    EXPECT_EQ(G::AppStoreID, "");
    EXPECT_EQ(simulatedAds()->calls()[1], "configNormalAds -|-");
    EXPECT_EQ(countLogged(GetParam().line), 1);
}

// A missing file has a message of its own, while the other three share one. The garbage text is
// joined from pieces because a plain literal would end at the zero byte in its middle.
INSTANTIATE_TEST_SUITE_P(
    Files, UnusableConfiguration,
    ::testing::Values(
        UnusableConfig{"missing", std::nullopt, "app.csv is missing: the defaults are used"},
        UnusableConfig{"empty", "", "app.csv holds no settings: the defaults are used"},
        UnusableConfig{"headerOnly", "key,a,b,c\n",
                       "app.csv holds no settings: the defaults are used"},
        UnusableConfig{"garbage", std::string("\x89PNG") + '\0' + "\x01\xff\xfe garbage",
                       "app.csv holds no settings: the defaults are used"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, AndroidReadsNoConfigurationAndStartsNoAnalytics) {
    writeResource("app.csv", kConfig);
    useTestHome();  // the real home screen hides the banner first
    startAs(deviceProfile(OsKind::Android, 1080, 1920));
    EXPECT_EQ(G::AppStoreID, "");
    // The file is there, so a null configuration shows that Android does not read it at all.
    EXPECT_EQ(shell::startupConfig(), nullptr);
    // Without a configuration the calls that pass identifiers are left out, and only the position
    // and the callback remain.
    EXPECT_EQ(simulatedAds()->calls(),
              (std::vector<std::string>{"setBannerAdPosition 0", "registerScriptCallback"}));
    EXPECT_EQ(native::Flurry::sessionsStarted(), 0);
    EXPECT_FALSE(logged("total 9 CSV lines in file app.csv"));
}

TEST_F(Startup, TheDesktopPlayerReadsTheConfigurationButConfiguresNoAds) {
    writeResource("app.csv", kConfig);
    startAs(deviceProfile(OsKind::Desktop, 640, 1136));
    // This frame takes the first value column, 111.
    EXPECT_EQ(G::AppStoreID, "111");
    EXPECT_EQ(simulatedAds(), nullptr);  // the stub is in place
    EXPECT_NE(dynamic_cast<shell::DesktopAdStub*>(native::AdsPopupManager::sharedManager()),
              nullptr);
    EXPECT_EQ(native::Flurry::sessionsStarted(), 0);
}

// A device profile with the placeholder banner's expected size and the height of its lower edge.
struct BannerCase {
    const char* name;
    engine::PlatformProfile profile;
    double width, height, y;
};

// A failing case names itself in the test output.
void PrintTo(const BannerCase& c, std::ostream* out) {
    *out << c.name;
}

class DesktopBanner : public Startup, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(DesktopBanner, ARedPlaceholderAcrossTheTop) {
    useTestHome();
    startAs(GetParam().profile);
    native::AdsPopupManager* ads = native::AdsPopupManager::sharedManager();
    // The placeholder is added to the scene's first child, so this is the node to search.
    engine::Node* root = engine::Director::instance().getRunningScene()->getChildren().front();

    ads->showBannerAd();
    engine::Node* banner = root->getChildByTag(shell::kPlaceholderBannerTag);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getLocalZOrder(), shell::kPlaceholderBannerZ);
    EXPECT_EQ(banner->getContentSize(), engine::Size(GetParam().width, GetParam().height));
    EXPECT_EQ(banner->getPosition(), engine::Vec2(0, GetParam().y));
    EXPECT_EQ(banner->getColor(), (engine::Color3{255, 0, 0}));
    // The placeholder does not count as a banner: the stub reports false even while the rectangle
    // is visible.
    EXPECT_FALSE(ads->bannerIsShowing());

    // Hiding only makes the rectangle invisible. It stays a child of the root, so showing it again
    // adds no second one and the child count stays at 1.
    ads->hideBannerAd();
    EXPECT_FALSE(banner->isVisible());
    ads->showBannerAd();  // the same rectangle again
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(root->getChildrenCount(), 1u);

    // While the scene has a second child (the foreground cover) the stub does nothing.
    engine::Director::instance().getRunningScene()->addChild(engine::Node::create());
    // The rectangle was visible before this call and must still be, which shows that the hide was
    // ignored.
    ads->hideBannerAd();
    EXPECT_TRUE(banner->isVisible());
}

// The lower edge plus the height gives the top of the screen: 1036 + 100 = 1136 on the phone and
// 934 + 90 = 1024 on the iPad, whose 1536x2048 frame is halved to 768x1024.
INSTANTIATE_TEST_SUITE_P(
    Frames, DesktopBanner,
    ::testing::Values(BannerCase{"phone", deviceProfile(OsKind::Desktop, 640, 1136), 640, 100,
                                 1036},
                      BannerCase{"ipad", deviceProfile(OsKind::Desktop, 1536, 2048), 768, 90, 934}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, AFreshStartUnderAnotherProfileRebuildsEverythingFixedAtLoad) {
    useTestHome();
    writeResource("app.csv", kConfig);
    startAs(deviceProfile(OsKind::Ios, 1536, 2048, engine::IosTarget::Ipad));
    // Read now, because the second start builds the map again with the values of the other device.
    const double ipadX = G::map["light"][1].number("x");
    // This and the mute flag are changed from their starting values, so that the checks below can
    // tell a real reset from values that were left alone.
    G::characterId = 3;
    G::isSoundMute = true;

    resetEverything();  // what the host does before it starts the game again
    // Cleared in a step of its own, and the check below then expects the Android path alone, with
    // nothing left from the iOS start.
    engine::FileUtils::instance().clearSearchPaths();
    startAs(deviceProfile(OsKind::Android, 1080, 1920));

    EXPECT_EQ(ipadX, 440);
    EXPECT_EQ(G::map["light"][1].number("x"), 344);  // Android takes the iphone5 value
    EXPECT_EQ(G::designResolutionSize, engine::Size(640, 1136));
    // The 1080 wide frame is fitted to 640, so the height is 1920 x 640 / 1080 = 1137.78.
    EXPECT_NEAR(G::visibleSize.height, 1137.78, 0.005);
    EXPECT_TRUE(G::isAndroid);
    EXPECT_FALSE(G::isIPAD);
    EXPECT_EQ(G::characterId, 1);
    EXPECT_FALSE(G::isSoundMute);
    // The settings file is still in the folder, so an empty identifier means that the 333 of the
    // first start was dropped and not read again.
    EXPECT_EQ(G::AppStoreID, "");
    EXPECT_EQ(engine::FileUtils::instance().getSearchPaths(),
              (std::vector<std::string>{"assets/assets/iPhone"}));
    // Android takes the second of the three values, the iphone5 one, as with the light position
    // above.
    EXPECT_EQ(G::iOSValue(1, 2, 3), 2);
}

TEST_F(Startup, TheLoadingPageTextureIsHeldForTheRun) {
    // Named for the 768x1024 size to which the iPad's 1536x2048 frame is reduced. It must exist
    // before the start, or the fixture gives no texture.
    writeResource("loadings/OMU/portrait/768x1024.png", "x");
    startAs(deviceProfile(OsKind::Ios, 1536, 2048, engine::IosTarget::Ipad));
    ASSERT_NE(G::loadingPage, nullptr);
    // Counted after two steps, so that the two lasting references are measured and not one needed
    // only during the start.
    steps(2);
    // The cache's reference and the run's own.
    EXPECT_EQ(G::loadingPage->getReferenceCount(), 2);
}

}  // namespace
