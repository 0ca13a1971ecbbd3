#pragma once
// The framework's base classes as modules of the registry ("Layer", "SpriteLayer"), so
// that an earlier copy of a class, registered as a variant under the same name, can be
// started in place of the live class. The game itself makes its layers directly.

#include <string>

#include "core/ModuleNames.h"
#include "layers/LayerClass.h"

namespace layer_classes {

constexpr const char* kLayerModule = module_names::kLayer;
constexpr const char* kSpriteLayerModule = module_names::kSpriteLayer;

// Registers a class under a module name; variant "" is the live class.
bool registerClass(const std::string& module, const LayerClass& cls,
                   const std::string& variant = "");

// The class of the module in force: the live one unless a variant is selected.
// Throws when the selected variant is not registered.
const LayerClass& classOf(const std::string& module);

}  // namespace layer_classes
