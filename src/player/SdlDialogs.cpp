/*
 * Shows the newest open alert as a blocking SDL message box and hands web addresses to the system.
 * Each button's id is the numeric value of a native::AlertAnswer, so the id SDL writes back casts
 * straight to the answer given to the alerts.
 */
#include "player/SdlDialogs.h"

#include <SDL.h>

#include <vector>

#include "engine/Log.h"
#include "native/NativeHost.h"

namespace player {

void answerOpenAlert(SDL_Window* window) {
    native::Alerts& alerts = native::Alerts::instance();
    if (alerts.open().empty()) return;
    // The button records hold bare pointers into this copy and into okText, so both must outlive
    // the SDL call.
    const native::Alert alert = alerts.open().back();
    bool messageBox = alert.buttons.size() <= 1;
    std::string okText = alert.buttons.empty() ? "OK" : alert.buttons[0];
    std::vector<SDL_MessageBoxButtonData> buttons;
    if (messageBox) {
        buttons.push_back(
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
             static_cast<int>(native::AlertAnswer::Ok), okText.c_str()});
    } else {
        // The alerts list their buttons as {cancel, confirm}.
        buttons.push_back({SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                           static_cast<int>(native::AlertAnswer::Cancel),
                           alert.buttons[0].c_str()});
        buttons.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT,
                           static_cast<int>(native::AlertAnswer::Yes), alert.buttons[1].c_str()});
    }
    SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION,
                            window,
                            alert.title.c_str(),
                            alert.message.c_str(),
                            static_cast<int>(buttons.size()),
                            buttons.data(),
                            nullptr};
    // This preset stands if SDL fails before writing an id, so the alert is answered even when no
    // box appears.
    int chosen =
        static_cast<int>(messageBox ? native::AlertAnswer::Ok : native::AlertAnswer::Cancel);
    if (SDL_ShowMessageBox(&data, &chosen) != 0) engine::logf("alert: %s", SDL_GetError());
    // SDL reports a box closed without a button as -1, which counts as OK or Cancel.
    if (chosen < 0)
        chosen =
            static_cast<int>(messageBox ? native::AlertAnswer::Ok : native::AlertAnswer::Cancel);
    alerts.answer(static_cast<native::AlertAnswer>(chosen));
}

bool openWebUrl(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        engine::logf("openURL: refused \"%s\" (only http and https)", url.c_str());
        return false;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace player
