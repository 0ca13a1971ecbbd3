// The map's hints: the first-visit guide that points at the spa, and the brand bounce
// that draws the eye to the stations.

#include "engine/Action.h"
#include "scenes/map/MapLayer.h"
#include "scenes/map/MapStations.h"

namespace scene_map {

namespace {

constexpr double kFingerAbove = 140;
constexpr double kFingerWait = 0.5;
constexpr double kFingerStroke = 0.5;
constexpr double kFingerDrop = 80;
constexpr double kBubbleStep = 0.3;

constexpr double kBounceStart = 1.0;
constexpr double kBounceSpread = 7.0;
constexpr double kBounceStep = 0.2;

}  // namespace

void MapLayer::setTipLeader() {
    engine::Node* spaBrand = getChildByTag(stations().front().brandTag);
    const engine::Vec2 centre = spaBrand ? spaBrand->getPosition() : engine::Vec2();

    SpriteLayer* finger = SpriteLayer::create(kFingerPicture);
    finger->setPosition(centre + engine::Vec2(0, kFingerAbove));
    finger->setVisible(false);
    addChild(finger, kGuideZ, kTagFinger);
    fingerAction_ = finger->runAction(engine::RepeatForever::create(engine::Sequence::createWith(
        engine::DelayTime::create(kFingerWait), engine::Show::create(),
        engine::MoveBy::create(kFingerStroke, {0, -kFingerDrop}), engine::Hide::create(),
        engine::MoveBy::create(0, {0, kFingerDrop}))));

    SpriteLayer* bubble = SpriteLayer::create(kBubblePicture);
    bubble->setPosition(centre);
    addChild(bubble, kGuideZ, kTagBubble);
    bubbleAction_ = bubble->runAction(engine::RepeatForever::create(engine::Sequence::createWith(
        engine::ScaleTo::create(kBubbleStep, 1.1), engine::ScaleTo::create(kBubbleStep, 1.2),
        engine::ScaleTo::create(kBubbleStep, 1.1), engine::ScaleTo::create(kBubbleStep, 1.2))));
}

void MapLayer::stopTipLeader() {
    const std::pair<int, engine::WeakRef<engine::Action>*> parts[] = {{kTagFinger, &fingerAction_},
                                                                      {kTagBubble, &bubbleAction_}};
    for (const auto& [tag, action] : parts) {
        engine::Node* node = getChildByTag(tag);
        if (!node) continue;
        if (engine::Action* running = action->get()) node->stopAction(running);
        node->setVisible(false);
    }
}

void MapLayer::setBrandBounce() {
    const std::vector<Station>& all = stations();
    const double n = static_cast<double>(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        engine::Node* brand = getChildByTag(all[i].brandTag);
        if (!brand) continue;
        const double wait = kBounceStart + kBounceSpread * static_cast<double>(i + 1) / n;
        brand->runAction(engine::Sequence::createWith(
            engine::DelayTime::create(wait), engine::ScaleTo::create(kBounceStep, 0.8),
            engine::ScaleTo::create(kBounceStep, 1.0), engine::ScaleTo::create(kBounceStep, 0.9)));
    }
}

}  // namespace scene_map
