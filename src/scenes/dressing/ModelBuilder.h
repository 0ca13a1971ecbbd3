#pragma once
// The girl model builder's functions that other scenes call by name. The dressing
// station's module registers this table under "model_builder"; until it does, a call
// through it fails with the missing module, which the caller reports.

#include <functional>

namespace engine {
class Node;
}

struct ModelBuilderTable {
    // Sets the model's default eyebrow and, when a makeup layer is given (detached,
    // with no parent), puts it on the model's face under tag G::tagLayerMakeup.
    std::function<void(engine::Node* modelLayer, engine::Node* makeupLayer)>
        initModelLayerWithMakeup;
};

namespace model_builder {

constexpr const char* kModule = "model_builder";

// Calls the registered builder's initModelLayerWithMakeup; throws when no builder is
// registered.
void initModelLayerWithMakeup(engine::Node* modelLayer, engine::Node* makeupLayer);

}  // namespace model_builder
