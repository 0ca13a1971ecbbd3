#pragma once
// The audio engine. The recording back end plays nothing and notes every call, so
// tests can read what was played, stopped and at which volume; the window player
// installs a back end that really plays.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& path, bool loop) {}
    virtual void stopMusic() {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    virtual void setMusicVolume(double v) {}
    virtual void playEffect(int handle, const std::string& path, bool loop) {}
    virtual void stopEffect(int handle) {}
    virtual void setEffectsVolume(double v) {}
};

class AudioEngine {
  public:
    static AudioEngine& instance();

    void preloadMusic(const std::string& path);
    void playMusic(const std::string& path, bool loop = true);
    // Stops the music; `release` also frees it.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    const std::string& currentMusic() const { return music_; }
    bool isMusicPaused() const { return musicPaused_; }
    void setMusicVolume(double v);
    double getMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    // An empty path plays nothing and returns 0.
    int playEffect(const std::string& path, bool loop = false);
    void stopEffect(int handle);
    void stopAllEffects();
    void setEffectsVolume(double v);
    double getEffectsVolume() const { return effectsVolume_; }
    // Effects started and not stopped: a looped one stays, a plain one stays until stopped
    // (the recorder does not know lengths).
    const std::map<int, std::string>& activeEffects() const { return active_; }

    // Every call in order, e.g. "playEffect sfx/a.mp3", "stopMusic release".
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<std::string>& preloadedEffects() const { return preloadedEffects_; }
    const std::vector<std::string>& preloadedMusic() const { return preloadedMusic_; }
    void clearCalls() { calls_.clear(); }

    void setBackend(std::unique_ptr<AudioBackend> backend);
    void reset();

  private:
    std::unique_ptr<AudioBackend> backend_ = std::make_unique<AudioBackend>();
    std::string music_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    double musicVolume_ = 1.0;
    double effectsVolume_ = 1.0;
    int nextHandle_ = 1;
    std::map<int, std::string> active_;
    std::vector<std::string> calls_;
    std::vector<std::string> preloadedEffects_;
    std::vector<std::string> preloadedMusic_;
};

}  // namespace engine
