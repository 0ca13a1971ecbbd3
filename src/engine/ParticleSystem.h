#pragma once
// A particle system loaded from a particle file.
//
// - It emits from its origin, spread by the file's position variance, at the file's
//   rate until stopped or until the file's duration has run out (isActive() is then
//   false). Particles already out live to their end; nothing removes the system.
// - Created, it emits at once; resetSystem() starts emission again from the beginning
//   (one burst per restart for a finite duration); stopSystem() ends emission.
// - Position type Free: particles are emitted through the emitter's world transform
//   at that moment (its place, turn and scale: a scaled emitter emits a scaled burst)
//   and then stay in the world where they are when the emitter moves. Relative and
//   Grouped: particles live in the emitter's own space and follow it entirely.
// - It runs while in the running scene, hidden or not, paused with the game. Its
//   random draws come from its own generator, seeded from the game's random source
//   when it is made, so a seeded run is repeatable.

#include <random>
#include <string>
#include <vector>

#include "engine/ParticleConfig.h"
#include "engine/Texture2D.h"
#include "engine/TickingNode.h"

namespace engine {

enum class PositionType { Free, Relative, Grouped };

class ParticleSystem : public TickingNode {
  public:
    // nullptr (and a log line) when the file is missing or unreadable.
    static ParticleSystem* create(const std::string& plist);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, const std::string& name);
    std::string className() const override { return "ParticleSystem"; }
    std::string picturePath() const override { return file_; }

    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    void setPositionType(PositionType t) { positionType_ = t; }
    PositionType getPositionType() const { return positionType_; }
    double getDuration() const { return config_.duration; }
    void setDuration(double d) { config_.duration = d; }
    const ParticleConfig& getConfig() const { return config_; }
    void setBlendFunc(const BlendFunc& b) { config_.blend = b; }

    // Moves the system on by dt seconds (the frame tick calls it).
    void update(double dt);

    void draw(Renderer& renderer, const Affine& transform, double alpha) override;

    struct Particle {
        Vec2 pos, start;  // world (free) or own space; start: where it was emitted
        Vec2 dir;
        double radialAccel = 0, tangentialAccel = 0;
        double angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
        ColorF color, deltaColor;
        double size = 0, deltaSize = 0, spin = 0, deltaSpin = 0;
        double life = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }

  protected:
    void tick(double dt) override { update(dt); }

  private:
    ParticleSystem() = default;
    void emit();
    double spread(double base, double variance);

    ParticleConfig config_;
    std::string file_;
    RefPtr<Texture2D> texture_;
    PositionType positionType_ = PositionType::Free;
    std::vector<Particle> particles_;
    bool active_ = true;
    double elapsed_ = 0, emitCounter_ = 0;
    std::mt19937_64 random_;
};

}  // namespace engine
