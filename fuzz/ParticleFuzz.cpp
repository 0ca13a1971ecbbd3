// Particle files: any file is read into its ranges, and a system made from it emits
// a few steps and ends each one.

#include "FuzzSupport.h"
#include "engine/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::folder();
    const std::string file = fuzz::resource("fuzz.plist", fuzz::text(data, size));
    if (engine::ParticleSystem* system = engine::ParticleSystem::create(file)) {
        for (int i = 0; i < 5; ++i) system->update(1.0 / 60);
        system->update(2.5);
    }
    fuzz::endStep();
    return 0;
}
