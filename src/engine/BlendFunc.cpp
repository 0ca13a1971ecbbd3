/*
 * Turns a numeric blend code into its factor through one switch that keeps no state and leaves the
 * choice for unknown codes to the caller.
 */
#include "engine/BlendFunc.h"

namespace engine {

BlendFactor blendFactorFromCode(int code, BlendFactor fallback) {
    switch (code) {
        case 0:
            return BlendFactor::Zero;
        case 1:
            return BlendFactor::One;
        case 0x300:
            return BlendFactor::SrcColor;
        case 0x301:
            return BlendFactor::OneMinusSrcColor;
        case 0x302:
            return BlendFactor::SrcAlpha;
        case 0x303:
            return BlendFactor::OneMinusSrcAlpha;
        case 0x304:
            return BlendFactor::DstAlpha;
        case 0x305:
            return BlendFactor::OneMinusDstAlpha;
        case 0x306:
            return BlendFactor::DstColor;
        case 0x307:
            return BlendFactor::OneMinusDstColor;
        // Codes such as 2 or 0x308 land here, so a bad number still yields a usable factor.
        default:
            return fallback;
    }
}

}  // namespace engine
