#pragma once
// How the program finds the game: the game's start-up registers its main function
// from a static initializer, and the player calls it once the engine is set up.

#include <functional>

namespace player {

using GameEntry = std::function<void()>;

// The latest registration wins.
void setGameEntry(GameEntry entry);
const GameEntry& gameEntry();

// Registers an entry while the program loads: `static player::GameEntryRegistration r{fn};`
struct GameEntryRegistration {
    explicit GameEntryRegistration(GameEntry entry) { setGameEntry(std::move(entry)); }
};

}  // namespace player
