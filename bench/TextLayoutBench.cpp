// Text layout: wrapping a name made of one long word, as a feed may send, into the
// More Games popup's name box. The time grows with the length, not its square.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/FontFace.h"
#include "engine/TextRaster.h"

namespace {

void BM_LayoutOneLongWord(benchmark::State& state) {
    std::shared_ptr<engine::FontFace> font = engine::FontFace::forName("Helvetica");
    const std::u32string word(static_cast<size_t>(state.range(0)), U'W');
    for (auto _ : state) benchmark::DoNotOptimize(engine::layoutLines(word, *font, 26, 340));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayoutOneLongWord)->RangeMultiplier(10)->Range(100, 1000000)->Complexity();

}  // namespace
