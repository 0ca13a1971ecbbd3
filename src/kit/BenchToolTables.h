#pragma once
// The tool tables of the spa and the makeup benches, built when config_bench loads:
// the device pickers, the canvas and the data module's bench layout tables are read
// then and fixed for the run.

#include "core/DataTable.h"
#include "kit/BenchToolEntry.h"

ToolTable spaBenchTools();
ToolTable makeupBenchTools();
// The nail station's benches: the hand (one page) and the finger close-up (two pages).
ToolTable handBenchTools();
ToolTable fingerBenchTools();

// The entry of the next-scene button: the station's way on, tapped in place.
BenchToolEntry nextSceneEntry(int tag, int page, double x, double y);
// A tool entry that takes the picture and the position of a bench layout record.
BenchToolEntry entryOfRecord(const data::Table& bench, const char* key, int tag, int page,
                             double xShift = 0, double yShift = 0);
