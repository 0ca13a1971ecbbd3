/*
 * Slides a station's item sidebar, refills it and cheers the player's picks. Sliding keeps no
 * state of its own: whether the sidebar is in or out is read from the background's x. Refilling
 * relies on the sidebar stacking upwards, so the series is added in reverse. The cheering keeps a
 * running count between calls.
 */
#include "kit/SidebarSlide.h"

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/Media.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/Random.h"
#include "kit/NumberedPath.h"

namespace station_sidebar {

void toggleSidebar(Sidebar* sidebar, engine::Node* background, const SlideLook& look, bool on,
                   bool notAnimated) {
    if (!sidebar || !background) return;
    if (sidebar->getNumberOfRunningActions() > 0) return;
    const double w = background->getContentSize().width;
    const double canvasW = G::canvasSize.width;
    const double x = background->getPositionX();
    const double rest = (on ? canvasW - w / 2 : canvasW + w / 2) + look.backgroundOvershoot;
    if ((on && x == canvasW - w / 2) || (!on && x == canvasW + w / 2)) return;
    if (notAnimated) {
        const double by = on ? -w : w;
        background->setPositionX(x + by);
        sidebar->setPositionX(sidebar->getPositionX() + by);
        return;
    }
    // The overshoot is taken out again, so it moves only the background: with a canvas 640 wide, a
    // picture 200 wide and an offset of 20, the sidebar rests at x 560 when in and 760 when out.
    const double sidebarRest = rest - look.backgroundOvershoot + look.sidebarOffset;
    background->runAction(
        engine::MoveTo::create(look.duration, engine::Vec2(rest, background->getPositionY())));
    sidebar->runAction(
        engine::MoveTo::create(look.duration, engine::Vec2(sidebarRest, sidebar->getPositionY())));
}

void reloadSidebar(Sidebar* sidebar, const std::string& imgFormat, int startNum, int endNum,
                   const SidebarClick& clickCallback, const SidebarItemAttributes& attrs,
                   bool needResetButton) {
    if (!sidebar) return;
    sidebar->clear();
    // Walks from endNum to startNum, both included, whichever is larger: 1 to 3 adds 3, 2, 1,
    // while 3 to 1 adds 1, 2, 3.
    const int step = startNum <= endNum ? -1 : 1;
    for (int n = endNum;; n += step) {
        sidebar->addItem(numberedPath(imgFormat, n), n, clickCallback, attrs);
        if (n == startNum) break;
    }
    if (needResetButton) sidebar->addItem(G::noDress, kRemoveItemTag, clickCallback, attrs);
    sidebar->scanThroughAnimate(0.1, 0.3);
    shell::media().removeUnusedTextures();
}

void PickCheer::countPick(engine::Node* delayOn, double delay) {
    ++count;
    if (count % 3 != 0 || sounds_.empty()) return;
    const int n = static_cast<int>(sounds_.size());
    // A copy, which the delayed call captures, so the sound does not depend on this object still
    // being there.
    const std::string cheer = sounds_[engine::Random::instance().range(1, n) - 1];
    if (delayOn)
        delayOn->scheduleOnce([cheer] { sound::playEffect(cheer); }, delay);
    else
        sound::playEffect(cheer);
}

}  // namespace station_sidebar
