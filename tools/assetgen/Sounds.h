#pragma once
// A sound file of the game, made from its line in the sound table (SoundTable.cpp): the
// recipe's samples, brought to its role's loudness and encoded (WAV for effects, Ogg
// Vorbis for tunes) under whatever extension the game names. Pure: the same path gives
// the same bytes, and files may be made on several threads at once.

#include <optional>
#include <string>

namespace assetgen {

// The bytes, or nullopt with `error` saying why (no table line names the path).
std::optional<std::string> makeSound(const std::string& path, std::string& error);

// The version of the sound code (a hash of the synthesiser's and the table's files,
// written by the build: soundversion.cmake), for the generator's cache: a change to any
// of them makes every sound again.
std::string soundCodeVersion();

}  // namespace assetgen
