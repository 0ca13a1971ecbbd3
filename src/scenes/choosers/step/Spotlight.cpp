/*
 * Runs a chooser of four animated models on a stage, with its pictures, places and timings read
 * from a `SpotlightLook`. Building lays out the stage, arrows and plate and adds the models;
 * entering then starts the particles, beams, music and pulses and schedules the timed opening.
 * Arrows and swipes both end in a forward or backward step, which moves a shared index and its
 * mirror, swaps model and plate and plays the voice. A touch on the plate sets a flag that shuts
 * out further steps, stores the choice in a global and leaves through the loading scene. The index
 * runs from 0 to 3, while models and database records are numbered from 1 to 4.
 */
#include "scenes/choosers/step/Spotlight.h"

#include <set>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/SceneModule.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Armature.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "layers/ButtonLayer.h"
#include "layers/SpriteLayer.h"
#include "scenes/common/SceneChange.h"
#include "scenes/common/TaggedActions.h"

namespace spotlight {

namespace {

using navigation::after;
using navigation::stopTagged;

constexpr int kChoices = 4;
constexpr int kPlateZ = 1000;
constexpr int kArrowZ = 1500;
constexpr int64_t kArrowPriority = 20;
constexpr int64_t kPlatePriority = 100;
// These two tags let a running fade or growth be found and stopped before the same model is faded
// in again or reset.
constexpr int kFadeTag = 4301;
constexpr int kGrowTag = 4302;
constexpr double kFadeSeconds = 0.5;
constexpr double kPulseStepSeconds = 0.5;
constexpr double kPlateFadeSeconds = 0.5;
constexpr double kConfirmScaleSeconds = 1.0;
constexpr double kLeaveWait = 0.5;
constexpr double kParticleRise = 70;
// Integer division, so the opacity is 127.
constexpr int kDimmedOpacity = 255 / 2;
constexpr double kDimmedScaleX = 0.85;

// The effect animation "lizi": two sheets, then its exported file.
const char* const kEffectSheets[] = {"images/animation/lizi/beatlestars_z.plist",
                                     "images/animation/lizi/Attraction_s.plist"};
const char* const kEffectFile = "images/animation/lizi/lizi.ExportJson";
const char* const kEffectName = "lizi";
const ByDevice kEffectX{330, 330, 390};
const ByDevice kEffectY{600, 540, 500};

// The beams' swings, lightAction5 to lightAction8: seconds a move, the two angles.
struct Swing {
    double seconds, first, second;
};
// Indexed by a beam's swing number less 5: swing 5 takes the first row, 3 seconds to 30 degrees
// and 3 seconds to -30. Each pair holds the same swing started to opposite sides.
constexpr Swing kSwings[] = {{3, 30, -30}, {3, -30, 30}, {5, 40, -40}, {5, -40, 40}};

// Returns a reference, so that confirm can assign straight into the global; every value other than
// Partner selects the character number.
int& chosenGlobal(Chosen chosen) {
    return chosen == Chosen::Partner ? G::partnerId : G::characterId;
}

}  // namespace

// Maps 0, 1, 2, 3 to 0, 3, 2, 1 and is its own inverse. The modulo matters for index 0 alone,
// where 4 - 0 would otherwise give 4, one past the last index.
int mirrorOf(int index) {
    return (kChoices - index) % kChoices;
}

// --- building ------------------------------------------------------------------------------

SpotlightLayer* SpotlightLayer::create(const SpotlightLook& look) {
    auto* layer = new SpotlightLayer(look);
    layer->build();
    return layer;
}

void SpotlightLayer::build() {
    layout(pieces());
    // The arrows are built with whatever press sound is the default then; none after.
    ButtonLayer::classSettings().defaultTouchSound.reset();
    enableTouchDispatching(true);
    enableKeypadHandling(true);
    addModels();
}

LayoutList SpotlightLayer::pieces() {
    // This scale goes to the arrows and the plate. The models take `modelScale` in addModels
    // instead.
    const double scale = look_.scaleModel.pick();
    LayoutList list;
    list.push_back(pictureEntry(
        SpriteLayer::kClass, kBackgroundTag, 0, -1,
        G::iOSValue(look_.background[0], look_.background[1], look_.background[2]), {0, 0}));
    for (const Beam& beam : look_.beams)
        list.push_back(pictureEntry(SpriteLayer::kClass, beam.tag, 0, -1, beam.picture,
                                    beam.corner.pick(), beam.scale));
    // A stage picture stands at its database record's place plus a per-device offset. The record's
    // own image is used when the look's first picture name is empty; otherwise the look's pair
    // decides.
    for (const StagePicture& p : look_.pictures) {
        const data::Table& record = database::images[p.table]["others"][p.index];
        const std::string image =
            p.picture[0].empty() ? record.text("image") : G::iOSValue2(p.picture[0], p.picture[1]);
        LayoutEntry entry =
            pictureEntry(SpriteLayer::kClass, p.tag, p.z, -1, image,
                         {record.number("x") + p.dx.pick(), record.number("y") + p.dy.pick()});
        // Stays hidden until openingAt reaches its `shownAt`; runOpening schedules that moment for
        // each picture, even when it is 0.
        entry.visible = false;
        list.push_back(std::move(entry));
    }
    for (const bool forwardArrow : {true, false}) {
        const PlaceByDevice& place = forwardArrow ? look_.rightArrow : look_.leftArrow;
        LayoutEntry arrow = pictureEntry(
            ButtonLayer::kClass, forwardArrow ? kRightArrowTag : kLeftArrowTag, kArrowZ,
            kArrowPriority, G::selection["forward"][forwardArrow ? 2 : 1].text("image"),
            place.pick(), scale);
        arrow.attributes.minClickInterval = look_.clickInterval;
        arrow.attributes.clickHandler = [this, forwardArrow](ButtonLayer*) {
            clickArrow(forwardArrow);
        };
        list.push_back(std::move(arrow));
    }
    LayoutEntry plate =
        pictureEntry(SpriteLayer::kClass, kPlateTag, kPlateZ, kPlatePriority,
                     G::selection[look_.plateGroup][1].text("image"), look_.plate.pick(), scale);
    // Without a time for the plate it is visible from the start; with one, openingAt shows it.
    plate.visible = !look_.plateShownAt.has_value();
    // Confirms on touch-down, without waiting for the release.
    plate.attributes.touchBeganHandler = [this](Layer*, double, double) { confirm(); };
    list.push_back(std::move(plate));
    return list;
}

namespace {

engine::Armature* addAnimation(Layer* root, const std::string& name, int tag) {
    engine::Armature* animation = engine::Armature::create(name);
    if (!animation) return nullptr;  // the engine has said which file is missing
    root->addChild(animation, kModelZ, tag);
    // It plays from now on, hidden or not; showing it never restarts it.
    animation->getAnimation()->playWithIndex(0);
    return animation;
}

}  // namespace

// Adds the four models under their tags, then the optional effect. A model whose armature can't be
// created is skipped and the others still stand, which is why the later lookups by tag all test
// for null.
void SpotlightLayer::addModels() {
    const double scale = look_.modelScale.pick();
    for (int n = 1; n <= kChoices; ++n) {
        const ModelFiles& files = look_.models[n - 1];
        // Kept because growing moves the model away from here; setModelActionResert puts it back
        // to this place.
        builtAt_[n - 1] = {look_.modelX.pick(), look_.modelY[n - 1].pick()};
        engine::ArmatureDataManager::instance().addArmatureFileInfo(files.picture, files.sheet,
                                                                    files.exportJson);
        engine::Armature* model = addAnimation(this, files.name, modelTag(n));
        if (!model) continue;
        model->setPosition(builtAt_[n - 1]);
        model->setScale(scale);
        model->setVisible(look_.visibleWhenBuilt[n - 1]);
    }
    if (!look_.effect) return;
    // Both sheets' frames are in the cache before the exported file names them.
    for (const char* sheet : kEffectSheets)
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    engine::ArmatureDataManager::instance().addArmatureFileInfo(kEffectFile);
    // Added after the models at their z, so it draws above them.
    if (engine::Armature* effect = addAnimation(this, kEffectName, kEffectTag)) {
        effect->setPosition(kEffectX.pick(), kEffectY.pick());
        effect->setScale(scale);
        // Hidden until `effectShownAt`, though its animation is already playing.
        effect->setVisible(false);
    }
}

void SpotlightLayer::createParticle() {
    if (look_.particles.empty()) return;
    auto* holder = Layer::create();
    for (const Particle& particle : look_.particles) {
        engine::ParticleSystem* system = engine::ParticleSystem::create(particle.file);
        if (!system) continue;  // the engine has said which file is missing
        system->setPosition(G::visibleCenter.x, particle.y.pick() + kParticleRise);
        holder->addChild(system);
    }
    addChild(holder, kParticleZ);
}

void SpotlightLayer::startBeams() {
    for (const Beam& beam : look_.beams) {
        engine::Node* sprite = getChildByTag(beam.tag);
        // Swing numbers outside 5 to 8 leave the beam still, and the test also keeps the index
        // into the four rows valid.
        if (!sprite || beam.swing < 5 || beam.swing > 8) continue;
        const Swing& swing = kSwings[beam.swing - 5];
        // The beam turns about the middle of its bottom edge, which comes to lie where
        // the layout put its centre.
        sprite->setAnchorPoint({0.5, 0});
        // The angles are absolute, so repeating the pair doesn't make the beam drift.
        sprite->runAction(engine::RepeatForever::create(
            engine::Sequence::createWith(engine::RotateTo::create(swing.seconds, swing.first),
                                         engine::RotateTo::create(swing.seconds, swing.second))));
    }
}

void SpotlightLayer::startPulses() {
    // Absolute scales: on the iPad the pulse replaces the layout scale.
    for (int tag : {kPlateTag, kRightArrowTag, kLeftArrowTag}) {
        engine::Node* node = getChildByTag(tag);
        if (!node) continue;
        // Four half-second steps make a cycle of two seconds. It ends on 1.0, so each repeat
        // starts again from the same scale.
        node->runAction(engine::RepeatForever::create(
            engine::Sequence::createWith(engine::ScaleTo::create(kPulseStepSeconds, 0.9),
                                         engine::ScaleTo::create(kPulseStepSeconds, 1.0),
                                         engine::ScaleTo::create(kPulseStepSeconds, 1.1),
                                         engine::ScaleTo::create(kPulseStepSeconds, 1.0))));
    }
}

// --- the models -------------------------------------------------------------------------------

void SpotlightLayer::setModelVisible(int n) {
    // Hiding all four first means the caller needn't know which one was showing, and at most one
    // is visible afterwards. If model n is missing, none is.
    for (int k = 1; k <= kChoices; ++k)
        if (engine::Node* model = getChildByTag(modelTag(k))) model->setVisible(false);
    engine::Node* model = getChildByTag(modelTag(n));
    if (model) {
        if (look_.reveal == Reveal::Instant) {
            model->setVisible(true);
        } else {
            // The fade-in goes from the current opacity, so it starts from transparent.
            stopTagged(model, kFadeTag);
            model->setOpacity(0);
            engine::Action* fade = engine::FadeIn::create(kFadeSeconds);
            // Tagged so that the next showing of this model can stop a fade still running; two at
            // once would both write the opacity.
            fade->setTag(kFadeTag);
            model->runAction(fade);
            model->setVisible(true);
        }
    }
    if (look_.reveal == Reveal::FadeWithEffect) {
        // Restarted whether or not the effect is shown yet.
        if (auto* effect = dynamic_cast<engine::Armature*>(getChildByTag(kEffectTag)))
            effect->getAnimation()->playWithIndex(0);
    }
}

// Moves the model down and scales it at the same time. The move is relative and the scale
// absolute, so growing twice without a reset between would sink the model by twice `grownDrop`
// while its size stayed right.
void SpotlightLayer::grow(int n) {
    engine::Node* model = getChildByTag(modelTag(n));
    if (!model) return;
    engine::Action* growing =
        engine::Spawn::createWith(engine::MoveBy::create(look_.growSeconds, {0, -look_.grownDrop}),
                                  engine::ScaleTo::create(look_.growSeconds, look_.grownScale));
    growing->setTag(kGrowTag);
    model->runAction(growing);
}

void SpotlightLayer::setModelAction(int n) {
    cclog("++++++++222222222222222222222222setModelAction model=%d", n);
    grow(n);
}

// Undoes grow at once, without an animation, for the model that a step leaves behind.
void SpotlightLayer::setModelActionResert(int n) {
    cclog("++++++++1111111111111111111111111setModelActionResert model=%d", n);
    engine::Node* model = getChildByTag(modelTag(n));
    if (!model) return;
    // A grow still running would carry her on past the reset; she stands small at her
    // built place whatever she met.
    stopTagged(model, kGrowTag);
    model->setScale(look_.modelScale.pick());
    model->setPosition(builtAt_[n - 1]);
}

// --- steps ------------------------------------------------------------------------------------

void SpotlightLayer::showPlate(int n) {
    // Changes the picture inside the same layer, so the pulse running on the plate and its touch
    // handler carry on.
    if (auto* plate = dynamic_cast<SpriteLayer*>(getChildByTag(kPlateTag)))
        plate->setSprite(G::selection[look_.plateGroup][n].text("image"));
}

// Both numbers count from 1, and they always differ because a step moves by one among four.
// Growing the new model and resetting the old one therefore never touch the same node. The other
// reveal modes change neither size nor place.
void SpotlightLayer::afterStep(int shown, int leftBehind, bool forwardStep) {
    setModelVisible(shown);
    if (look_.reveal == Reveal::FadeAndGrow) {
        setModelAction(shown);
        if (forwardStep)
            cclog("+++++++++++++++++++++++++id1=%d", shown);
        else
            cclog("!!!!!!!!!!!!!!!!!!!!!!id2=%d", shown);
        setModelActionResert(leftBehind);
    }
    showPlate(shown);
}

// Example: from index 3 the model left behind is 4, the index wraps to 0, model 1 appears with the
// first voice, and the mirror becomes 0.
void SpotlightLayer::forward() {
    const int before = id1_ + 1;
    id1_ = (id1_ + 1) % kChoices;
    afterStep(id1_ + 1, before, true);
    id2_ = mirrorOf(id1_);
    sound::playEffect(look_.voices[id1_]);
}

// Steps the mirror up, which moves the index down without a negative modulo. Example: from 0 and 0
// the mirror becomes 1, its mirror is 3, so model 4 appears and the index becomes 3. This needs
// the mirror to match the index on entry, which both steps restore before they return.
void SpotlightLayer::backward() {
    const int before = id1_ + 1;
    id2_ = (id2_ + 1) % kChoices;
    afterStep(mirrorOf(id2_) + 1, before, false);
    id1_ = mirrorOf(id2_);
    sound::playEffect(look_.voices[id1_]);
}

void SpotlightLayer::clickArrow(bool forwardStep) {
    // A press whose bounce ends after the confirm steps nothing: the choice is made.
    if (confirmed_) return;
    stopActionByTag(kStopTag);
    // The step runs as an action of the layer, not inside the click handler. The flag is tested
    // again in it because a touch on the plate may come between the click and the action.
    runAction(after(0, [this, forwardStep] {
        if (confirmed_) return;
        forwardStep ? forward() : backward();
    }));
}

// --- the swipe --------------------------------------------------------------------------------

bool SpotlightLayer::onTouchBegan(double x, double) {
    // Each new touch sets the start of the swipe and allows one step again.
    moveStart_ = x;
    moveState_ = true;
    return true;
}

void SpotlightLayer::onTouchMoved(double x, double) {
    // After one step the rest of the drag is ignored until a new touch begins. The confirm flag is
    // tested too, so that a drag can't change the shown model once its number has been stored.
    if (!moveState_ || confirmed_) return;
    // The finger going right steps forward. The distance must exceed the threshold: with one of 20
    // and a start at 300, x = 320 does nothing, 321 steps forward and 279 steps backward.
    if (x - moveStart_ > look_.swipeThreshold) {
        moveState_ = false;
        forward();
    } else if (x - moveStart_ < -look_.swipeThreshold) {
        moveState_ = false;
        backward();
    }
}

void SpotlightLayer::onTouchEnded(double, double) {}

// --- entering, choosing, leaving ----------------------------------------------------------------

void SpotlightLayer::classOnEnter() {
    if (look_.revealFirstOnEntering) setModelVisible(1);
    for (const StagePicture& p : look_.pictures) {
        // The dimming goes to the sprite inside the layer and not to the layer, whose visibility
        // the opening switches separately.
        if (!p.dimmed) continue;
        if (auto* picture = dynamic_cast<SpriteLayer*>(getChildByTag(p.tag));
            picture && picture->getSprite()) {
            picture->getSprite()->setOpacity(kDimmedOpacity);
            picture->getSprite()->setScaleX(kDimmedScaleX);
        }
    }
    createParticle();
    startBeams();
    sound::stopMusic(true);
    sound::playMusic(look_.music, true);
    sound::stopAllEffects();
    G::showBannerAd = false;
    enableTouchDispatching(true);
    startPulses();
    if (look_.growFirstAtOnce) runAction(after(0, [this] { grow(1); }));
    runOpening();
}

// Collects the distinct moments of the opening and schedules one action for each. Events that
// share a time thus run in a single callback, in the order openingAt gives them: a voice and a
// plate both at 0.5 make one action, not two. The captured time is the very value stored in the
// look, so the exact comparisons there hold.
void SpotlightLayer::runOpening() {
    std::set<double> times{look_.openingVoiceAt};
    if (look_.revealAt) times.insert(*look_.revealAt);
    if (look_.plateShownAt) times.insert(*look_.plateShownAt);
    if (look_.effect) times.insert(look_.effectShownAt);
    for (const StagePicture& p : look_.pictures) times.insert(p.shownAt);
    for (const TimedEffect& e : look_.effects) times.insert(e.at);
    for (double t : times) runAction(after(t, [this, t] { openingAt(t); }));
}

// An unset optional time equals no number, so its event is passed over. The reveal takes the
// current index and not model 1, so a step made before that moment is kept.
void SpotlightLayer::openingAt(double t) {
    // In one frame: the model, the stage's pictures, the effects, the voice, the plate.
    if (look_.revealAt == t) setModelVisible(id1_ + 1);
    if (look_.effect && look_.effectShownAt == t)
        if (engine::Node* effect = getChildByTag(kEffectTag)) effect->setVisible(true);
    for (const StagePicture& p : look_.pictures)
        if (p.shownAt == t)
            if (engine::Node* picture = getChildByTag(p.tag)) picture->setVisible(true);
    for (const TimedEffect& e : look_.effects)
        if (e.at == t) sound::playEffect(e.file);
    if (look_.openingVoiceAt == t) sound::playEffect(look_.openingVoice);
    if (look_.plateShownAt == t)
        if (engine::Node* plate = getChildByTag(kPlateTag)) plate->setVisible(true);
}

void SpotlightLayer::classOnExit() {
    engine::TextureCache::instance().removeAllTextures();
    sound::stopMusic(true);
}

void SpotlightLayer::confirm() {
    if (confirmed_) return;
    // Set before anything else happens, so a second touch on the plate returns early and an arrow
    // step already scheduled does nothing.
    confirmed_ = true;
    enableTouchDispatching(false);
    stopActionByTag(kStopTag);
    const int n = id1_ + 1;
    sound::playEffect(look_.voices[id1_]);
    chosenGlobal(look_.chosen) = n;
    if (look_.logsChoice) {
        for (int k = 0; k < 4; ++k) cclog("++++++++++++++++++");
        cclog("+++++++++++++++++++%d", n);
    }
    // Fades the sprite inside the plate's layer; the pulse keeps running on the layer itself.
    auto fun1 = [this] {
        auto* plate = dynamic_cast<SpriteLayer*>(getChildByTag(kPlateTag));
        if (plate && plate->getSprite())
            plate->getSprite()->runAction(engine::FadeOut::create(kPlateFadeSeconds));
    };
    // Scales all four models, not just the chosen one; the hidden ones stay hidden.
    auto fun2 = [this] {
        const double to = look_.confirmScale.pick();
        for (int k = 1; k <= kChoices; ++k)
            if (engine::Node* model = getChildByTag(modelTag(k)))
                model->runAction(engine::ScaleTo::create(kConfirmScaleSeconds, to));
    };
    // The two calls take no time, so the scene change comes half a second after the touch. By then
    // the plate's half-second fade has had its full length, while the one-second scaling is about
    // half done.
    runAction(engine::Sequence::createWith(engine::CallFunc::create(fun1),
                                           engine::CallFunc::create(fun2),
                                           engine::DelayTime::create(kLeaveWait),
                                           engine::CallFunc::create([this] { releaseResouce(); })));
}

void SpotlightLayer::releaseResouce() {
    // Only the slot's own reference goes: a model layer wearing the face keeps it.
    G::MakeupLayer.letGo();
    if (look_.logsChoice) {
        for (int k = 0; k < 4; ++k) cclog("++++++++++++++++++");
        cclog("+!!!!!!!!!!!!!!!!+%d", G::partnerId);
    }
    // The chosen number isn't passed along, only which kind of choice it was; confirm has already
    // stored the number in the matching global.
    engine::Director::instance().replaceScene(navigation::loadingSceneForChoice(
        look_.nextScene, look_.chosen == Chosen::Partner, look_.adType));
}

engine::Scene* createScene(const SpotlightLook& look) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(SpotlightLayer::create(look));
    return scene;
}

}  // namespace spotlight
