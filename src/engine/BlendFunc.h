#pragma once
// Blend functions as (source factor, destination factor) pairs with the meanings of
// the usual graphics API: result = source * sourceFactor + destination * destFactor.
//
// Every picture is held premultiplied, so a source factor of SRC_ALPHA is applied as
// ONE: the texels already carry their alpha, and the pair then does what it does for
// straight colours ((SRC_ALPHA, ONE_MINUS_SRC_ALPHA) is normal blending, (SRC_ALPHA,
// ONE) is additive).

namespace engine {

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor,
    OneMinusDstColor,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }

    // Premultiplied "over": the default of every sprite.
    static constexpr BlendFunc alphaPremultiplied() {
        return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
    }
    static constexpr BlendFunc alphaNonPremultiplied() {
        return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
    }
    static constexpr BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
    static constexpr BlendFunc disable() { return {BlendFactor::One, BlendFactor::Zero}; }
};

// The numeric factor codes of particle files (0, 1, 0x300…0x307).
BlendFactor blendFactorFromCode(int code, BlendFactor fallback);

}  // namespace engine
