// The nail station's ways out of the hand view: the reset behind its question, which
// clears both hands, and the hand-over of the finished nails to the show.

#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "engine/Director.h"
#include "kit/ResetQuestion.h"
#include "scenes/common/SceneChange.h"
#include "scenes/nails/NailStation.h"

namespace scene_handmakeup {

namespace {

constexpr double kAnswerDelay = 0.2;

// Where a finished nail sits in the show nail layer of its hand.
struct ShowPlace {
    int fingerTag;
    engine::Vec2 at;
    double scale, rotation;
};
// clang-format off
const ShowPlace kLeftShowPlaces[] = {
    {_tagIndexFinger, {12, 34}, 0.025, -97}, {_tagMedius, {10, 23}, 0.025, -80},
    {_tagRingFinger, {11, 14}, 0.025, -75}, {_tagLittleFinger, {9, 4}, 0.025, -60},
};
const ShowPlace kRightShowPlaces[] = {
    {_tagIndexFinger, {8, 35}, 0.023, 60}, {_tagMedius, {19, 32}, 0.023, 76},
    {_tagRingFinger, {21, 25}, 0.023, 100}, {_tagLittleFinger, {22, 21}, 0.023, 110},
};
// clang-format on

Layer* showNailLayer(double width, double height) {
    Layer* layer = Layer::create();
    layer->setAnchorPoint(engine::Vec2(0, 0));
    layer->setContentSize(engine::Size(width, height));
    return layer;
}

}  // namespace

void NailStation::askReset() {
    engine::WeakRef<NailStation> self(this);
    station_reset::askReset(menu, "Reset", "Are you sure you want to reset and start over?",
                            kAnswerDelay, [self](const std::string& answer) {
                                if (self && answer == "alertViewYes") self->resetNails();
                            });
}

void NailStation::resetNails() {
    toggleSidebar(false);
    for (int hand : {_tagLeftHand, _tagRightHand}) {
        if (SpriteLayer* set = setOf(hand)) set->setVisible(false);
        setNumber(hand) = 0;
    }
    for (auto& handNails : nails)
        for (Nail& n : handNails) {
            SpriteLayer* layer = n.layer.get();
            if (!layer) continue;
            if (engine::Node* sticker = layer->getChildByTag(_tagPaster))
                sticker->setVisible(false);
            for (ScratchLayer* paint : {n.colour(), n.glitter()})
                if (paint) paint->reset();
        }
    // Only the finished nails lose their diamonds (deleteDia).
    for (auto& handNails : nails)
        for (Nail& n : handNails)
            if (n.finished) deleteDiamondsOf(n.layer.get());
    for (auto& handNails : nails)
        for (Nail& n : handNails) n.finished = false;
}

shell::NailHandOver NailStation::scaleToShow() {
    shell::NailHandOver handOver;
    handOver.left = showNailLayer(30, 46);
    handOver.right = showNailLayer(36, 50);
    for (int hand : {_tagLeftHand, _tagRightHand}) {
        engine::Node* target = (hand == _tagLeftHand ? handOver.left : handOver.right).get();
        const auto& places = hand == _tagLeftHand ? kLeftShowPlaces : kRightShowPlaces;
        for (const ShowPlace& p : places) {
            Nail& n = nail(hand, p.fingerTag);
            SpriteLayer* layer = n.layer.get();
            if (!n.finished || !layer) continue;
            engine::RefPtr<SpriteLayer> keep(layer);
            layer->setVisible(true);
            model->removeFromTouchResponders(layer);
            layer->removeFromParent();
            target->addChild(layer, 0);
            layer->setPosition(p.at);
            layer->setScale(p.scale);
            layer->setRotation(p.rotation);
        }
    }
    handOver.lNum = leftSetNum;
    handOver.rNum = rightSetNum;
    return handOver;
}

void NailStation::goToShow() {
    // Once only: a second tap before the scene changes would move the nails again, out
    // of the hand-over that the loading scene already holds.
    if (handedOver) return;
    handedOver = true;
    auto handOver = std::make_shared<shell::NailHandOver>(scaleToShow());
    const int girl = characterId;
    const bool modelGiven = static_cast<bool>(layerModel);
    engine::Director::instance().replaceScene(navigation::loadingSceneFor(
        "show",
        [girl, modelGiven, handOver]() mutable {
            shell::SceneArgs args;
            args.characterId = girl;
            args.fromMap = modelGiven;
            // The show reads what it needs while it is built; the nails go with the args.
            args.nailHandOver = std::move(handOver);
            return shell::createScene(module_names::kSceneShow, args);
        },
        ""));
}

}  // namespace scene_handmakeup
