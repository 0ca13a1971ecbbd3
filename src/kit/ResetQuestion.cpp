/*
 * Asks a Yes/Cancel question and hands the answer to act after delay, on the menu's scheduler.
 */
#include "kit/ResetQuestion.h"

#include "engine/Ref.h"
#include "layers/MenuLayer.h"
#include "native/Utils.h"

namespace station_reset {

void askReset(MenuLayer* menu, const std::string& title, const std::string& message, double delay,
              std::function<void(const std::string& answer)> act) {
    engine::WeakRef<MenuLayer> menuRef(menu);
    native::Utils::sharedUtils()->startAlertView(
        title, message, "Yes", "Cancel",
        [menuRef, delay, act](const std::string& answer, engine::Ref*) {
            // If the menu is gone when the answer comes, act is not run. The answer is passed
            // unfiltered, so act must tell Yes from Cancel.
            MenuLayer* m = menuRef.get();
            if (!m) return;
            m->scheduleOnce([act, answer] { act(answer); }, delay);
        });
}

}  // namespace station_reset
