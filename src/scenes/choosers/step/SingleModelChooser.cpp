#include "scenes/choosers/step/SingleModelChooser.h"

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/GameState.h"
#include "core/RetainHelpers.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "layers/ButtonLayer.h"
#include "layers/SpriteLayer.h"
#include "scenes/common/SceneChange.h"
#include "scenes/common/TaggedActions.h"

namespace single_model {

namespace {

using navigation::after;

constexpr int kChoices = 4;
constexpr int kPictureZ = 800;
constexpr int kPlateZ = 1000;
constexpr int kArrowZ = 1500;
constexpr int64_t kArrowPriority = 20;
constexpr int64_t kPlatePriority = 100;
constexpr double kPulseStepSeconds = 0.5;

}  // namespace

int nextOf(int n) {
    return n % kChoices + 1;
}

int previousOf(int n) {
    return (n + 2) % kChoices + 1;
}

// --- building ------------------------------------------------------------------------------

SingleModelLayer* SingleModelLayer::create(const SingleModelLook& look) {
    auto* layer = new SingleModelLayer(look);
    layer->build();
    return layer;
}

void SingleModelLayer::build() {
    const double scale = look_.pictureScale.pick();
    const engine::Vec2 down{0, look_.down.pick()};
    LayoutList list;
    list.push_back(pictureEntry(
        SpriteLayer::kClass, kBackgroundTag, 0, -1,
        G::iOSValue(look_.background[0], look_.background[1], look_.background[2]), {0, 0}, 1));
    for (const bool forward : {true, false}) {
        LayoutEntry arrow = pictureEntry(
            ButtonLayer::kClass, forward ? kRightArrowTag : kLeftArrowTag, kArrowZ, kArrowPriority,
            G::selection["brand"][forward ? look_.rightArrowRecord : look_.leftArrowRecord].text(
                "image"),
            (forward ? look_.rightArrow : look_.leftArrow).pick() + down, scale);
        arrow.attributes.minClickInterval = 0;
        arrow.attributes.clickHandler = [this, forward](ButtonLayer*) { clickArrow(forward); };
        list.push_back(std::move(arrow));
    }
    LayoutEntry plate = pictureEntry(SpriteLayer::kClass, kPlateTag, kPlateZ, kPlatePriority,
                                     G::selection[look_.plateGroup][1].text("image"),
                                     look_.plate.pick() + down, scale);
    // At touch-down, without a bounce, a sound or dimming: the plate is no button.
    plate.attributes.touchBeganHandler = [this](Layer*, double, double) { confirm(); };
    list.push_back(std::move(plate));
    list.push_back(pictureEntry(SpriteLayer::kClass, kPictureTag, kPictureZ, -1,
                                G::selection[look_.pictureGroup][1].text("image"),
                                look_.picture.pick(), scale));
    layout(list);

    // The arrows are built with whatever press sound is the default then; none after.
    ButtonLayer::classSettings().defaultTouchSound.reset();
    enableTouchDispatching(true);
    enableKeypadHandling(true);
}

void SingleModelLayer::addSnow() {
    // One more layer on every entry, as the scene has always done.
    auto* holder = Layer::create();
    if (engine::ParticleSystem* snow = engine::ParticleSystem::create(look_.snow)) {
        snow->setPosition(G::visibleCenter.x, look_.snowY.pick());
        holder->addChild(snow);
    }  // else the engine has said which file is missing
    addChild(holder, kSnowZ);
}

// --- steps ------------------------------------------------------------------------------------

void SingleModelLayer::show(int n) {
    n_ = n;
    // In place: each layer keeps the size of its first picture, so the plate's touch
    // rectangle never changes.
    if (auto* picture = dynamic_cast<SpriteLayer*>(getChildByTag(kPictureTag)))
        picture->setSprite(G::selection[look_.pictureGroup][n].text("image"));
    if (auto* plate = dynamic_cast<SpriteLayer*>(getChildByTag(kPlateTag)))
        plate->setSprite(G::selection[look_.plateGroup][n].text("image"));
    sound::playEffect(look_.voices[n - 1]);
}

void SingleModelLayer::next() {
    show(nextOf(n_));
}

void SingleModelLayer::previous() {
    show(previousOf(n_));
}

void SingleModelLayer::clickArrow(bool forward) {
    // A bounce that ends after the confirm steps nothing: the girl shown stays the one
    // chosen.
    if (confirmed_) return;
    runAction(after(0, [this, forward] {
        if (confirmed_) return;
        forward ? next() : previous();
    }));
}

// --- the swipe: only touches that no arrow and no plate takes reach the root -----------------

bool SingleModelLayer::onTouchBegan(double x, double) {
    moveStart_ = x;
    moveState_ = true;
    return true;
}

void SingleModelLayer::onTouchMoved(double x, double) {
    if (!moveState_ || x == moveStart_) return;
    moveState_ = false;
    // The finger going right brings the one before.
    x > moveStart_ ? previous() : next();
}

// --- entering, choosing, leaving ----------------------------------------------------------------

void SingleModelLayer::classOnEnter() {
    sound::stopMusic(true);
    sound::playMusic(look_.music, true);
    sound::stopAllEffects();
    const std::string greeting = look_.greeting;
    runAction(after(look_.greetingAt, [greeting] { sound::playEffect(greeting); }));
    G::showBannerAd = false;
    G::adsType = 1;
    enableTouchDispatching(true);
    // Absolute scales: on the iPhone 4 the plate leaves its layout scale at once.
    if (engine::Node* plate = getChildByTag(kPlateTag))
        plate->runAction(engine::RepeatForever::create(
            engine::Sequence::createWith(engine::ScaleTo::create(kPulseStepSeconds, 0.9),
                                         engine::ScaleTo::create(kPulseStepSeconds, 1.1),
                                         engine::ScaleTo::create(kPulseStepSeconds, 1.0))));
    addSnow();
}

void SingleModelLayer::classOnExit() {
    engine::TextureCache::instance().removeAllTextures();
    sound::stopMusic(true);
}

void SingleModelLayer::confirm() {
    if (confirmed_) return;
    confirmed_ = true;
    enableTouchDispatching(false);
    sound::playEffect(look_.voices[n_ - 1]);
    const GirlDefaults& defaults = look_.defaults[n_ - 1];
    G::characterId = n_;
    G::HairID = defaults.hair;
    G::EyebrowToolID = defaults.eyebrowTool;
    G::EyebrowID = defaults.eyebrow;

    auto show = [this] {
        auto* plate = dynamic_cast<SpriteLayer*>(getChildByTag(kPlateTag));
        if (plate && plate->getSprite())
            plate->getSprite()->runAction(engine::FadeOut::create(look_.plateFadeSeconds));
        if (engine::Node* picture = getChildByTag(kPictureTag))
            picture->runAction(
                engine::ScaleTo::create(look_.growSeconds, look_.confirmScale.pick()));
    };
    runAction(engine::Sequence::createWith(engine::CallFunc::create(show),
                                           engine::DelayTime::create(look_.leaveDelay),
                                           engine::CallFunc::create([this] { releaseResouce(); })));
}

void SingleModelLayer::releaseResouce() {
    // Only the makeup layer is let go; a face still worn by a carried girl stays on her,
    // and the girl's own layer passes untouched.
    if (G::MakeupLayer) {
        G::toZeroRetain(G::MakeupLayer.get());
        G::MakeupLayer.letGo();
    }
    const std::string next = look_.nextScene;
    // The girl is read when the loading scene goes on.
    engine::Director::instance().replaceScene(navigation::loadingSceneFor(
        look_.preloadList,
        [next] {
            shell::SceneArgs args;
            args.characterId = G::characterId;
            return shell::createScene(next, args);
        },
        ""));
}

engine::Scene* createScene(const SingleModelLook& look) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(SingleModelLayer::create(look));
    return scene;
}

}  // namespace single_model
