#include "Sounds.h"

#include "SoundEncoding.h"
#include "SoundRecipes.h"
#include "SoundTable.h"
#include "SynthMusic.h"

namespace assetgen {

namespace {
// Peaks are rounded off below this (about -1 dB), so no sample reaches full scale even
// after the Vorbis coder's small overshoots.
constexpr float kCeiling = 0.89f;
// Some 80 kbit/s for a stereo tune.
constexpr double kTuneQuality = 0.2;
}  // namespace

std::optional<std::string> makeSound(const std::string& path, std::string& error) {
    const std::optional<sounds::SoundChoice> choice = sounds::soundFor(path);
    if (!choice) {
        error = "no line of the sound table (tools/assetgen/SoundTable.cpp) is for \"" + path +
                "\"; add one";
        return std::nullopt;
    }
    const sounds::Recipe recipe = choice->line->recipe;
    const double target = synth::dbToGain(sounds::levelsOf(sounds::roleOf(recipe)).rmsDb);
    synth::Rng rng = synth::Rng::forName(path);
    if (recipe == sounds::Recipe::Tune) {
        synth::Stereo tune = sounds::renderTune(choice->params, rng);
        synth::levelTo(tune, target, kCeiling);
        return sounds::encodeVorbis(tune, kTuneQuality, static_cast<uint32_t>(rng.next()));
    }
    synth::Mono effect = sounds::renderEffect(recipe, choice->params, rng);
    if (effect.empty()) {
        error = std::string("the ") + sounds::nameOf(recipe) + " recipe made no sound for \"" +
                path + "\"";
        return std::nullopt;
    }
    synth::levelTo(effect, target, kCeiling);
    return sounds::encodeWav(effect);
}

}  // namespace assetgen
