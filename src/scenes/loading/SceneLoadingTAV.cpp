// The loading scene of the Android studio folder TAV: its own art and a progress bar
// that fills in 0.5 s, no ads, a check every 0.5 s; at the first check that finds the
// preload done, the pictures fade out over 0.5 s and the next scene follows.

#include "core/Log.h"
#include "engine/Action.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "layers/SpriteLayer.h"
#include "scenes/loading/LoadingArt.h"
#include "scenes/loading/LoadingSteps.h"

namespace {

constexpr double _checkCompletionInterval = 0.5;
constexpr double kPreloadDelay = 0.3;
constexpr double kFillSeconds = 0.5;
constexpr double kFadeSeconds = 0.5;
constexpr int kBarZ = 10;

// The bar inside the frame, filling from the frame's left edge, empty at first.
void addProgressBar(Layer* root) {
    auto* frame = dynamic_cast<SpriteLayer*>(root->getChildByTag(loading::_tagProgressBg));
    engine::Sprite* picture = engine::Sprite::create(loading_art::progressBar());
    if (!frame || !picture) {
        cclog("scene_loading: no progress bar \"%s\"", loading_art::progressBar().c_str());
        return;
    }
    engine::ProgressTimer* bar = engine::ProgressTimer::create(picture);
    bar->setType(engine::ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0.5});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    const engine::Size& box = frame->getContentSize();
    bar->setPosition(box.width / 2, box.height / 2);
    frame->addChild(bar, kBarZ, loading::_tagProgress);
}

engine::Node* progressBar(Layer* root) {
    engine::Node* frame = root->getChildByTag(loading::_tagProgressBg);
    return frame ? frame->getChildByTag(loading::_tagProgress) : nullptr;
}

void fadeOut(engine::Node* node) {
    if (node) node->runAction(engine::FadeOut::create(kFadeSeconds));
}

void goOn(Layer* root, const std::shared_ptr<LoadingState>& state) {
    state->loadResourcesDone = false;
    loading::stopCompletionCheck(root, *state);
    loading::backgroundPicture(root)->runAction(engine::Sequence::createWith(
        engine::FadeOut::create(kFadeSeconds),
        engine::CallFunc::create([state] { loading::replaceWithNextScene(*state); })));
    auto* frame = dynamic_cast<SpriteLayer*>(root->getChildByTag(loading::_tagProgressBg));
    if (frame) fadeOut(frame->getSprite());
    fadeOut(progressBar(root));
}

engine::Scene* create(const G::PreloadArg& images, const G::PreloadArg& sounds,
                      const G::PreloadArg& musics, NextSceneCreateFunc nextSceneCreateFunc,
                      const std::string&) {
    // No ad kind: the wait is never used.
    auto state = loading::newState(images, sounds, musics, std::move(nextSceneCreateFunc), "",
                                   _checkCompletionInterval);
    LayoutEntry frame = loading::pictureEntry(
        loading::_tagProgressBg, 1, loading_art::progressFrame(), loading_art::slotPosition());
    frame.scale = 1.0;
    auto [scene, root] = loading::makeScene(
        {loading::pictureEntry(loading::_tagBg, 0, loading_art::art("TAV"), {0, 0}), frame});
    addProgressBar(root);

    root->onEnter = [] { loading::hideBanner(); };
    root->onEnterTransitionFinish = [root = root, state] {
        loading::startCompletionCheck(root, state, goOn);
        loading::schedulePreload(root, state, kPreloadDelay);
        root->scheduleOnce(
            [root] {
                if (engine::Node* bar = progressBar(root))
                    bar->runAction(engine::ProgressFromTo::create(kFillSeconds, 0, 100));
            },
            0);
    };
    return scene;
}

const bool registered = scene_loading::registerVariant(scene_loading::kVariantTAV, create);

}  // namespace
