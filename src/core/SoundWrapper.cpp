/*
 * Forwards sound calls unchanged to the single audio engine instance and keeps no state of its
 * own, so volumes, handles and playback all live in the engine.
 */
#include "core/SoundWrapper.h"

#include "engine/Audio.h"

namespace sound {

namespace {
// Fetched anew on each call, so no static initialization order has to be kept here.
engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}
}  // namespace

void preloadEffect(const std::string& path) {
    audio().preloadEffect(path);
}
void preloadMusic(const std::string& path) {
    audio().preloadMusic(path);
}
// The engine's handle goes back to the caller untouched, for a later stopEffect.
int playEffect(const std::string& path, bool loop) {
    return audio().playEffect(path, loop);
}
void stopEffect(int handle) {
    audio().stopEffect(handle);
}
void stopAllEffects() {
    audio().stopAllEffects();
}
void playMusic(const std::string& path, bool loop) {
    audio().playMusic(path, loop);
}
void stopMusic(bool release) {
    audio().stopMusic(release);
}
void pauseMusic() {
    audio().pauseMusic();
}
void resumeMusic() {
    audio().resumeMusic();
}
bool isMusicPlaying() {
    return audio().isMusicPlaying();
}
void setMusicVolume(double volume) {
    audio().setMusicVolume(volume);
}
void setEffectsVolume(double volume) {
    audio().setEffectsVolume(volume);
}

}  // namespace sound
