#pragma once
// What a particle file says: the usual emitter keys of particle property lists.
// Emission angles are degrees counter-clockwise from +x (the files' convention);
// spins are degrees clockwise like every other rotation of the engine.

#include <optional>
#include <string>

#include "engine/BlendFunc.h"
#include "engine/Geometry.h"

namespace engine {

struct ColorF {
    double r = 1, g = 1, b = 1, a = 1;
};

struct ParticleConfig {
    // The ranges a file's numbers are read into (a number that is not finite takes the
    // default): at most kMaxParticles alive and kMaxEmissionRate emitted a second; times
    // (duration, life) up to kMaxSeconds, a duration below 0 meaning endless; sizes from
    // -1 ("as at start") to kMaxSize; angles and turns within ±kMaxDegrees; positions,
    // speeds, accelerations and radii within ±kMaxCoordinate; colours from 0 to 1.
    static constexpr int kMaxParticles = 10000;
    static constexpr double kMaxEmissionRate = 100000;
    static constexpr double kMaxSeconds = 86400;
    static constexpr double kMaxSize = 4096;
    static constexpr double kMaxDegrees = 36000;
    static constexpr double kMaxCoordinate = 100000;

    enum class Mode { Gravity, Radial };
    Mode mode = Mode::Gravity;
    int maxParticles = 50;
    double duration = -1;  // seconds; -1 emits until stopped
    double emissionRate = 10;
    double life = 1, lifeVar = 0;
    double angle = 90, angleVar = 0;
    Vec2 sourceVar;
    double startSize = 16, startSizeVar = 0, endSize = -1, endSizeVar = 0;  // -1: as at start
    double startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    ColorF startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
    // Gravity mode.
    Vec2 gravity;
    double speed = 0, speedVar = 0;
    double radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
    // Radial mode.
    double startRadius = 0, startRadiusVar = 0, endRadius = 0, endRadiusVar = 0;
    double rotatePerSecond = 0, rotatePerSecondVar = 0;
    BlendFunc blend{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
    std::string texturePath;  // resolved against the file's folder

    // Reads a particle file; nothing (and a log line) when it is missing or unreadable.
    static std::optional<ParticleConfig> load(const std::string& path);
};

}  // namespace engine
