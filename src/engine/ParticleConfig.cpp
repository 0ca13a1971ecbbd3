#include "engine/ParticleConfig.h"

#include "engine/FileUtils.h"
#include "engine/Plist.h"
#include "engine/ResourceLog.h"

namespace engine {

namespace {
ColorF colorOf(const PlistValue& d, const std::string& prefix, const ColorF& fallback) {
    return {d.numberOr(prefix + "Red", fallback.r), d.numberOr(prefix + "Green", fallback.g),
            d.numberOr(prefix + "Blue", fallback.b), d.numberOr(prefix + "Alpha", fallback.a)};
}
}  // namespace

std::optional<ParticleConfig> ParticleConfig::load(const std::string& path) {
    auto text = FileUtils::instance().getStringFromFile(path);
    if (!text) {
        logMissingFile(path, "particles");
        return std::nullopt;
    }
    std::string reason;
    auto root = parsePlist(*text, &reason);
    if (!root || root->kind != PlistValue::Kind::Dict) {
        logBrokenFile(path, "particles", root ? "not a dictionary" : reason);
        return std::nullopt;
    }
    const PlistValue& d = *root;
    ParticleConfig c;
    c.mode = d.numberOr("emitterType", 0) == 1 ? Mode::Radial : Mode::Gravity;
    c.maxParticles = static_cast<int>(d.numberOr("maxParticles", c.maxParticles));
    c.duration = d.numberOr("duration", c.duration);
    c.life = d.numberOr("particleLifespan", c.life);
    c.lifeVar = d.numberOr("particleLifespanVariance", 0);
    c.emissionRate = d.numberOr("emissionRate", c.life > 0 ? c.maxParticles / c.life : 10);
    c.angle = d.numberOr("angle", c.angle);
    c.angleVar = d.numberOr("angleVariance", 0);
    c.sourceVar =
        Vec2(d.numberOr("sourcePositionVariancex", 0), d.numberOr("sourcePositionVariancey", 0));
    c.startSize = d.numberOr("startParticleSize", c.startSize);
    c.startSizeVar = d.numberOr("startParticleSizeVariance", 0);
    c.endSize = d.numberOr("finishParticleSize", -1);
    c.endSizeVar = d.numberOr("finishParticleSizeVariance", 0);
    c.startSpin = d.numberOr("rotationStart", 0);
    c.startSpinVar = d.numberOr("rotationStartVariance", 0);
    c.endSpin = d.numberOr("rotationEnd", 0);
    c.endSpinVar = d.numberOr("rotationEndVariance", 0);
    c.startColor = colorOf(d, "startColor", c.startColor);
    c.startColorVar = colorOf(d, "startColorVariance", {0, 0, 0, 0});
    c.endColor = colorOf(d, "finishColor", c.endColor);
    c.endColorVar = colorOf(d, "finishColorVariance", {0, 0, 0, 0});
    c.gravity = Vec2(d.numberOr("gravityx", 0), d.numberOr("gravityy", 0));
    c.speed = d.numberOr("speed", 0);
    c.speedVar = d.numberOr("speedVariance", 0);
    c.radialAccel = d.numberOr("radialAcceleration", 0);
    c.radialAccelVar = d.numberOr("radialAccelVariance", 0);
    c.tangentialAccel = d.numberOr("tangentialAcceleration", 0);
    c.tangentialAccelVar = d.numberOr("tangentialAccelVariance", 0);
    c.startRadius = d.numberOr("maxRadius", 0);
    c.startRadiusVar = d.numberOr("maxRadiusVariance", 0);
    c.endRadius = d.numberOr("minRadius", 0);
    c.endRadiusVar = d.numberOr("minRadiusVariance", 0);
    c.rotatePerSecond = d.numberOr("rotatePerSecond", 0);
    c.rotatePerSecondVar = d.numberOr("rotatePerSecondVariance", 0);
    c.blend.src = blendFactorFromCode(static_cast<int>(d.numberOr("blendFuncSource", 0x302)),
                                      BlendFactor::SrcAlpha);
    c.blend.dst = blendFactorFromCode(static_cast<int>(d.numberOr("blendFuncDestination", 0x303)),
                                      BlendFactor::OneMinusSrcAlpha);
    std::string texture = d.stringOr("textureFileName", "");
    if (!texture.empty()) {
        size_t slash = path.find_last_of('/');
        std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
        // A name found on its own (through the search paths) wins over the folder's.
        c.texturePath =
            FileUtils::instance().isFileExist(folder + texture) ? folder + texture : texture;
    }
    return c;
}

}  // namespace engine
