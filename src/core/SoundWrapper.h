#pragma once
// The game's sound calls, on top of the engine's audio engine: effects and music by
// relative path.

#include <string>

namespace sound {

void preloadEffect(const std::string& path);
void preloadMusic(const std::string& path);
int playEffect(const std::string& path, bool loop = false);
void stopEffect(int handle);
void stopAllEffects();
void playMusic(const std::string& path, bool loop = true);
void stopMusic(bool release = false);
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();
void setMusicVolume(double volume);
void setEffectsVolume(double volume);

}  // namespace sound
