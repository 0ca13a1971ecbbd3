/*
 * Emits, moves and draws particles as a ParticleConfig describes. update() drives it: elapsed time
 * becomes calls of emit(), then the live particles are advanced and the dead ones removed, and
 * draw() only reads the result. emit() makes all of a particle's random choices at birth and turns
 * start and end values into changes per second, so update() needs no random draws. The position
 * type decides whether stored positions are in world or emitter space; emit(), update() and draw()
 * all depend on it, so changing it while particles are out reinterprets their positions.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {
constexpr double kDegrees = M_PI / 180.0;

Color3 toColor3(const ColorF& c) {
    // Adding 0.5 before the cast rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    auto b = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return {b(c.r), b(c.g), b(c.b)};
}
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plist) {
    auto config = ParticleConfig::load(plist);
    if (!config) return nullptr;
    return createWithConfig(*config, plist);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config,
                                                 const std::string& name) {
    auto* system = new ParticleSystem();
    system->config_ = config;
    system->file_ = name;
    if (!config.texturePath.empty())
        system->texture_ = TextureCache::instance().addImage(config.texturePath);
    // One call to the shared source seeds the private generator, so the number of particles
    // emitted later does not disturb the game's other random draws.
    system->random_.seed(static_cast<uint64_t>(Random::instance().range(0, 0x7fffffff)));
    // Taking room for the full count now keeps emit() from reallocating. A negative count in a
    // hand-made config would turn into a huge size_t without the max.
    system->particles_.reserve(static_cast<size_t>(std::max(0, config.maxParticles)));
    return system;
}

// A number is drawn even when the variance is 0, so zero variances do not shift the random
// sequence. A base of 90 with a variance of 10 gives 80 to 100.
double ParticleSystem::spread(double base, double variance) {
    // Uniform in [base - variance, base + variance].
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    return base + variance * unit(random_);
}

// Restarts the clock and the emission counter only; particles already out are kept and count
// against maxParticles.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
}

// Ends emission only: update() skips its emission block while active_ is false but still moves and
// removes the particles that are out.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::emit() {
    if (static_cast<int>(particles_.size()) >= config_.maxParticles) return;
    const ParticleConfig& c = config_;
    Particle p;
    p.life = std::max(0.0, spread(c.life, c.lifeVar));
    // Besides dropping particles without a life, this keeps the divisions by p.life below away
    // from zero.
    if (p.life <= 0) return;
    bool free = positionType_ == PositionType::Free;
    // Emission happens in the emitter's space; free particles then go to the world.
    Affine toWorld = free ? nodeToWorldTransform() : Affine::identity();
    // A direction turns and scales with the node but must not shift with its place, so the
    // translation is dropped.
    Affine linear = toWorld;
    linear.tx = linear.ty = 0;
    // One scale for lengths that have no direction, the root of the area factor: a node scaled 2
    // by 8 has determinant 16 and scale 4. The fabs serves mirrored nodes, whose determinant is
    // negative.
    double scale = std::sqrt(std::fabs(toWorld.determinant()));
    Vec2 local(spread(0, c.sourceVar.x), spread(0, c.sourceVar.y));
    p.pos = toWorld.apply(local);
    p.start = toWorld.apply(Vec2());

    auto spreadColor = [&](const ColorF& base, const ColorF& var) {
        auto one = [&](double b, double v) { return std::clamp(spread(b, v), 0.0, 1.0); };
        return ColorF{one(base.r, var.r), one(base.g, var.g), one(base.b, var.b),
                      one(base.a, var.a)};
    };
    ColorF start = spreadColor(c.startColor, c.startColorVar);
    ColorF end = spreadColor(c.endColor, c.endColorVar);
    p.color = start;
    // Change per second: an alpha going from 1 to 0 over a life of 2 s gives -0.5.
    p.deltaColor = {(end.r - start.r) / p.life, (end.g - start.g) / p.life,
                    (end.b - start.b) / p.life, (end.a - start.a) / p.life};
    double startSize = std::max(0.0, spread(c.startSize, c.startSizeVar)) * scale;
    // A negative configured end size takes this particle's own start size, random part and scale
    // included, so deltaSize is 0 and the size stays constant.
    double endSize =
        c.endSize < 0 ? startSize : std::max(0.0, spread(c.endSize, c.endSizeVar)) * scale;
    p.size = startSize;
    p.deltaSize = (endSize - startSize) / p.life;
    double startSpin = spread(c.startSpin, c.startSpinVar),
           endSpin = spread(c.endSpin, c.endSpinVar);
    p.spin = startSpin;
    p.deltaSpin = (endSpin - startSpin) / p.life;

    double angle = spread(c.angle, c.angleVar) * kDegrees;
    if (c.mode == ParticleConfig::Mode::Gravity) {
        double speed = spread(c.speed, c.speedVar);
        p.dir = linear.apply(Vec2(std::cos(angle) * speed, std::sin(angle) * speed));
        p.radialAccel = spread(c.radialAccel, c.radialAccelVar) * scale;
        p.tangentialAccel = spread(c.tangentialAccel, c.tangentialAccelVar) * scale;
    } else {
        double startRadius = spread(c.startRadius, c.startRadiusVar) * scale;
        double endRadius = spread(c.endRadius, c.endRadiusVar) * scale;
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / p.life;
        // The emitter's own turn carries into the circling angle.
        double turn = std::atan2(linear.b, linear.a);
        p.angle = angle + turn;
        // Holds radians per second, whatever the field's name, because update() adds it to
        // p.angle, which is in radians: 180 in the file becomes about 3.14.
        p.degreesPerSecond = spread(c.rotatePerSecond, c.rotatePerSecondVar) * kDegrees;
    }
    particles_.push_back(p);
}

void ParticleSystem::update(double dt) {
    if (dt <= 0) return;
    if (active_ && config_.emissionRate > 0) {
        // Seconds between two particles, not particles per second: an emissionRate of 25 gives
        // 0.04. A step of 0.1 s then emits two and carries 0.02 over to the next step.
        double rate = 1.0 / config_.emissionRate;
        // No time is saved up while the system is full; otherwise the places that come free would
        // be filled by a burst for the whole wait.
        if (static_cast<int>(particles_.size()) < config_.maxParticles) emitCounter_ += dt;
        // At most one try per free place: a try that makes no particle (a life of 0)
        // still uses its share of the counter, so a step always ends.
        const int room = config_.maxParticles - static_cast<int>(particles_.size());
        for (int tries = 0; tries < room && emitCounter_ > rate; ++tries) {
            emit();
            emitCounter_ -= rate;
        }
        elapsed_ += dt;
        // Checked after emitting, so the step that crosses the end still emits its full share. A
        // duration of 0 therefore emits for one step.
        if (config_.duration >= 0 && elapsed_ > config_.duration) stopSystem();
    }
    Vec2 gravity = config_.gravity;
    // Free particles move in world space, so gravity is turned and scaled by the node's transform,
    // anew in each step. For the other types the transform given to draw() does this.
    if (positionType_ == PositionType::Free) {
        Affine toWorld = nodeToWorldTransform();
        toWorld.tx = toWorld.ty = 0;
        gravity = toWorld.apply(gravity);
    }
    for (Particle& p : particles_) {
        p.life -= dt;
        // Dead particles are only skipped here, as erasing inside the loop would invalidate its
        // iterators.
        if (p.life <= 0) continue;
        if (config_.mode == ParticleConfig::Mode::Gravity) {
            Vec2 offset = p.pos - p.start;
            double len = offset.length();
            // A particle still at its start has no radial direction. The zero vector avoids a
            // division by zero and makes the tangential direction zero as well, leaving gravity
            // alone to act.
            Vec2 radial = len > 0 ? offset * (1.0 / len) : Vec2();
            Vec2 tangential(-radial.y, radial.x);
            Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity;
            // The velocity changes before the position, so this step's acceleration already counts
            // in this step's movement.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The minus signs put the particle opposite to its angle: angle 0 and radius 10 place
            // it 10 to the left of the start.
            p.pos = p.start + Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0, p.size + p.deltaSize * dt);
        p.spin += p.deltaSpin * dt;
    }
    // remove_if keeps the survivors in order, so older particles go on being drawn beneath newer
    // ones.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.life <= 0; }),
                     particles_.end());
}

void ParticleSystem::draw(Renderer& renderer, const Affine& transform, double alpha) {
    if (!texture_ || particles_.empty()) return;
    Size tex = texture_->getContentSize();
    TexturedQuad q;
    q.texture = texture_.get();
    q.sourceRect = Rect(0, 0, tex.width, tex.height);
    q.size = tex;
    q.blend = config_.blend;
    // Free particles are in the world: undo the emitter's own transform first.
    Affine base =
        positionType_ == PositionType::Free ? transform * worldToNodeTransform() : transform;
    double opacity = alpha * getOpacity() / 255.0;
    for (const Particle& p : particles_) {
        if (p.size <= 0 || p.color.a <= 0) continue;
        // The texture's longer side is drawn p.size long and the proportions are kept: a 64x32
        // texture at size 16 has k = 0.25 and covers 16x8.
        double k = p.size / std::max(tex.width, tex.height);
        // Applied from right to left: the texture's centre goes to the origin, then comes the
        // scale, the spin and the move to the position. The picture thus turns about its centre.
        Affine t = base * Affine::translate(p.pos.x, p.pos.y) * Affine::rotate(p.spin) *
                   Affine::scale(k, k) * Affine::translate(-tex.width / 2, -tex.height / 2);
        renderer.drawQuad(t, q, toColor3(p.color), opacity * std::clamp(p.color.a, 0.0, 1.0));
    }
}

}  // namespace engine
