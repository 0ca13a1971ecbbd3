#pragma once
// Sound on and off. Sound is switched by volume only: music and effects go on playing
// silently while muted.

namespace G {

extern double defaultMusicVolume;    // music volume while sound is on
extern double defaultEffectsVolume;  // effects volume while sound is on
extern bool isSoundMute;

// Muted: both volumes 0; otherwise the current default volumes. Then records the state.
void soundMute(bool mute);

// Puts the defaults back (0.6, 1.0, not muted) for a fresh start.
void loadSoundSettings();

}  // namespace G
