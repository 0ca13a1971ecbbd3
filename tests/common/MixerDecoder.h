#pragma once
// SDL_mixer on SDL's dummy audio driver, in the test's own process: it decodes a sound
// file as the window player's mixer does (by its content, whatever its extension), so a
// test reads the very samples the player would play. Floats, 44.1 kHz, stereo.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "SoundAnalysis.h"

class MixerDecoder {
  public:
    MixerDecoder() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ready_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) == 0;
    }
    ~MixerDecoder() {
        if (ready_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    MixerDecoder(const MixerDecoder&) = delete;
    MixerDecoder& operator=(const MixerDecoder&) = delete;

    bool ready() const { return ready_; }
    std::string error() const { return Mix_GetError(); }

    // The samples of a file as an effect (a chunk), or nothing when the mixer refuses it.
    std::optional<Pcm> effect(const std::string& file) const {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
        if (!chunk) return std::nullopt;
        Pcm pcm;
        const float* samples = reinterpret_cast<const float*>(chunk->abuf);
        const size_t frames = chunk->alen / (2 * sizeof(float));
        pcm.left.resize(frames);
        pcm.right.resize(frames);
        for (size_t i = 0; i < frames; ++i) {
            pcm.left[i] = samples[2 * i];
            pcm.right[i] = samples[2 * i + 1];
        }
        Mix_FreeChunk(chunk);
        return pcm;
    }

    // How the mixer takes a file as music: its kind and length in seconds.
    struct Music {
        Mix_MusicType type;
        double seconds;
    };
    std::optional<Music> music(const std::string& file) const {
        Mix_Music* m = Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
        if (!m) return std::nullopt;
        Music found{Mix_GetMusicType(m), Mix_MusicDuration(m)};
        Mix_FreeMusic(m);
        return found;
    }

  private:
    bool ready_ = false;
};
