/*
 * Writes a particle emitter's property list as text, from a manifest line's options and a colour.
 * The options that other values depend on are read first, with their defaults; two local helpers
 * then append numbers and colours to one stream. Keys for both emitter modes are written every
 * time, and emitterType says which mode is meant.
 */
#include "Particles.h"

#include <sstream>

#include "Sheets.h"

namespace assetgen {

std::string makeParticlePlist(const Resource& r, const Colour& c,
                              const std::string& textureFileName) {
    double duration = r.number("duration", 1.0);
    double count = r.number("count", 40);
    double life = r.number("life", 0.8);
    // By default particles are born as fast as they die, which keeps the emitter about full: 40
    // particles living 0.8 s need 50 a second.
    double rate = r.number("rate", count / life);
    double speed = r.number("speed", 120);
    double size = r.number("size", 24);
    // Any mode other than "radial" counts as gravity.
    bool radial = r.option("mode", "gravity") == "radial";
    // Read as a number, so additive=0 turns it off, while a value that is no number leaves it on.
    bool additive = r.number("additive", 1) != 0;
    std::ostringstream p;
    auto real = [&](const char* key, double v) {
        p << "  <key>" << key << "</key><real>" << v << "</real>\n";
    };
    p << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n";
    real("duration", duration);
    real("maxParticles", count);
    real("emissionRate", rate);
    real("particleLifespan", life);
    // Variances are shares of the value they belong to, so they follow the options: a life of 0.8
    // varies by 0.2, a speed of 120 by 36.
    real("particleLifespanVariance", life * 0.25);
    real("angle", 90);
    // 180 degrees either way covers the full circle, so particles leave in all directions.
    real("angleVariance", 180);
    real("speed", speed);
    real("speedVariance", speed * 0.3);
    real("gravityx", 0);
    real("gravityy", r.number("gravity", -60));
    real("radialAcceleration", 0);
    real("tangentialAcceleration", 0);
    real("emitterType", radial ? 1 : 0);
    real("maxRadius", r.number("radius", 80));
    real("maxRadiusVariance", 10);
    real("minRadius", 0);
    real("rotatePerSecond", 90);
    real("rotatePerSecondVariance", 0);
    // One option serves both axes, so the area particles start from is as wide as it is high.
    real("sourcePositionVariancex", r.number("spread", 10));
    real("sourcePositionVariancey", r.number("spread", 10));
    real("startParticleSize", size);
    real("startParticleSizeVariance", size * 0.3);
    real("finishParticleSize", size * 0.3);
    real("finishParticleSizeVariance", 0);
    real("rotationStart", 0);
    real("rotationStartVariance", 180);
    real("rotationEnd", 0);
    real("rotationEndVariance", 0);
    // A colour as the four keys prefix + Red, Green, Blue, Alpha.
    auto colour = [&](const std::string& prefix, double r, double g, double b, double a) {
        const std::pair<const char*, double> parts[] = {
            {"Red", r}, {"Green", g}, {"Blue", b}, {"Alpha", a}};
        for (const auto& [name, value] : parts) real((prefix + name).c_str(), value);
    };
    colour("startColor", c.r / 255.0, c.g / 255.0, c.b / 255.0, 1);
    colour("startColorVariance", 0.1, 0.1, 0.1, 0);
    // Same colour as the start but with alpha 0, and no variance below, so a particle fades out
    // completely by the end of its life.
    colour("finishColor", c.r / 255.0, c.g / 255.0, c.b / 255.0, 0);
    colour("finishColorVariance", 0, 0, 0, 0);
    // The additive option changes the destination factor alone; the source factor is the same
    // either way.
    p << "  <key>blendFuncSource</key><integer>" << 770 << "</integer>\n"
      << "  <key>blendFuncDestination</key><integer>" << (additive ? 1 : 771) << "</integer>\n"
      << "  <key>positionType</key><integer>0</integer>\n"
      << "  <key>textureFileName</key><string>" << xmlEscape(textureFileName) << "</string>\n"
      << "</dict>\n</plist>\n";
    return p.str();
}

}  // namespace assetgen
