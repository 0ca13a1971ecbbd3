// Particle systems: repeatable under a seed, finite and endless emission, stop and
// restart, and where free particles stay.

#include "PixelFixture.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"

using namespace engine;

namespace {
// A duration of -1 means endless emission. Lives run from 0.3 to 0.7 s, so at 40 particles a
// second at most about 28 are out together and the limit of 40 is not what stops emission in these
// tests.
std::string particleFile(double duration) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
  <key>duration</key><real>)" +
           std::to_string(duration) + R"(</real>
  <key>maxParticles</key><real>40</real>
  <key>emissionRate</key><real>40</real>
  <key>particleLifespan</key><real>0.5</real>
  <key>particleLifespanVariance</key><real>0.2</real>
  <key>angle</key><real>90</real><key>angleVariance</key><real>40</real>
  <key>speed</key><real>100</real><key>speedVariance</key><real>30</real>
  <key>gravityx</key><real>0</real><key>gravityy</key><real>-50</real>
  <key>startParticleSize</key><real>8</real><key>finishParticleSize</key><real>2</real>
  <key>startColorAlpha</key><real>1</real><key>finishColorAlpha</key><real>0</real>
  <key>textureFileName</key><string>dot.png</string>
  <key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
</dict></plist>)";
}
}  // namespace

class Particles : public PixelTest {
  protected:
    // The files must be on disk before a test calls add(), which loads them by these paths. The
    // picture lies beside the plists, which name it without a folder.
    void SetUp() override {
        PixelTest::SetUp();
        writePng("fx/dot.png", solid(8, 8, {255, 255, 255, 255}));
        writeFile("fx/burst.plist", particleFile(0.3));
        writeFile("fx/endless.plist", particleFile(-1));
        scene = runNewScene();
    }
    // EXPECT is used since googletest's ASSERT macros cannot stand in a function that returns a
    // value. The scene owns the system once it is added, so the returned pointer is good only
    // while the system stays its child.
    ParticleSystem* add(const char* file) {
        ParticleSystem* p = ParticleSystem::create(file);
        EXPECT_NE(p, nullptr);
        scene->addChild(p);
        return p;
    }
    Scene* scene = nullptr;
};

// Each run seeds before creating its system, so both draw the same random numbers from the start.
// The positions are copied out before the system is removed, and the removal keeps the first
// system from drawing numbers during the second run.
TEST_F(Particles, SameSeedSameParticles) {
    auto run = [&] {
        Random::instance().seed(42);
        ParticleSystem* p = add("fx/endless.plist");
        steps(20);
        std::vector<Vec2> where;
        for (const auto& particle : p->particles()) where.push_back(particle.pos);
        p->removeFromParent();
        return where;
    };
    std::vector<Vec2> first = run(), second = run();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

// Emission ends after 0.3 s. The last particles live at least 0.3 s more, so some are still out at
// 0.5 s; the longest life, 0.7 s, ends them by about 1 s, well before the 1.5 s reached by the
// second check.
TEST_F(Particles, FiniteDurationEndsEmissionAndParticlesLiveOut) {
    ParticleSystem* burst = add("fx/burst.plist");
    ParticleSystem* endless = add("fx/endless.plist");
    EXPECT_TRUE(burst->isActive());
    steps(30);  // 0.5 s
    EXPECT_FALSE(burst->isActive()) << "a system whose duration ran out is not active";
    EXPECT_TRUE(endless->isActive());
    EXPECT_GT(burst->getParticleCount(), 0u) << "particles out live to their end";
    steps(60);
    EXPECT_EQ(burst->getParticleCount(), 0u);
    EXPECT_EQ(burst->getParent(), scene) << "nothing removes the system";
    burst->resetSystem();
    EXPECT_TRUE(burst->isActive());
    // Six steps are 0.1 s, about four particles at 40 a second, and none can have died yet.
    steps(6);
    EXPECT_GT(burst->getParticleCount(), 0u) << "a restart sets a burst off again";
}

// The stop comes before the first step, so not even one particle gets out. After the restart, 20
// steps at 40 a second give about 13, though the system is hidden.
TEST_F(Particles, CreatedAndStoppedEmitsNothingUntilRestarted) {
    ParticleSystem* p = add("fx/endless.plist");
    p->stopSystem();
    steps(20);
    EXPECT_EQ(p->getParticleCount(), 0u);
    EXPECT_FALSE(p->isActive());
    p->setVisible(false);
    p->resetSystem();
    steps(20);
    EXPECT_GT(p->getParticleCount(), 0u) << "hidden systems keep running";
}

TEST_F(Particles, FreeParticlesStayWhenTheEmitterMoves) {
    ParticleSystem* p = add("fx/endless.plist");
    p->setPosition(100, 100);
    // Ten steps are about 0.17 s, less than the shortest life of 0.3 s, so no particle has died
    // and index 0 is the same particle in both lists.
    steps(10);
    p->stopSystem();
    const auto before = p->particles();
    ASSERT_FALSE(before.empty());
    p->setPosition(500, 500);
    // The step is tiny so that the particle's own motion stays within the tolerance: at the top
    // speed of 130 it moves 0.013, while following the emitter would shift it by 400.
    p->update(0.0001);
    EXPECT_NEAR(p->particles()[0].pos.x, before[0].pos.x, 0.1);

    ParticleSystem* rel = add("fx/endless.plist");
    // The type is set before the first step, so every particle is emitted under it. No update
    // follows the move below, so the stored position must be exactly equal.
    rel->setPositionType(PositionType::Relative);
    steps(10);
    Vec2 local = rel->particles()[0].pos;
    rel->setPosition(300, 0);
    EXPECT_EQ(rel->particles()[0].pos, local) << "relative particles are in the emitter's space";
}

TEST_F(Particles, MissingFileGivesNothing) {
    EXPECT_EQ(ParticleSystem::create("fx/none.plist"), nullptr);
    EXPECT_EQ(countLog("missing file: fx/none.plist"), 1);
}

// Numbers a careless or hostile particle file may hold: each is read into its range, so
// that nothing reserves the machine's memory, no cast overflows and a step always ends.
struct HostileParticles {
    const char* name;
    // Only the entries under test; a key left out takes the loader's default, such as a life of 1.
    // The fields below are the values expected after loading, not those in the file.
    std::string keys;  // plist entries
    int maxParticles;
    double life, emissionRate;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// HostileParticles.
void PrintTo(const HostileParticles& c, std::ostream* out) {
    *out << c.name;
}

class HostileParticleFile : public Particles,
                            public ::testing::WithParamInterface<HostileParticles> {};

// Bad numbers must not make the load fail: the config is checked first, exactly, since a clamped
// value equals its limit. Then a system made from the same file takes three steps, which must end
// even at the largest rate and never leave more particles than the limit.
TEST_P(HostileParticleFile, IsClampedAndEmitsOrStops) {
    const HostileParticles& c = GetParam();
    writeFile("fx/hostile.plist",
              R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + c.keys +
                  "</dict></plist>");
    std::optional<ParticleConfig> config = ParticleConfig::load("fx/hostile.plist");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->maxParticles, c.maxParticles);
    EXPECT_EQ(config->life, c.life);
    EXPECT_EQ(config->emissionRate, c.emissionRate);
    ParticleSystem* p = add("fx/hostile.plist");
    steps(3);
    EXPECT_LE(p->getParticleCount(), static_cast<size_t>(c.maxParticles));
}

// Negative counts and rates become 0, and values too large become the config's limits. A life of 0
// is kept, while one that is not a number reads as 1, the same as a missing key. The blend code of
// 1e20 has no expected value here; it is there to go through the conversion to an integer. The
// names may hold only letters, digits and underscores, as googletest makes test names of them.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileParticleFile,
    ::testing::Values(HostileParticles{"twoBillionParticles",
                                       "<key>maxParticles</key><real>2000000000</real>"
                                       "<key>emissionRate</key><real>10</real>",
                                       ParticleConfig::kMaxParticles, 1, 10},
                      HostileParticles{"particlesPastTheIntRange",
                                       "<key>maxParticles</key><real>1e10</real>"
                                       "<key>emissionRate</key><real>-5</real>",
                                       ParticleConfig::kMaxParticles, 1, 0},
                      HostileParticles{"noLifeAndAHugeRate",
                                       "<key>maxParticles</key><real>100</real>"
                                       "<key>particleLifespan</key><real>0</real>"
                                       "<key>emissionRate</key><real>1e300</real>",
                                       100, 0, ParticleConfig::kMaxEmissionRate},
                      HostileParticles{"notANumberLife",
                                       "<key>maxParticles</key><real>100</real>"
                                       "<key>particleLifespan</key><real>nan</real>"
                                       "<key>emissionRate</key><real>inf</real>",
                                       100, 1, 100},
                      HostileParticles{"hugeLifeAndBlendCodes",
                                       "<key>maxParticles</key><real>-7</real>"
                                       "<key>particleLifespan</key><real>1e300</real>"
                                       "<key>emissionRate</key><real>3</real>"
                                       "<key>blendFuncSource</key><real>1e20</real>",
                                       0, ParticleConfig::kMaxSeconds, 3}),
    [](const auto& info) { return std::string(info.param.name); });
