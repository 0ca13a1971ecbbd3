#pragma once
// The nail station's hand-over to the show: the finished index, middle, ring and little
// nails of each hand in a show nail layer of their own, and each hand's whole-hand set
// (0: none). It travels in shell::SceneArgs; whoever holds it keeps the nails alive.

#include "engine/Node.h"
#include "engine/Ref.h"

namespace shell {

struct NailHandOver {
    engine::RefPtr<engine::Node> left, right;
    int lNum = 0, rNum = 0;
};

}  // namespace shell
