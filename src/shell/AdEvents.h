#pragma once
// The advertising service's event callback: pauses the game around full-screen ads on
// iOS, keeps the ad-shown note on Android, ends a touch that an ad cut off, and tells
// the running scene (the loading scene waits for it) that an interstitial is up.
//
// On Android the event may arrive on another thread: there the callback only sets
// atomic flags and posts the scene's notification to the main thread.

#include <atomic>
#include <string>

namespace engine {
class Ref;
}

namespace shell {

// Android: a full-screen ad is up (set by a show event, cleared by a dismiss event or
// by the next return to the foreground).
extern std::atomic<bool> adShownNote;

bool isAdShowEvent(const std::string& event);
bool isAdDismissEvent(const std::string& event);

void onAdEvent(const std::string& event, engine::Ref* sender);

}  // namespace shell
