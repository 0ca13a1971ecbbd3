// The makeup station's menu handlers: the map and forward exits with the face handed
// over first, and the reset behind its question.

#include "core/CarrySlot.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "core/PreloadLists.h"
#include "core/SceneModule.h"
#include "engine/Director.h"
#include "kit/ResetQuestion.h"
#include "layers/ScratchLayer.h"
#include "scenes/makeup/MakeupLayer.h"
#include "scenes/makeup/MakeupStation.h"
#include "shell/SceneLoading.h"

namespace scene_makeup {

namespace {

constexpr double kAnswerDelay = 0.2;

void changeThroughLoading(const std::string& listName, NextSceneCreateFunc next,
                          const std::string& adType) {
    const shell::PreloadList& list = shell::ModuleRegistry::instance().table<shell::PreloadTable>(
        shell::kPreloadListsModule)[listName];
    engine::Director::instance().replaceScene(
        scene_loading::create(list.images, list.sounds, list.musics, std::move(next), adType));
}

}  // namespace

bool MakeupStation::landPick(int tag, int n) {
    const auto landing = landingPicks.find(tag);
    if (landing == landingPicks.end() || landing->second != n) return false;
    landingPicks.erase(landing);
    return true;
}

void MakeupStation::handOver() {
    // A pick still flying in is the child's choice all the same: the next station
    // dresses the girl from the pick globals.
    for (const auto& [tag, n] : landingPicks) {
        if (tag == makeup_layer::kEarrings) G::Earring = n;
        if (tag == makeup_layer::kHeadwear) G::Head = n;
    }
    landingPicks.clear();
    makeup_layer::whenCallScene(makeup.get(), model);
}

void MakeupStation::goToMap() {
    handOver();
    changeThroughLoading(
        "map", [] { return shell::createScene(module_names::kSceneMap); }, "");
}

void MakeupStation::goForward() {
    handOver();
    const int girl = characterId;
    // The carried layers are read when the loading scene goes on, not now.
    changeThroughLoading(
        "dress",
        [girl] {
            shell::SceneArgs args;
            args.characterId = girl;
            args.layerMakeup = G::MakeupLayer.get();
            args.layerModel = G::Model.get();
            args.fromMakeup = true;
            return shell::createScene(module_names::kSceneDress, args);
        },
        "TP");
}

void MakeupStation::askReset() {
    engine::WeakRef<MakeupStation> self(this);
    station_reset::askReset(menu, "Reset", "Are you sure you want to reset and start over?",
                            kAnswerDelay, [self](const std::string& answer) {
                                if (!self || answer != "alertViewYes") return;
                                self->toggleSidebar(false);
                                self->setResetTable();
                            });
}

void MakeupStation::setResetTable() {
    SpriteLayer* face = makeup.get();
    if (!face) {
        cclog("++++++[makeup] no face to reset ++++++");
        return;
    }
    using namespace makeup_layer;
    const FaceDefaults d = defaultsFor(G::characterId);
    auto sprite = [face](int tag) { return dynamic_cast<SpriteLayer*>(face->getChildByTag(tag)); };
    auto scratch = [face](int tag) {
        return dynamic_cast<ScratchLayer*>(face->getChildByTag(tag));
    };

    if (SpriteLayer* hair = sprite(kHair)) hair->setSprite(d.hair);
    G::Hair = d.hairNum;
    if (SpriteLayer* pupil = sprite(kPupil)) pupil->setSprite(d.pupil);
    G::Pupil = d.pupilNum;
    // Picks still flying in are dropped with their copies: none lands after the reset.
    landingPicks.clear();
    if (model) model->removeChildByTag(kTagFlyIn, true);
    if (SpriteLayer* earrings = sprite(kEarrings)) earrings->setVisible(false);
    G::Earring.reset();
    if (SpriteLayer* headwear = sprite(kHeadwear)) headwear->setVisible(false);
    G::Head.reset();
    setScratchImage(scratch(kEyebrow), true, d.eyebrows, true);
    if (ScratchLayer* lips = scratch(kLips)) lips->reset();
    for (int tag : {kEyeline, kEyeshadow, kEyeshadowHL, kLipHL, kBlusher, kBlusherHL})
        if (ScratchLayer* layer = scratch(tag)) layer->reset();
    setScratchImage(scratch(kEyelash), true, "images/makeup/eyelash/1.png", true);
}

}  // namespace scene_makeup
