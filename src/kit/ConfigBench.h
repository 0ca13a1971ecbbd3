#pragma once
// The bench module `config_bench`: the tool benches of the spa, the makeup and the nail
// stations and the wardrobes' strips. Loading it (after the data module and the canvas)
// builds the tool tables; every call of a factory builds a fresh bench or strip, which
// the caller places and lists as a responder of its root layer.

#include <functional>

#include "core/ModuleNames.h"
#include "kit/DressBench.h"
#include "layers/BenchLayer.h"

// A strip of w x h with num category items and the next button.
using DressBenchMember = std::function<DressBench*(double w, double h, int num)>;

struct ConfigBenchTable {
    // Six pages of the spa's tools; nine of the makeup station's. Tools are found by
    // getTool(page, n) or getTool(tag); both answer null for what the bench lacks.
    std::function<BenchLayer*()> createSpaBench;
    std::function<BenchLayer*()> createMakeupBench;
    // The nail station's: one page of the hand's tools, two of the open finger's.
    std::function<BenchLayer*()> createHandMakeupBench;
    std::function<BenchLayer*()> createFingerBench;

    // The wardrobes' strips (items "…/%d.png", wheels "…/w%d.png").
    DressBenchMember createDressBench;            // the girl's categories, turning
    DressBenchMember createDressBenchWheel;       // the girl's carriage wheels
    DressBenchMember createDressWomanBench;       // the partner's categories, turning
    DressBenchMember createDressWomanBenchWheel;  // the partner's carriage wheels
    DressBenchMember createDressManBench;         // the man's categories, plain
    DressBenchMember createDressChildBench;       // the child partner's categories, turning
};

namespace config_bench {

constexpr const char* kModule = module_names::kConfigBench;

// The module's table, loading it on first use.
const ConfigBenchTable& table();

}  // namespace config_bench
