// The configuration reader on any text: lines, quoted fields, numbers and points.

#include "FuzzSupport.h"
#include "shell/ConfigCSV.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::folder();
    const ConfigCSV csv(fuzz::text(data, size), "fuzz.csv");
    csv.hasSettings();
    for (const auto& key : csv._csvkeys) {
        if (!key) continue;
        csv.string(*key);
        csv.number(*key);
        csv.point(*key);
        csv.size(*key);
        csv.stringCoord(*key);
    }
    csv.numberKeyContains("a");
    csv.pointKeyContains("");
    ConfigCSV::readNumber(fuzz::text(data, size));
    return 0;
}
