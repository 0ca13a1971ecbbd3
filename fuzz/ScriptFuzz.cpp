// The runner's script parser: any text parses within the time limits or names its
// malformed line.

#include "FuzzSupport.h"
#include "player/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    player::ScriptParse parsed = player::parseScript(fuzz::text(data, size));
    if (const auto* script = std::get_if<player::Script>(&parsed)) {
        for (const player::Command& command : script->commands) {
            if (!(command.at >= 0 && command.at <= player::kMaxScriptSeconds)) __builtin_trap();
        }
    } else if (std::get<player::ScriptError>(parsed).line < 1) {
        __builtin_trap();
    }
    return 0;
}
