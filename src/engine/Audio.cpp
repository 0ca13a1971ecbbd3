/*
 * Keeps the engine's own record of music, effects, volumes and calls, and passes playback requests
 * on to a replaceable back end. Queries are answered from this record, so they read the same
 * whether or not the back end makes a sound. Preloading and unloading are only recorded.
 */
#include "engine/Audio.h"

#include <algorithm>

namespace engine {

AudioEngine& AudioEngine::instance() {
    static AudioEngine audio;
    return audio;
}

void AudioEngine::preloadMusic(const std::string& path) {
    preloadedMusic_.push_back(path);
    calls_.push_back("preloadMusic " + path);
}

// Starting music clears any pause. An empty path counts as not playing, yet is still logged and
// forwarded.
void AudioEngine::playMusic(const std::string& path, bool loop) {
    music_ = path;
    musicPlaying_ = !path.empty();
    musicPaused_ = false;
    calls_.push_back("playMusic " + path + (loop ? " loop" : ""));
    backend_->playMusic(path, loop);
}

// Without release the path is kept, so currentMusic() still names the stopped piece.
void AudioEngine::stopMusic(bool release) {
    musicPlaying_ = false;
    musicPaused_ = false;
    if (release) music_.clear();
    calls_.push_back(release ? "stopMusic release" : "stopMusic");
    backend_->stopMusic();
}

// The pause flag is set only while music plays, though the call is logged and forwarded either
// way.
void AudioEngine::pauseMusic() {
    if (musicPlaying_) musicPaused_ = true;
    calls_.push_back("pauseMusic");
    backend_->pauseMusic();
}

void AudioEngine::resumeMusic() {
    musicPaused_ = false;
    calls_.push_back("resumeMusic");
    backend_->resumeMusic();
}

bool AudioEngine::isMusicPlaying() const {
    return musicPlaying_ && !musicPaused_;
}

// The clamped value is what gets stored, logged and forwarded: 1.5 becomes 1.0.
void AudioEngine::setMusicVolume(double v) {
    musicVolume_ = std::clamp(v, 0.0, 1.0);
    calls_.push_back("setMusicVolume " + std::to_string(musicVolume_));
    backend_->setMusicVolume(musicVolume_);
}

void AudioEngine::preloadEffect(const std::string& path) {
    preloadedEffects_.push_back(path);
    calls_.push_back("preloadEffect " + path);
}

void AudioEngine::unloadEffect(const std::string& path) {
    calls_.push_back("unloadEffect " + path);
}

// Handles count up from 1, leaving 0 to mean nothing was started; playing one path twice gives two
// handles.
int AudioEngine::playEffect(const std::string& path, bool loop) {
    if (path.empty()) return 0;
    int handle = nextHandle_++;
    active_[handle] = path;
    calls_.push_back("playEffect " + path + (loop ? " loop" : ""));
    backend_->playEffect(handle, path, loop);
    return handle;
}

void AudioEngine::stopEffect(int handle) {
    active_.erase(handle);
    calls_.push_back("stopEffect " + std::to_string(handle));
    backend_->stopEffect(handle);
}

// The back end has no call to stop everything, so each active handle is stopped in turn, under a
// single log entry.
void AudioEngine::stopAllEffects() {
    for (const auto& [handle, path] : active_) backend_->stopEffect(handle);
    active_.clear();
    calls_.push_back("stopAllEffects");
}

void AudioEngine::setEffectsVolume(double v) {
    effectsVolume_ = std::clamp(v, 0.0, 1.0);
    calls_.push_back("setEffectsVolume " + std::to_string(effectsVolume_));
    backend_->setEffectsVolume(effectsVolume_);
}

// Null installs the silent base class, so the other methods can use the back end without checking
// it.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<AudioBackend>();
}

// Resets the record only; the back end stays installed and is not called. Handles restart at 1, so
// ones kept from before may match new effects.
void AudioEngine::reset() {
    music_.clear();
    musicPlaying_ = musicPaused_ = false;
    musicVolume_ = effectsVolume_ = 1.0;
    nextHandle_ = 1;
    active_.clear();
    calls_.clear();
    preloadedEffects_.clear();
    preloadedMusic_.clear();
}

}  // namespace engine
