#pragma once
// How the program finds the game: the game's start-up registers its main function
// from a static initializer, and the player calls it once the engine is set up.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace player {

using GameEntry = std::function<void()>;

// The latest registration wins.
void setGameEntry(GameEntry entry);
const GameEntry& gameEntry();

// What the command line asks of the game's start-up, which the entry reads: registry
// variants to select before any module loads, and the first scene's module ("" for
// the game's own first scene).
struct GameLaunch {
    std::vector<std::pair<std::string, std::string>> variants;
    std::string firstScene;
};
GameLaunch& gameLaunch();

// Registers an entry while the program loads: `static player::GameEntryRegistration r{fn};`
struct GameEntryRegistration {
    explicit GameEntryRegistration(GameEntry entry) { setGameEntry(std::move(entry)); }
};

}  // namespace player
