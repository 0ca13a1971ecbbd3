// Skeleton files: the input is an atlas, a line "---", then the skeleton's JSON; any pair
// is read or refused, and a skeleton made from it plays each animation for a few steps.

#include "FuzzSupport.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::folder();
    const std::string input = fuzz::text(data, size);
    const size_t split = input.find("\n---\n");
    const std::string atlas = split == std::string::npos ? input : input.substr(0, split);
    const std::string json = split == std::string::npos ? "" : input.substr(split + 5);
    fuzz::resource("fuzz.atlas", atlas);
    fuzz::resource("fuzz.json", json);
    if (engine::SkeletonAnimation* skeleton =
            engine::SkeletonAnimation::createWithFile("fuzz.json", "fuzz.atlas")) {
        if (std::shared_ptr<engine::SkeletonData> data =
                engine::SkeletonData::load("fuzz.json", "fuzz.atlas", 1.0)) {
            for (const auto& [name, animation] : data->animations) {
                skeleton->setAnimation(0, name, true);
                for (int i = 0; i < 5; ++i) skeleton->update(0.1);
            }
        }
    }
    fuzz::endStep();
    return 0;
}
