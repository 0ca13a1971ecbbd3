// Exported armature files: any file is read or refused, and each armature it defines
// plays its first movement for a few steps.

#include "FuzzSupport.h"
#include "engine/Armature.h"
#include "engine/ArmatureData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::folder();
    engine::ArmatureDataManager& armatures = engine::ArmatureDataManager::instance();
    armatures.reset();
    const std::string file = fuzz::resource("fuzz.ExportJson", fuzz::text(data, size));
    if (armatures.addArmatureFileInfo(file)) {
        for (const char* name : {"fuzz", "mainchoose1", "a"}) {
            engine::Armature* armature = engine::Armature::create(name);
            if (!armature) continue;
            armature->getAnimation()->playWithIndex(0);
            for (int i = 0; i < 5; ++i) armature->getAnimation()->update(0.1);
        }
    }
    armatures.removeArmatureFileInfo(file);
    fuzz::endStep();
    return 0;
}
