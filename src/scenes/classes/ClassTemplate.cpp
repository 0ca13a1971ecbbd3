/*
 * Registers the class during static initialisation. The registry gets a callback that wraps create
 * in a SampleClassTable inside std::any, so a reader must cast to exactly that type.
 */
#include "scenes/classes/ClassTemplate.h"

#include "core/Log.h"
#include "core/ModuleRegistry.h"

TheSampleClassName* TheSampleClassName::create() {
    return new TheSampleClassName();
}

void TheSampleClassName::anotherMemberMethod() {
    cclog("hey man");
}

namespace {

shell::ModuleOptions asVariant() {
    shell::ModuleOptions options;
    options.variant = TheSampleClassName::kVariant;
    return options;
}

const bool registered = shell::registerModule(
    TheSampleClassName::kModule,
    [] { return std::any(SampleClassTable{&TheSampleClassName::create}); }, asVariant());

}  // namespace
