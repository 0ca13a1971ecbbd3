// The JSON reader: any text decodes or is refused, and what decodes is written back.

#include "FuzzSupport.h"
#include "native/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string reason;
    std::optional<native::Json> json = native::Json::parse(fuzz::text(data, size), &reason);
    if (!json) return 0;
    const std::string dumped = json->dump(2);
    // What is written back reads back.
    if (!native::Json::parse(dumped)) __builtin_trap();
    json->find("apps");
    json->stringAt("name");
    return 0;
}
