#include "player/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace player {

namespace {

int mixerVolume(double v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
}

class SdlAudio : public engine::AudioBackend {
  public:
    ~SdlAudio() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }

    void playMusic(const std::string& path, bool loop) override {
        stopMusic();
        std::string full = engine::FileUtils::instance().fullPathForFilename(path);
        if (full.empty() || !(music_ = Mix_LoadMUS(full.c_str()))) {
            engine::logf("audio: cannot play music %s", path.c_str());
            return;
        }
        Mix_PlayMusic(music_, loop ? -1 : 1);
    }
    void stopMusic() override {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void setMusicVolume(double v) override { Mix_VolumeMusic(mixerVolume(v)); }

    void playEffect(int handle, const std::string& path, bool loop) override {
        Mix_Chunk* chunk = load(path);
        if (!chunk) return;
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel >= 0) {
            Mix_Volume(channel, effectsVolume_);
            channels_[handle] = channel;
        }
    }
    void stopEffect(int handle) override {
        auto it = channels_.find(handle);
        if (it == channels_.end()) return;
        Mix_HaltChannel(it->second);
        channels_.erase(it);
    }
    void setEffectsVolume(double v) override {
        effectsVolume_ = mixerVolume(v);
        Mix_Volume(-1, effectsVolume_);
    }

  private:
    Mix_Chunk* load(const std::string& path) {
        auto it = chunks_.find(path);
        if (it != chunks_.end()) return it->second;
        std::string full = engine::FileUtils::instance().fullPathForFilename(path);
        Mix_Chunk* chunk = full.empty() ? nullptr : Mix_LoadWAV(full.c_str());
        if (!chunk) engine::logf("audio: cannot play effect %s", path.c_str());
        chunks_[path] = chunk;
        return chunk;
    }

    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> channels_;  // effect handle -> mixer channel
    int effectsVolume_ = MIX_MAX_VOLUME;
};

}  // namespace

std::unique_ptr<engine::AudioBackend> openSdlAudio() {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::logf("audio: no sound device (%s); playing silently", Mix_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(32);
    return std::make_unique<SdlAudio>();
}

}  // namespace player
