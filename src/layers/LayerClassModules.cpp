/*
 * Puts pointers to class objects into the module registry and reads them back by module name, so a
 * lookup gives the variant in force. The two live classes register themselves during static
 * initialisation.
 */
#include "layers/LayerClassModules.h"

#include "core/ModuleRegistry.h"
#include "layers/SpriteLayer.h"

namespace layer_classes {

bool registerClass(const std::string& module, const LayerClass& cls, const std::string& variant) {
    shell::ModuleOptions options;
    options.variant = variant;
    // Only the address is captured, so the class object must outlive its registration.
    const LayerClass* registered = &cls;
    return shell::registerModule(
        module, [registered] { return std::any(registered); }, options);
}

const LayerClass& classOf(const std::string& module) {
    return *shell::ModuleRegistry::instance().table<const LayerClass*>(module);
}

namespace {
const bool liveLayer = registerClass(kLayerModule, Layer::kClass);
const bool liveSpriteLayer = registerClass(kSpriteLayerModule, SpriteLayer::kClass);
}  // namespace

}  // namespace layer_classes
