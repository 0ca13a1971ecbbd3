#pragma once
// The shape of a popup, shared by whoever builds one and whoever shows one: a builder
// makes the popup layer around a dismiss call that any of its buttons may make.

#include <functional>

namespace engine {
class Node;
}

namespace G {

// Called by any of the popup's buttons; takes the popup away 0.1 s later.
using PopupDismiss = std::function<void()>;
// Builds the popup layer (canvas-sized, anchored at its centre) around the dismiss.
using PopupCreate = std::function<engine::Node*(PopupDismiss dismiss)>;

}  // namespace G
