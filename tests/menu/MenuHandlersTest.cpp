// The default handlers: sound, map, forward, backward, home with its alert and the
// deferred answer, the photo and rate-us popups, reset; and a scene's own handlers.

#include "MenuFixture.h"
#include "engine/RenderTexture.h"
#include "shell/Popup.h"

using native::AlertAnswer;
using M = MenuLayer;

namespace {

// The alert's message is compared with this text as a whole, so new wording in the menu has to be
// copied here.
constexpr const char* kHomeQuestion =
    "Are you sure you want to return to the main menu? Your current progress will be lost.";
constexpr const char* kBackwardQuestion =
    "Are you sure you want to return to the Backward? Your current progress will be lost.";

// Handlers are reached by a tap where the button matters and called directly where only their
// effect does. The fixture's recorders stand behind them, so a scene change shows up as an entry
// in loadings and no scene is replaced.
class MenuHandlers : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        root = runRoot();
        steps(1);
    }
    MenuLayer* stationMenu(const MenuAttributes& extras = {}) {
        return presetOn(root, presets().createMakeupMenu, extras);
    }
    // A station menu whose target (home, next or previous scene) counts the scenes made.
    MenuLayer* stationMenuLeadingTo(SceneCreateFunc MenuAttributes::*target,
                                    MenuAttributes extras = {}) {
        // The member pointer picks which of the three targets is filled, in this function's own
        // copy of the attributes. The count rises only when somebody calls the function, which
        // lets a test tell a requested scene from one that was made.
        extras.*target = [this] {
            ++scenesMade;
            return engine::Scene::create();
        };
        return stationMenu(extras);
    }
    // A play in progress, as the stations leave it.
    static void playInProgress() {
        // The values differ from those a reset leaves, such as 3 against 1 for characterId, so a
        // field that was reset and one that was kept can be told apart.
        G::characterId = 3;
        G::partnerId = 2;
        G::sceneId = 3;
        G::Hair = 4;
        G::Head = 2;
        G::Earring = 5;
        G::Pupil = 3;
        G::MakupGirl = G::DressupGirl = G::DressupMan = true;
        G::firstToMap = false;
    }
    Layer* root = nullptr;
    int scenesMade = 0;
};

}  // namespace

TEST_F(MenuHandlers, SoundTogglesTheMuteAndThePictureAndLeavesTheMenuOpen) {
    // Muted before the menu is built, since the first check is about the picture the button gets
    // while building.
    G::soundMute(true);
    MenuLayer* menu = stationMenu();
    ButtonLayer* sound = menu->getButton(M::typeSound);
    EXPECT_EQ(sound->getState(), "selected") << "built muted: the sound-off picture";

    menu->expandMenu(false);
    // Touch is switched on by hand, so the tap does not depend on a fold-out having arrived.
    sound->setTouchEnabled(true);
    tapButton(menu, M::typeSound);
    EXPECT_FALSE(G::isSoundMute);
    EXPECT_EQ(sound->getState(), "normal");
    EXPECT_TRUE(menu->isExpanded);

    // Outlasts both the sound button's 0.5 s interval and the half-second block after a handled
    // tap; a sooner tap would be dropped.
    wait(0.6);
    tapButton(menu, M::typeSound);
    EXPECT_TRUE(G::isSoundMute);
    EXPECT_EQ(sound->getState(), "selected");
}

TEST_F(MenuHandlers, MapGoesAtOnceThroughTheLoadingSceneWithTheMapListsAndNoAd) {
    MenuLayer* menu = stationMenu();
    tapButton(menu, M::typeMap);
    EXPECT_TRUE(openAlerts().empty()) << "no confirmation";
    ASSERT_EQ(loadings.size(), 1u);
    const LoadingRequest& r = loadings[0];
    const shell::PreloadList& map = shell::ModuleRegistry::instance().table<shell::PreloadTable>(
        shell::kPreloadListsModule)["map"];
    EXPECT_EQ(r.images, map.images.list());
    EXPECT_EQ(r.sounds, map.sounds.list());
    EXPECT_EQ(r.musics, map.musics.list());
    EXPECT_EQ(r.adType, "");
    ASSERT_TRUE(r.next);
    engine::RefPtr<engine::Scene> next(r.next());
    ASSERT_TRUE(next);
    // The module name shows that the scene came from the registry under the name scene_map.
    EXPECT_EQ(next->getModuleName(), "scene_map");
}

TEST_F(MenuHandlers, AMissingMapModuleIsLoggedAndTheGameGoesOn) {
    // Selecting a variant that nobody registered does not fail here. The tap still asks for a
    // loading scene, and the error comes only when the next scene is made.
    shell::ModuleRegistry::instance().select("scene_map", "no such map");
    MenuLayer* menu = stationMenu();
    tapButton(menu, M::typeMap);
    ASSERT_EQ(loadings.size(), 1u);
    // The loading scene makes the next scene from an engine call, under the error handler.
    root->scheduleOnce([next = loadings[0].next] { next(); }, 0);
    steps(2);
    bool logged = false;
    // The whole log is searched, since other lines may follow the error.
    for (const std::string& line : log) logged |= line.find("scene_map") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(root->isRunning());
}

TEST_F(MenuHandlers, ASceneThatGivesTheMenuItsOwnHandlerHasItCalledWithTheMenu) {
    MenuLayer* menu = stationMenu();
    MenuLayer* given = nullptr;
    menu->onMap = [&given](MenuLayer* m) { given = m; };
    tapButton(menu, M::typeMap);
    EXPECT_EQ(given, menu);
    // The scene's handler takes the place of the default one, so no loading scene is started
    // beside it.
    EXPECT_TRUE(loadings.empty());
}

TEST_F(MenuHandlers, TargetlessHandlersDoNothing) {
    MenuLayer* menu = presets().createCharactersMenu({});
    root->addChild(menu);
    // The handlers are called directly, so it does not matter which buttons this preset has.
    // Without targets each of them has to return before it asks a question or starts a scene
    // change.
    for (auto* handler : {&menu->onForward, &menu->onBackward, &menu->onHome, &menu->onReset})
        (*handler)(menu);
    // Long enough for the 0.2 s delay that follows a Yes, so a deferred scene change would show as
    // well.
    steps(30);
    EXPECT_TRUE(openAlerts().empty());
    EXPECT_TRUE(loadings.empty());
}

TEST_F(MenuHandlers, ForwardGoesThroughTheLoadingSceneWithoutListsOrAd) {
    MenuLayer* menu = stationMenuLeadingTo(&MenuAttributes::nextSceneCreateFunc);
    menu->onForward(menu);
    // The request is there right after the call, with no alert to answer: forward asks nothing,
    // unlike home and backward.
    ASSERT_EQ(loadings.size(), 1u);
    EXPECT_FALSE(loadings[0].imagesIsList);
    EXPECT_EQ(loadings[0].adType, "");
    EXPECT_EQ(scenesMade, 0) << "made only by the loading scene";
    engine::RefPtr<engine::Scene> next(loadings[0].next());
    // Calling the recorded function makes the scene, which shows that the menu passed on its own
    // target.
    EXPECT_EQ(scenesMade, 1);
}

TEST_F(MenuHandlers, HomeAsksAndCancelLeavesEverything) {
    MenuLayer* menu = stationMenuLeadingTo(&MenuAttributes::homeSceneCreateFunc);
    playInProgress();
    menu->expandMenu(false);
    menu->getButton(M::typeHome)->setTouchEnabled(true);
    tapButton(menu, M::typeHome);

    ASSERT_EQ(openAlerts().size(), 1u);
    const native::Alert& alert = openAlerts()[0];
    EXPECT_EQ(alert.title, "");
    EXPECT_EQ(alert.message, kHomeQuestion);
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"Cancel", "Yes"}));
    EXPECT_FALSE(menu->isExpanded) << "home folds the menu";

    ASSERT_TRUE(answerAlert(AlertAnswer::Cancel));
    // Five times the delay after a Yes, so a Cancel that was wrongly taken as consent would have
    // had its effect by now.
    wait(1);
    EXPECT_TRUE(loadings.empty());
    EXPECT_EQ(G::characterId, 3);
    EXPECT_EQ(G::Hair, 4);
    EXPECT_TRUE(G::MakupGirl);
}

TEST_F(MenuHandlers, HomeYesResetsTheListedStateAFifthOfASecondLaterAndGoesHomeWithCBCP) {
    MenuLayer* menu = stationMenuLeadingTo(&MenuAttributes::homeSceneCreateFunc);
    playInProgress();
    // Muting gives the sound setting a value worth checking: it has to survive the reset of the
    // play.
    G::soundMute(true);
    menu->onHome(menu);
    ASSERT_TRUE(answerAlert(AlertAnswer::Yes));
    const double answered = now();

    // The first look is at 0.15 s, before the 0.2 s delay ends, and the second at 0.25 s, after
    // it. Until then neither the scene nor the play may change.
    wait(0.15);
    EXPECT_TRUE(loadings.empty()) << "not inside the native callback, nor at once";
    EXPECT_EQ(G::characterId, 3);
    wait(0.1);
    ASSERT_EQ(loadings.size(), 1u);
    // A delayed call runs on a frame, so it may come up to one frame late; the tolerance is one
    // sixtieth of a second.
    EXPECT_NEAR(loadings[0].at - answered, 0.2, 1.0 / 60 + 1e-9);
    EXPECT_EQ(loadings[0].adType, "CBCP");
    EXPECT_FALSE(loadings[0].imagesIsList);

    // Reset: exactly these.
    EXPECT_EQ(G::characterId, 1);
    EXPECT_FALSE(G::Hair);
    EXPECT_FALSE(G::Head);
    EXPECT_FALSE(G::Earring);
    EXPECT_FALSE(G::MakupGirl);
    EXPECT_FALSE(G::DressupGirl);
    EXPECT_FALSE(G::DressupMan);
    // Kept.
    EXPECT_EQ(G::partnerId, 2);
    EXPECT_EQ(G::sceneId, 3);
    EXPECT_EQ(G::Pupil, 3);
    EXPECT_FALSE(G::firstToMap);
    EXPECT_TRUE(G::isSoundMute);

    engine::RefPtr<engine::Scene> home(loadings[0].next());
    EXPECT_EQ(scenesMade, 1);
}

TEST_F(MenuHandlers, BackwardAsksItsOwnQuestionAndGoesBackWithoutAnAd) {
    MenuLayer* menu = stationMenuLeadingTo(&MenuAttributes::previousSceneCreateFunc);
    playInProgress();
    menu->onBackward(menu);
    ASSERT_EQ(openAlerts().size(), 1u);
    EXPECT_EQ(openAlerts()[0].message, kBackwardQuestion);
    ASSERT_TRUE(answerAlert(AlertAnswer::Yes));
    // Past the same 0.2 s delay as on the way home.
    wait(0.25);
    ASSERT_EQ(loadings.size(), 1u);
    EXPECT_EQ(loadings[0].adType, "");
    EXPECT_EQ(G::characterId, 1) << "the play is dropped on this road too";
    engine::RefPtr<engine::Scene> back(loadings[0].next());
    EXPECT_EQ(scenesMade, 1);
}

TEST_F(MenuHandlers, AnAnswerAfterTheMenuHasLeftTheSceneDoesNothing) {
    MenuLayer* menu = stationMenuLeadingTo(&MenuAttributes::homeSceneCreateFunc);
    playInProgress();
    menu->onHome(menu);
    ASSERT_TRUE(answerAlert(AlertAnswer::Yes));
    // Taken out within the 0.2 s between answer and action. The deferred step must not outlive the
    // menu's stay in the scene, or it would reset the play and change scenes for a menu that has
    // gone. The parent may hold the last reference, so the menu is not used after this.
    menu->removeFromParent();
    wait(1);
    EXPECT_TRUE(loadings.empty());
    EXPECT_EQ(G::characterId, 3);
}

TEST_F(MenuHandlers, HomeFromAPushedSceneFirstPopsBackToTheBottomOne) {
    engine::Director& director = engine::Director::instance();
    engine::Scene* pushed = engine::Scene::create();
    Layer* pushedRoot = Layer::create();
    pushed->addChild(pushedRoot);
    director.pushScene(pushed);
    // The pushed scene has to be running before the menu is used, and the depth of 2 gives the
    // later 1 its meaning.
    steps(1);
    ASSERT_EQ(director.getSceneStackDepth(), 2u);

    MenuAttributes extras;
    extras.homeSceneCreateFunc = [] { return engine::Scene::create(); };
    extras.sceneStackDepth = 5;  // deeper than the stack: the bottom scene stays
    MenuLayer* menu = presets().createShowMenu(extras);
    pushedRoot->addChild(menu);
    menu->onHome(menu);
    ASSERT_TRUE(answerAlert(AlertAnswer::Yes));
    wait(0.25);
    EXPECT_EQ(director.getSceneStackDepth(), 1u);
    // The asked depth of 5 must not take the bottom scene off as well; the director is still
    // running with that one scene left.
    EXPECT_FALSE(director.hasEnded());
    ASSERT_EQ(loadings.size(), 1u);
    EXPECT_EQ(loadings[0].adType, "CBCP");
}

TEST_F(MenuHandlers, PhotoRendersTheScreenshotLayerAtCanvasSizeIntoTheSavePhotoPopup) {
    Layer* background = Layer::create();
    root->addChild(background);
    MenuAttributes extras;
    extras.screenshotLayer = background;
    MenuLayer* menu = stationMenu(extras);
    menu->onScreenshot(menu);
    ASSERT_EQ(screenshotSizes.size(), 1u);
    // The size asked for is the canvas and not that of the layer. The recorder hands back a 4 x 4
    // texture whatever it is asked, so the size is checked on the request.
    EXPECT_EQ(screenshotSizes[0], G::canvasSize);
    EXPECT_EQ(popupsMade, std::vector<std::string>{"save image"});
    // Over the menu's parent, above everything.
    bool shown = false;
    for (engine::Node* child : root->getChildren()) shown |= child->getLocalZOrder() == G::kPopupZ;
    EXPECT_TRUE(shown);
    // This has to be the last line logged, so a later log call in the handler would break the
    // check.
    EXPECT_EQ(log.back(), "+++++++++self.screenshotLayer++++++++++++");
}

TEST_F(MenuHandlers, ThePhotoIsTheLayerDrawnIntoAnOpaqueTextureOfTheCanvas) {
    // This reloads the globals and the menu settings, so it comes before the new root and menu,
    // which then belong to a canvas of 768 x 1024. The root made in SetUp was for another device.
    startAs(kIpad);
    // Only the renderer becomes real. The popup stays a recorder, and that is how the finished
    // texture reaches photoTexture.
    useReal(&MenuServices::renderScreenshot);

    root = runRoot();
    engine::ColorLayer* background = engine::ColorLayer::create({200, 40, 90, 255}, 768, 1024);
    root->addChild(background);
    MenuAttributes extras;
    extras.screenshotLayer = background;
    MenuLayer* menu = stationMenu(extras);
    menu->onScreenshot(menu);

    engine::RenderTexture* texture = photoTexture.get();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelFormat(), engine::PixelFormat::RGB888);
    EXPECT_EQ(texture->getPixelsWide(), 768);
    EXPECT_EQ(texture->getPixelsHigh(), 1024);
    // The centre, half of 768 and half of 1024. The background's own colour there proves that the
    // layer was drawn and the texture is not just cleared.
    const engine::Color4 middle = texture->image().colorAt(384, 512);
    EXPECT_EQ(middle.r, 200);
    EXPECT_EQ(middle.g, 40);
    EXPECT_EQ(middle.b, 90);
}

TEST_F(MenuHandlers, PhotoWithoutAScreenshotLayerOnlyLogs) {
    MenuLayer* menu = stationMenu();
    menu->onScreenshot(menu);
    // Without a layer the handler stops before rendering, and no popup opens with an empty
    // picture.
    EXPECT_TRUE(screenshotSizes.empty());
    EXPECT_TRUE(popupsMade.empty());
    EXPECT_EQ(log.back(), "+++++++++self.screenshotLayer is nil++++++++++++");
}

TEST_F(MenuHandlers, RateUsOpensItsPopupAndFoldsTheMenu) {
    MenuLayer* menu = stationMenu();
    menu->expandMenu(false);
    menu->getButton(M::typeRateUs)->setTouchEnabled(true);
    tapButton(menu, M::typeRateUs);
    EXPECT_EQ(popupsMade, std::vector<std::string>{"rate us"});
    // The tap both opens the popup and folds the menu, so the menu is not left open behind it.
    EXPECT_FALSE(menu->isExpanded);
}

TEST_F(MenuHandlers, TheRealPopupsAndMoreGamesButtonJoinTheMenusParent) {
    // The feed's own builders in place of the recorders.
    useReal(&MenuServices::createMoreGamesButton);
    // Both builders have to be real before the menu is built, as the more-games button is made
    // along with it. The other services stay recorders.
    useReal(&MenuServices::createRateUs);

    MenuLayer* menu = stationMenu();
    ButtonLayer* more = menu->getButton(M::typeMorePage);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->className(), "MoreGamesButton");
    EXPECT_DOUBLE_EQ(more->minClickInterval, 1);

    // Before the feed is ready its tap opens the message box, and the menu stays as it is.
    tapButton(menu, M::typeMorePage);
    ASSERT_EQ(openAlerts().size(), 1u);
    EXPECT_EQ(openAlerts()[0].title, "More Games");
    EXPECT_FALSE(menu->isHasBeenTouched);
    // Closes the message box before the rate-us popup is opened.
    answerAlert(AlertAnswer::Ok);

    menu->onRateUs(menu);
    std::vector<Layer*> responders = root->getTouchResponders();
    ASSERT_FALSE(responders.empty());
    // The popup stands first among the responders although the menu was listed before it, so it
    // gets touches ahead of the menu.
    EXPECT_EQ(responders.front()->getLocalZOrder(), G::kPopupZ);
    EXPECT_EQ(responders.front()->getTouchPriority(), G::kPopupTouchPriority);
}
