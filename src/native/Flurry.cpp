/*
 * Keeps the session count and the latest key in one function-local static that all the calls
 * share. Starting a session only updates this record and logs whether the key was empty.
 */
#include "native/Flurry.h"

#include "engine/Log.h"

namespace native {

namespace {
struct State {
    int sessions = 0;
    std::string key;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void Flurry::startSession(const std::string& key) {
    state().sessions++;
    state().key = key;
    engine::logLine(key.empty() ? "Flurry: session started without a key"
                                : "Flurry: session started");
}

int Flurry::sessionsStarted() {
    return state().sessions;
}
const std::string& Flurry::sessionKey() {
    return state().key;
}
void Flurry::reset() {
    state() = State();
}

}  // namespace native
