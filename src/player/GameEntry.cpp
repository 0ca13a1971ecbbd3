#include "player/GameEntry.h"

namespace player {

namespace {
// A function-local static, so that registrations from other files' static
// initializers find it constructed whatever the initialization order.
GameEntry& entrySlot() {
    static GameEntry entry;
    return entry;
}
}  // namespace

void setGameEntry(GameEntry entry) {
    entrySlot() = std::move(entry);
}
const GameEntry& gameEntry() {
    return entrySlot();
}

GameLaunch& gameLaunch() {
    static GameLaunch launch;
    return launch;
}

}  // namespace player
