/*
 * Holds the sound-on volumes and the mute flag, and passes those volumes or zeros to the sound
 * wrapper.
 */
#include "core/SoundSettings.h"

#include "core/SoundWrapper.h"

namespace G {

double defaultMusicVolume = 0.6;
double defaultEffectsVolume = 1.0;
bool isSoundMute = false;

void soundMute(bool mute) {
    sound::setMusicVolume(mute ? 0.0 : defaultMusicVolume);
    sound::setEffectsVolume(mute ? 0.0 : defaultEffectsVolume);
    isSoundMute = mute;
}

// Sets variables only; no volume reaches the audio engine until soundMute runs.
void loadSoundSettings() {
    defaultMusicVolume = 0.6;
    defaultEffectsVolume = 1.0;
    isSoundMute = false;
}

}  // namespace G
