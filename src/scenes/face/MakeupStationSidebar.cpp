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
#include "scenes/face/MakeupStation.h"

namespace scene_makeup {

namespace {

constexpr double kSlide = 0.2;
constexpr double kSparkleTime = 2.0;
constexpr double kFlyTime = 0.5;
constexpr int kFlyInZ = 9000;
constexpr const char* kFlyInSound = "sfx/spa/p6_powder on face 3.mp3";

}  // namespace

void MakeupStation::toggleSidebar(bool on, bool notAnimated) {
    // A request made during a slide is dropped, not queued, so the two pieces cannot be sent off
    // from a halfway position.
    if (sidebar->getNumberOfRunningActions() > 0) return;
    const double w = sidebarBackground->getContentSize().width;
    const double canvasW = G::canvasSize.width;
    const double x = sidebarBackground->getPositionX();
    // The slide rests one point beyond these places, so a second show slides again.
    if ((on && x == canvasW - w / 2) || (!on && x == canvasW + w / 2)) return;
    if (notAnimated) {
        // Both pieces shift by the background's width from wherever they stand, which keeps the
        // distance between them.
        const double by = on ? -w : w;
        sidebarBackground->setPositionX(x + by);
        sidebar->setPositionX(sidebar->getPositionX() + by);
        return;
    }
    const double rest = on ? canvasW - w / 2 : canvasW + w / 2;
    // The pieces rest at different offsets: with a canvas 960 wide and a background 200 wide,
    // showing ends at 861 for the background and 890 for the sidebar, hiding at 1061 and 1090.
    sidebarBackground->runAction(
        engine::MoveTo::create(kSlide, engine::Vec2(rest + 1, sidebarBackground->getPositionY())));
    sidebar->runAction(
        engine::MoveTo::create(kSlide, engine::Vec2(rest + 30, sidebar->getPositionY())));
}

void MakeupStation::reloadSidebar(const std::string& imgFormat, int startNum, int endNum,
                                  const SidebarClick& clickCallback,
                                  const SidebarItemAttributes& attrs, bool needResetButton) {
    sidebar->clear();
    // Items are added from endNum back to startNum, both included: 1 to 5 adds 5, 4, 3, 2, 1, and
    // 5 to 1 adds 1 up to 5. The end test follows the add, so equal numbers still give one item.
    const int step = startNum <= endNum ? -1 : 1;
    for (int n = endNum;; n += step) {
        sidebar->addItem(numberedPath(imgFormat, n), n, clickCallback, attrs);
        if (n == startNum) break;
    }
    // The reset button comes after the numbered items and reports kRemoveItemTag in place of an
    // item number to the same callback.
    if (needResetButton) sidebar->addItem(G::noDress, kRemoveItemTag, clickCallback, attrs);
    sidebar->scanThroughAnimate(0.1, 0.3);
    shell::media().removeUnusedTextures();
}

namespace {

// Moves the tagged sparkle system to the place, restarts it and stops it again after kSparkleTime.
// Nothing happens when the background has no particle system with that tag. The timer runs on the
// background and holds the system weakly, because the system may be gone before the stop is due.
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

// The two ear sparkles are placed inwards from the left and right edges of an area centred on pos.
// With the first device values, pos (400, 300) and width 300, they land at (350, 390) and (450,
// 390).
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
    // Unless the bar position is already a centre, the start is lowered by half the picture's
    // unscaled height: y 500 and height 200 start at 400.
    copy->setPosition(x, isBarCenter ? y : y - copy->getContentSize().height / 2);
    copy->runAction(engine::Spawn::createWith(engine::MoveTo::create(kFlyTime, pos),
                                              engine::ScaleTo::create(kFlyTime, 1.0)));
    engine::WeakRef<engine::Node> parent(parentLayer);
    // The timer lasts as long as the flight, so the copy is removed by its tag on arrival. The
    // parent is held weakly so that the call does not keep it alive.
    parentLayer->scheduleOnce(
        [parent] {
            sound::playEffect(kFlyInSound);
            if (parent) parent->removeChildByTag(kTagFlyIn, true);
        },
        kFlyTime);
}

}  // namespace scene_makeup
