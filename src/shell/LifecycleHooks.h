#pragma once
// The three hooks the host app calls around launch and interruptions, and their
// connection to the native host's lifecycle.

#include <memory>

class ConfigCSV;

namespace shell {

constexpr int kForegroundCoverTag = 1010101;
constexpr int kForegroundCoverZ = 1010101;

// Defines G::onApplicationDidFinishLaunching, ...WillEnterForeground and
// ...DidEnterBackground; the launch hook reads the analytics key from config.
void defineLifecycleHooks(std::shared_ptr<const ConfigCSV> config);

// Routes the native host's background and foreground calls to the hooks, each under
// the error handler.
void connectLifecycle();

}  // namespace shell
