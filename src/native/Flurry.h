#pragma once
// The analytics service: one session per run, started with the app's key. The key is
// kept for the native side only and never written to the log.

#include <string>

namespace native {

class Flurry {
  public:
    static void startSession(const std::string& key);
    static int sessionsStarted();
    // The key of the last session, for the host's own use.
    static const std::string& sessionKey();
    static void reset();
};

}  // namespace native
