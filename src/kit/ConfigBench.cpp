/*
 * Fills a table of factories for tool benches and wardrobe strips and registers its loader with
 * the module registry. Tool benches capture their entries and shape at load, while strips take
 * their size and item count at each call. table() is the way callers reach the result.
 */
#include "kit/ConfigBench.h"

#include <string>

#include "core/DevicePickers.h"
#include "core/ModuleRegistry.h"
#include "kit/BenchFactory.h"
#include "kit/BenchToolTables.h"

namespace config_bench {

namespace {

// Fixes the look and the picture pattern now and leaves size and count to the caller; both are
// captured by value because the function outlives this call.
DressBenchMember dressMember(const DressBenchLook& look, std::string format) {
    return [look, format = std::move(format)](double w, double h, int num) {
        return DressBench::create(w, h, num, format, look);
    };
}

std::any load() {
    ConfigBenchTable table;
    // The device pickers are applied now: every bench of the run has these shapes.
    table.createSpaBench = createBenchFunc(spaBenchTools(), {G::iOSValue(300.0, 320.0, 350.0), 6});
    table.createMakeupBench =
        createBenchFunc(makeupBenchTools(), {G::iOSValue(350.0, 370.0, 400.0), 9});
    // The nail benches stand below the sidebar's background.
    table.createHandMakeupBench =
        createBenchFunc(handBenchTools(), {G::iOSValue(170.0, 250.0, 230.0), 1});
    table.createFingerBench =
        createBenchFunc(fingerBenchTools(), {G::iOSValue(170.0, 250.0, 230.0), 2});
    table.createDressBench = dressMember(kTurningDressBench, "images/dress/dress/%d.png");
    table.createDressBenchWheel = dressMember(kTurningDressBench, "images/dress/dress/w%d.png");
    table.createDressWomanBench =
        dressMember(kTurningDressBench, "images/dresswoman/dressother/%d.png");
    table.createDressWomanBenchWheel =
        dressMember(kTurningDressBench, "images/dresswoman/dressother/w%d.png");
    table.createDressManBench = dressMember(kPlainDressBench, "images/dressman/dressother/%d.png");
    table.createDressChildBench =
        dressMember(kTurningDressBench, "images/dresschild/dressother/%d.png");
    return table;
}

// The constant exists for its initialiser, which registers the loader during static
// initialisation.
const bool registered = shell::registerModule(kModule, load);

}  // namespace

const ConfigBenchTable& table() {
    // The type asked for must be the one load() returns.
    return shell::ModuleRegistry::instance().table<ConfigBenchTable>(kModule);
}

}  // namespace config_bench
