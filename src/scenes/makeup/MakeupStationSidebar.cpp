// The makeup station's sidebar slide and loader, the sparkles and the item fly-in that
// the tools use.

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/Media.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/ParticleSystem.h"
#include "kit/NumberedPath.h"
#include "kit/SidebarSlide.h"
#include "scenes/makeup/MakeupStation.h"

namespace scene_makeup {

namespace {

constexpr double kSparkleTime = 2.0;
constexpr double kFlyTime = 0.5;
constexpr int kFlyInZ = 9000;
constexpr const char* kFlyInSound = "sfx/spa/p6_powder on face 3.mp3";

}  // namespace

// The slide rests one point beyond the background's places, so a second show slides
// again; the sidebar stands 30 right of the background.
const station_sidebar::SlideLook kSlide{
    .duration = 0.2, .backgroundOvershoot = 1, .sidebarOffset = 30};

void MakeupStation::toggleSidebar(bool on, bool notAnimated) {
    station_sidebar::toggleSidebar(sidebar, sidebarBackground, kSlide, on, notAnimated);
}

void MakeupStation::reloadSidebar(const std::string& imgFormat, int startNum, int endNum,
                                  const SidebarClick& clickCallback,
                                  const SidebarItemAttributes& attrs, bool needResetButton) {
    station_sidebar::reloadSidebar(sidebar, imgFormat, startNum, endNum, clickCallback, attrs,
                                   needResetButton);
}

namespace {

void restartFor(engine::Node* background, int tag, const engine::Vec2& at) {
    auto* system = dynamic_cast<engine::ParticleSystem*>(background->getChildByTag(tag));
    if (!system) return;
    system->setPosition(at);
    system->resetSystem();
    engine::WeakRef<engine::ParticleSystem> weak(system);
    background->scheduleOnce(
        [weak] {
            if (weak) weak->stopSystem();
        },
        kSparkleTime);
}

}  // namespace

void MakeupStation::resetPosAndActiveStrangleParticle(const engine::Vec2& pos) {
    restartFor(background, kTagHairSparkle, {pos.x, pos.y + 50});
}

void MakeupStation::resetPosAndActiveStrangleEarParticle(const engine::Vec2& pos,
                                                         const engine::Size& size) {
    const double y = pos.y + G::iOSValue(90, 90, 20);
    restartFor(background, kTagLeftEarSparkle,
               {pos.x - size.width / 2 + G::iOSValue(100, 85, 70), y});
    restartFor(background, kTagRightEarSparkle,
               {pos.x + size.width / 2 - G::iOSValue(100, 110, 140), y});
}

void MakeupStation::resetPosAndActiveStrangleParticle1(const engine::Vec2& pos) {
    restartFor(background, kTagHeadwearSparkle,
               {pos.x - G::iOSValue(0, 0, 20), pos.y + G::iOSValue(50, 50, 25)});
}

void MakeupStation::replaceAction(double x, double y, const std::string& bigImgFormat, int index,
                                  engine::Node* parentLayer, bool isBarCenter,
                                  const engine::Vec2& pos) {
    engine::Sprite* copy = engine::Sprite::create(numberedPath(bigImgFormat, index));
    if (!copy || !parentLayer) return;
    parentLayer->addChild(copy, kFlyInZ, kTagFlyIn);
    copy->setScale(0.3);
    copy->setPosition(x, isBarCenter ? y : y - copy->getContentSize().height / 2);
    copy->runAction(engine::Spawn::createWith(engine::MoveTo::create(kFlyTime, pos),
                                              engine::ScaleTo::create(kFlyTime, 1.0)));
    engine::WeakRef<engine::Node> parent(parentLayer);
    parentLayer->scheduleOnce(
        [parent] {
            sound::playEffect(kFlyInSound);
            if (parent) parent->removeChildByTag(kTagFlyIn, true);
        },
        kFlyTime);
}

}  // namespace scene_makeup
