// The nail station's finger table: per finger the fingertip arrow and touch zone (in the
// hand picture's coordinates), the close-up (in the model layer's), the nail's origin
// and diamond zone (in the nail layer's) and the finished nail's place on the hand.

#include "kit/NumberedPath.h"
#include "scenes/nails/NailStation.h"

namespace scene_handmakeup {

namespace {

using engine::Size;
using engine::Vec2;

// clang-format off
const std::array<Finger, 5> kFingers{{
    {_tagThumb, "_tagThumb", "Thumb", 201, Vec2(527, 577), 211, Vec2(480, 525), Size(60, 70),
     "hand/Thumb/%d.png", Vec2(128, 96), Vec2(343, 551), Vec2(343, 551), Size(230, 300),
     Vec2(492, 413), 0.24, "_layerLThumb", "_layerRThumb"},
    {_tagIndexFinger, "_tagIndexFinger", "InFinger", 202, Vec2(406, 815), 212, Vec2(396, 785),
     Size(50, 60), "hand/InFinger/%d.png", Vec2(167, 49), Vec2(317, 579), Vec2(317, 579),
     Size(170, 270), Vec2(389, 630), 0.26, "_layerLInFinger", "_layerRInFinger"},
    {_tagMedius, "_tagMedius", "Medius", 203, Vec2(256, 897), 213, Vec2(247, 862), Size(50, 60),
     "hand/Medius/%d.png", Vec2(221, 0), Vec2(233, 549), Vec2(233, 549), Size(180, 310),
     Vec2(259, 709), 0.26, "_layerLMedius", "_layerRMedius"},
    // The ring and little fingers' diamond zones start a little above their nails.
    {_tagRingFinger, "_tagRingFinger", "RiFinger", 204, Vec2(130, 843), 214, Vec2(121, 807),
     Size(50, 60), "hand/RiFinger/%d.png", Vec2(158, 1), Vec2(172, 602), Vec2(172, 607),
     Size(190, 290), Vec2(154, 650), 0.25, "_layerLRiFinger", "_layerRRiFinger"},
    // The little finger's close-up is the same for every girl.
    {_tagLittleFinger, "_tagLittleFinger", "LiFinger", 205, Vec2(9, 689), 215, Vec2(10, 662),
     Size(50, 60), "hand/LiFinger/1.png", Vec2(203, 73), Vec2(221, 597), Vec2(221, 601),
     Size(180, 240), Vec2(34, 510), 0.25, "_layerLLiFinger", "_layerRLiFinger"},
}};
// clang-format on

}  // namespace

const std::array<Finger, 5>& fingerTable() {
    return kFingers;
}

const Finger* fingerOf(int tag) {
    for (const Finger& f : kFingers)
        if (f.tag == tag) return &f;
    return nullptr;
}

std::optional<HandPlace> wholeHaPos(const std::string& key) {
    for (const Finger& f : kFingers)
        if (key == f.key) return HandPlace{f.onHand, f.onHandScale};
    return std::nullopt;
}

std::string closeUpPicture(const Finger& finger, int characterId) {
    const std::string pattern = finger.closeUp;
    return pattern.find('%') == std::string::npos ? pattern : numberedPath(pattern, characterId);
}

const char* finishFolder(Finish finish) {
    return finish == Finish::Matt ? "matt" : "light";
}

std::string colourPicture(const Finger& finger, Finish finish, int n) {
    return "hand/" + std::string(finger.folder) + "/" + finishFolder(finish) + "/" +
           std::to_string(n) + ".png";
}

std::string brushPicture(Finish finish, int n) {
    return "hand/tool/" + std::string(finishFolder(finish)) + "/" + std::to_string(n) + ".png";
}

}  // namespace scene_handmakeup
