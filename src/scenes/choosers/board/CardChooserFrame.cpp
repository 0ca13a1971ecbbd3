/*
 * Builds a chooser's root layer from a look table and turns a pick into the global girl number and
 * a scene change. Building runs in a fixed order: background, hidden menu, laid-out buttons,
 * more-games button, then wheel girls and sparkles. Card and wheel clicks take separate routes
 * with their own delays; unless the look opens the station overlay, they meet in one scene change
 * that happens once. Click handlers and delayed picks hold the frame weakly, so one that outlives
 * it does nothing.
 */
#include "scenes/choosers/board/CardChooserFrame.h"

#include <cstdio>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "kit/ConfigMenu.h"
#include "layers/ButtonLayer.h"
#include "layers/MenuLayer.h"
#include "native/AdsPopupManager.h"
#include "scenes/choosers/board/FerrisWheel.h"
#include "scenes/choosers/board/StationOverlay.h"
#include "scenes/common/SceneChange.h"
#include "shell/MoreGamesData.h"
#include "shell/MoreGamesUI.h"

namespace cards {

double pick(const Triple& values) {
    return G::iOSValue(values[0], values[1], values[2]);
}

// Replaces only the first "%d", so a pattern without one comes back unchanged: "sfx/home/c%d.mp3"
// with girl 3 gives "sfx/home/c3.mp3".
std::string voiceOf(const std::string& format, int girl) {
    std::string voice = format;
    const size_t at = voice.find("%d");
    if (at != std::string::npos) voice.replace(at, 2, std::to_string(girl));
    return voice;
}

CardChooserFrame* CardChooserFrame::create(const CardChooserLook& look) {
    auto* frame = new CardChooserFrame(look);
    frame->build();
    return frame;
}

engine::Scene* CardChooserFrame::createScene(const CardChooserLook& look) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create(look));
    return scene;
}

MenuLayer* CardChooserFrame::menu() const {
    return menu_.get();
}

void CardChooserFrame::build() {
    setSprite(
        G::iOSValue<std::string>(look_.background[0], look_.background[1], look_.background[2]));
    // Only the buttons built from here to the more-games button take the press sound;
    // an overlay or a wheel girl made later has none.
    ButtonLayer::classSettings().defaultTouchSound = look_.pressSound;
    addMenu();
    // The wheel comes from this layout, so it has to run before addWheelGirls, which finds the
    // wheel by its tag.
    layout(buttonsAndPicks());
    addMoreGames();
    // The setting belongs to the button class, not to this frame; left set, it would reach buttons
    // made later, in other scenes too.
    ButtonLayer::classSettings().defaultTouchSound.reset();
    enableTouchDispatching(true);
    enableKeypadHandling(true);
    if (look_.wheel) addWheelGirls();
    addSparkles();
    setAnchorPoint({0, 0});
    setPosition(0, 0);
}

void CardChooserFrame::addMenu() {
    const ConfigMenuTable& presets = config_menu::table();
    MenuLayer* menu =
        presets.createCharactersMenu ? presets.createCharactersMenu(MenuAttributes{}) : nullptr;
    // `menu_` then stays empty, menu() returns null and a tap on home does nothing.
    if (!menu) {
        cclog("%s: no characters menu; the home button asks nothing", look_.module.c_str());
        return;
    }
    menu->homeSceneCreateFunc = [] { return shell::createScene(module_names::kSceneHome); };
    // Beneath the background and out of the dispatch: only its home question is used.
    addChild(menu, look_.menuZ);
    menu_ = menu;
}

LayoutList CardChooserFrame::buttonsAndPicks() {
    const engine::WeakRef<CardChooserFrame> self(this);
    LayoutList list;
    const data::ImageRecord home = data::recordOf(G::map["home"]);
    LayoutEntry homeButton = layoutEntry(ButtonLayer::kClass, home.x, home.y, look_.buttonZ,
                                         look_.homeTag, look_.homePriority);
    homeButton.image = home.image;
    homeButton.attributes.enableOnTouchAnimation = true;
    homeButton.attributes.minClickInterval = look_.homeClickInterval;
    homeButton.attributes.tapHandler = [self](Layer*) {
        // The menu is fetched at tap time through two weak links, the frame and its menu, so
        // either may be gone by then.
        MenuLayer* menu = self ? self->menu() : nullptr;
        if (menu) menu->onHome(menu);
    };
    list.push_back(homeButton);

    if (look_.cards) {
        for (const CardPlace& card : look_.cards()) {
            LayoutEntry entry = layoutEntry(ButtonLayer::kClass, card.x, card.y, look_.cardZ,
                                            card.tag, look_.cardPriority);
            entry.image = card.image;
            entry.scale = look_.cardScale;
            entry.attributes.minClickInterval = look_.cardClickInterval;
            entry.attributes.enableOnTouchAnimation = true;
            // Copied because `card` refers into a temporary list, which is gone by the time the
            // handler runs.
            const int girl = card.girl;
            entry.attributes.clickHandler = [self, girl](ButtonLayer*) {
                if (self) self->onCardClicked(girl);
            };
            list.push_back(std::move(entry));
        }
    }
    // Not an else: a look with both cards and a wheel gets both. A wheel without a table adds no
    // entries here, and addWheelGirls then stops at the missing wheel.
    if (look_.wheel) {
        if (!look_.wheel->table) {
            cclog("%s: the wheel has no table", look_.module.c_str());
        } else {
            for (LayoutEntry& entry : wheelEntries(*look_.wheel, look_.wheel->table()))
                list.push_back(std::move(entry));
        }
    }
    return list;
}

void CardChooserFrame::addMoreGames() {
    // Given false: the popup it opens leaves the banner as it was.
    ButtonLayer* more = MoreGamesUI::createButton(G::moreGamesData, false);
    if (!more) return;
    const data::ImageRecord record = data::recordOf(G::map["more"]);
    more->setAnchorPoint({0, 0});
    more->setPosition(record.x, record.y);
    addChild(more, look_.buttonZ, look_.moreTag);
    // This button does not go through layout(), so its position, touch registration and priority
    // are set by hand.
    addToTouchResponders(more);
    more->setTouchPriority(look_.morePriority);
}

void CardChooserFrame::addWheelGirls() {
    auto* wheel = dynamic_cast<SpriteLayer*>(getChildByTag(look_.wheel->wheelTag));
    if (!wheel) {
        cclog("%s: no wheel to put the girls on", look_.module.c_str());
        return;
    }
    const engine::WeakRef<CardChooserFrame> self(this);
    cards::addWheelGirls(wheel, *look_.wheel, [self](int girl) {
        if (self) self->onWheelGirlClicked(girl);
    });
    // Has to follow the girls: it looks them up by tag to start the counter-turn of their
    // pictures.
    startWheelTurning(wheel, *look_.wheel);
}

void CardChooserFrame::addSparkles() {
    Layer* holder = Layer::create();
    const engine::Vec2 at(G::visibleCenter.x, pick(look_.sparkleY));
    for (const Sparkle& sparkle : look_.sparkles) {
        engine::ParticleSystem* system = engine::ParticleSystem::create(sparkle.file);
        if (!system) {
            cclog("%s: no sparkles from %s", look_.module.c_str(), sparkle.file.c_str());
            continue;
        }
        system->setPosition(at);
        if (sparkle.scale) system->setScale(*sparkle.scale);
        holder->addChild(system);
    }
    addChild(holder, look_.sparkleZ);
}

// --- picks --------------------------------------------------------------------------------

void CardChooserFrame::onCardClicked(int girl) {
    // The girl is set before the overlay is made, and this path starts no scene change itself.
    if (look_.pick == CardPick::OpenStationOverlay) {
        G::characterId = girl;
        StationOverlay(this, girl, visibleSizePlaces(), look_.overlayGrowSeconds);
        return;
    }
    const engine::WeakRef<CardChooserFrame> self(this);
    const std::string voice = voiceOf(look_.voiceFormat, girl);
    scheduleOnce(
        [self, girl, voice] {
            // Taps on two cards within the delay each schedule a choice. The first to fire sets
            // `leaving_`, so the second returns here before it can change the girl, whom the
            // loading scene reads later.
            if (!self || self->leaving_) return;
            // For good: nothing on the scene answers until it is replaced.
            self->enableTouchDispatching(false);
            G::characterId = girl;
            sound::playEffect(voice);
            self->toVersionScene();
        },
        look_.choiceDelay);
}

// Call it only when the look has a wheel. With the default delays a tap at 0 s chooses at 0.1 s
// and asks for the scene change at 1.1 s; a second tap at 0.5 s chooses at 0.6 s, so the change at
// 1.1 s goes on with the second girl.
void CardChooserFrame::onWheelGirlClicked(int girl) {
    // Nothing is locked: every tap chooses again, and the first tap's change leads on
    // with the girl chosen last.
    const engine::WeakRef<CardChooserFrame> self(this);
    const WheelLook& wheel = *look_.wheel;
    const std::string voice = voiceOf(wheel.voiceFormat, girl);
    const double changeDelay = wheel.sceneChangeDelay;
    scheduleOnce(
        [self, girl, voice, changeDelay] {
            if (!self) return;
            G::characterId = girl;
            // Cuts off the voice of a girl tapped just before.
            sound::stopAllEffects();
            sound::playEffect(voice);
            self->scheduleOnce(
                [self] {
                    if (self) self->toVersionScene();
                },
                changeDelay);
        },
        wheel.choiceDelay);
}

void CardChooserFrame::toVersionScene() {
    // Requests from picks still pending end here, so the scene is replaced once.
    if (leaving_) return;
    leaving_ = true;
    // Decided once and captured, so that the preload list and the scene made after loading agree
    // even if G::version changes meanwhile.
    const bool toSpa = G::version == 1;
    engine::Director::instance().replaceScene(navigation::loadingSceneFor(
        toSpa ? "spa" : "map",
        [toSpa] {
            // The girl is read when the loading scene makes the next scene.
            shell::SceneArgs args;
            args.characterId = G::characterId;
            args.fromHome = !toSpa;
            return shell::createScene(toSpa ? module_names::kSceneSpa : module_names::kSceneMap,
                                      args);
        },
        ""));
}

// --- entering and leaving -----------------------------------------------------------------

void CardChooserFrame::classOnEnter() {
    SpriteLayer::classOnEnter();
    sound::stopMusic(true);
    sound::playMusic(look_.music, true);
    if (look_.greeting) {
        // Copied into the closure, so the delayed sound needs nothing from the frame.
        const std::string greeting = *look_.greeting;
        scheduleOnce([greeting] { sound::playEffect(greeting); }, look_.greetingDelay);
    }
    native::AdsPopupManager::sharedManager()->hideBannerAd();
    if (look_.clearsShowBannerAd) G::showBannerAd = false;
    enableTouchDispatching(true);
}

void CardChooserFrame::classOnExit() {
    engine::TextureCache::instance().removeUnusedTextures();
    SpriteLayer::classOnExit();
}

}  // namespace cards
