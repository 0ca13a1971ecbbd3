/*
 * Plays the engine's music and sound effects through SDL_mixer. It holds one tune at a time, while
 * effects are loaded on first use and kept by path until the backend is destroyed. An effect's
 * handle is mapped to the mixer channel it was started on, so that it can be stopped later.
 * openSdlAudio opens the device before it creates the backend, and the backend's destructor closes
 * it.
 */
#include "player/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace player {

namespace {

// Scales 0 to 1 onto the mixer's whole-number range, so 0.5 gives half of MIX_MAX_VOLUME. The
// clamp matters because the mixer takes a negative volume as a query and changes nothing.
int mixerVolume(double v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
}

const char* musicKind(Mix_MusicType type) {
    switch (type) {
        case MUS_WAV:
            return "wav";
        case MUS_OGG:
            return "ogg";
        case MUS_MP3:
            return "mp3";
        default:
            return "other";
    }
}

double volumeOf(int mixerVolume) {
    return static_cast<double>(mixerVolume) / MIX_MAX_VOLUME;
}

class SdlAudio : public engine::AudioBackend {
  public:
    explicit SdlAudio(bool log) : log_(log) {}
    ~SdlAudio() override {
        // Playback stops before the sounds it reads are freed, and the device closes last. Null
        // entries from failed loads are harmless to Mix_FreeChunk.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }

    void playMusic(const std::string& path, bool loop) override {
        // The old tune is released first, so if the new one cannot be loaded there is silence.
        stopMusic();
        std::string full = engine::FileUtils::instance().fullPathForFilename(path);
        // By content: Mix_LoadMUS would take a ".mp3" name for MP3 data and refuse the
        // Ogg Vorbis the game's tunes are.
        SDL_RWops* file = full.empty() ? nullptr : SDL_RWFromFile(full.c_str(), "rb");
        // The 1 hands the file over to the mixer, which closes it even when loading fails.
        if (!file || !(music_ = Mix_LoadMUS_RW(file, 1))) {
            engine::logf("audio: cannot play music %s", path.c_str());
            return;
        }
        if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
            engine::logf("audio: cannot play music %s (%s)", path.c_str(), Mix_GetError());
            return;
        }
        if (log_)
            engine::logf("audio: music %s playing%s, %s, %.1f s, volume %.2f", path.c_str(),
                         loop ? " looped" : "", musicKind(Mix_GetMusicType(music_)),
                         Mix_MusicDuration(music_), volumeOf(Mix_VolumeMusic(-1)));
    }
    void stopMusic() override {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        // Cleared so that a second stop or the destructor does not free the tune again.
        music_ = nullptr;
    }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void setMusicVolume(double v) override {
        Mix_VolumeMusic(mixerVolume(v));
        if (log_) engine::logf("audio: music volume %.2f", volumeOf(Mix_VolumeMusic(-1)));
    }

    void playEffect(int handle, const std::string& path, bool loop) override {
        Mix_Chunk* chunk = load(path);
        if (!chunk) return;
        // The last argument counts repeats, so 0 plays once, unlike the music call, where 1 does.
        // The first -1 asks for any free channel; if there is none, the effect is dropped.
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return;
        // The volume belongs to the channel, which is known only once the effect has started.
        Mix_Volume(channel, effectsVolume_);
        channels_[handle] = channel;
        if (log_)
            engine::logf("audio: effect %s playing%s on channel %d, %.2f s, volume %.2f",
                         path.c_str(), loop ? " looped" : "", channel, secondsOf(*chunk),
                         volumeOf(Mix_Volume(channel, -1)));
    }
    void stopEffect(int handle) override {
        auto it = channels_.find(handle);
        if (it == channels_.end()) return;
        Mix_HaltChannel(it->second);
        channels_.erase(it);
    }
    void setEffectsVolume(double v) override {
        effectsVolume_ = mixerVolume(v);
        // Channel -1 means all channels; the stored value serves effects started later.
        Mix_Volume(-1, effectsVolume_);
        if (log_) engine::logf("audio: effects volume %.2f", volumeOf(effectsVolume_));
    }

  private:
    // A chunk holds samples in the device's format.
    static double secondsOf(const Mix_Chunk& chunk) {
        int rate = 0, channels = 0;
        Uint16 format = 0;
        if (!Mix_QuerySpec(&rate, &format, &channels) || rate <= 0 || channels <= 0) return 0;
        // A frame is one sample for each channel: 16-bit stereo takes 4 bytes, so 176400 bytes at
        // 44100 Hz last 1 s.
        const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
        return static_cast<double>(chunk.alen) / frameBytes / rate;
    }

    Mix_Chunk* load(const std::string& path) {
        auto it = chunks_.find(path);
        if (it != chunks_.end()) return it->second;
        std::string full = engine::FileUtils::instance().fullPathForFilename(path);
        Mix_Chunk* chunk = full.empty() ? nullptr : Mix_LoadWAV(full.c_str());
        if (!chunk) engine::logf("audio: cannot play effect %s", path.c_str());
        // A failed load is stored as null too, so a missing effect is looked up and logged once,
        // not at each play.
        chunks_[path] = chunk;
        return chunk;
    }

    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> channels_;  // effect handle -> mixer channel
    int effectsVolume_ = MIX_MAX_VOLUME;
    bool log_;
};

}  // namespace

std::unique_ptr<engine::AudioBackend> openSdlAudio(bool log) {
    // A null result means there is no backend, and the device is left unopened.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::logf("audio: no sound device (%s); playing silently", Mix_GetError());
        return nullptr;
    }
    // Sets how many effects can sound at once; music does not use these channels.
    Mix_AllocateChannels(32);
    return std::make_unique<SdlAudio>(log);
}

}  // namespace player
