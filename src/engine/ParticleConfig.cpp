/*
 * Turns the text of a particle property list into a ParticleConfig. The text is parsed to a
 * dictionary, and nearly all numbers are then pulled through one Reader, which limits each before
 * it is stored. Struct defaults are passed in as fallbacks, so an absent key leaves its field
 * usable. Only a missing file, a failed parse or a root that is not a dictionary makes the load
 * fail; a bad single value does not. The particle count and lifespan have to be read before the
 * emission rate, whose default is derived from them.
 */
#include "engine/ParticleConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/Plist.h"
#include "engine/ResourceLog.h"

namespace engine {

namespace {

// Every number of a particle file is read into a range the emitter can work with: a
// value that is not a finite number takes the default, one outside its range the
// nearest end. The ranges are in ParticleConfig.h.
struct Reader {
    const PlistValue& d;
    double operator()(const std::string& key, double fallback, double lo, double hi) const {
        double v = d.numberOr(key, fallback);
        // The finite test has to come first: clamp hands NaN straight back, since every comparison
        // with it is false. Infinity takes the fallback too, not the nearest end.
        return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
    }
    double coordinate(const std::string& key) const {
        return (*this)(key, 0, -ParticleConfig::kMaxCoordinate, ParticleConfig::kMaxCoordinate);
    }
    double angle(const std::string& key, double fallback = 0) const {
        return (*this)(key, fallback, -ParticleConfig::kMaxDegrees, ParticleConfig::kMaxDegrees);
    }
    // The lower end is -1 and not 0 so that the "as at start" mark of the end size survives the
    // clamp.
    double size(const std::string& key, double fallback) const {
        return (*this)(key, fallback, -1, ParticleConfig::kMaxSize);
    }
    ColorF color(const std::string& prefix, const ColorF& fallback) const {
        return {(*this)(prefix + "Red", fallback.r, 0, 1),
                (*this)(prefix + "Green", fallback.g, 0, 1),
                (*this)(prefix + "Blue", fallback.b, 0, 1),
                (*this)(prefix + "Alpha", fallback.a, 0, 1)};
    }
    // The range is applied while the value is still a double, so the cast cannot overflow; a
    // fraction is dropped, 770.9 becoming 770.
    int code(const std::string& key, int fallback) const {
        return static_cast<int>((*this)(key, fallback, 0, 0xffff));
    }
};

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
    const Reader read{d};
    ParticleConfig c;
    // Only exactly 1 selects radial. Any other number, NaN included, compares unequal and gives
    // gravity, so this key needs no range.
    c.mode = d.numberOr("emitterType", 0) == 1 ? Mode::Radial : Mode::Gravity;
    c.maxParticles = static_cast<int>(read("maxParticles", c.maxParticles, 0, kMaxParticles));
    c.duration = read("duration", c.duration, -1, kMaxSeconds);
    c.life = read("particleLifespan", c.life, 0, kMaxSeconds);
    c.lifeVar = read("particleLifespanVariance", 0, 0, kMaxSeconds);
    // Without the key, the rate is the one that keeps maxParticles alive in a steady state: 50
    // particles living 2 s give 25 a second. The test on life avoids a division by zero. The
    // derived rate is limited as well: 10000 / 0.01 is cut from 1000000 to 100000.
    c.emissionRate =
        read("emissionRate", c.life > 0 ? c.maxParticles / c.life : 10, 0, kMaxEmissionRate);
    c.angle = read.angle("angle", c.angle);
    c.angleVar = read.angle("angleVariance");
    c.sourceVar = Vec2(read.coordinate("sourcePositionVariancex"),
                       read.coordinate("sourcePositionVariancey"));
    c.startSize = read.size("startParticleSize", c.startSize);
    c.startSizeVar = read.size("startParticleSizeVariance", 0);
    c.endSize = read.size("finishParticleSize", -1);
    c.endSizeVar = read.size("finishParticleSizeVariance", 0);
    c.startSpin = read.angle("rotationStart");
    c.startSpinVar = read.angle("rotationStartVariance");
    c.endSpin = read.angle("rotationEnd");
    c.endSpinVar = read.angle("rotationEndVariance");
    c.startColor = read.color("startColor", c.startColor);
    c.startColorVar = read.color("startColorVariance", {0, 0, 0, 0});
    c.endColor = read.color("finishColor", c.endColor);
    c.endColorVar = read.color("finishColorVariance", {0, 0, 0, 0});
    c.gravity = Vec2(read.coordinate("gravityx"), read.coordinate("gravityy"));
    c.speed = read.coordinate("speed");
    c.speedVar = read.coordinate("speedVariance");
    c.radialAccel = read.coordinate("radialAcceleration");
    c.radialAccelVar = read.coordinate("radialAccelVariance");
    c.tangentialAccel = read.coordinate("tangentialAcceleration");
    c.tangentialAccelVar = read.coordinate("tangentialAccelVariance");
    // The file's maxRadius is where a particle starts and minRadius where it ends; nothing
    // requires the first to be the larger.
    c.startRadius = read.coordinate("maxRadius");
    c.startRadiusVar = read.coordinate("maxRadiusVariance");
    c.endRadius = read.coordinate("minRadius");
    c.endRadiusVar = read.coordinate("minRadiusVariance");
    c.rotatePerSecond = read.angle("rotatePerSecond");
    c.rotatePerSecondVar = read.angle("rotatePerSecondVariance");
    c.blend.src = blendFactorFromCode(read.code("blendFuncSource", 0x302), BlendFactor::SrcAlpha);
    c.blend.dst = blendFactorFromCode(read.code("blendFuncDestination", 0x303),
                                      BlendFactor::OneMinusSrcAlpha);
    std::string texture = d.stringOr("textureFileName", "");
    if (!texture.empty()) {
        size_t slash = path.find_last_of('/');
        // The slash stays in the folder, so "fx/fire.plist" gives "fx/" and a bare file name gives
        // an empty folder; either can be put before the texture name as it is.
        std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
        // A name found on its own (through the search paths) wins over the folder's.
        c.texturePath =
            FileUtils::instance().isFileExist(folder + texture) ? folder + texture : texture;
    }
    return c;
}

}  // namespace engine
