#pragma once
// Native alerts and message boxes of the window player, shown as SDL message boxes,
// and the URL opener (http and https only).

#include <string>

struct SDL_Window;

namespace player {

// Shows the newest open alert, if any, and hands its answer back.
void answerOpenAlert(SDL_Window* window);
// Opens an http or https address outside the game; false for anything else.
bool openWebUrl(const std::string& url);

}  // namespace player
