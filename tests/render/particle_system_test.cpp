#include "platform/render/particle_system.h"

#include "render_fixture.h"

namespace tf::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A step that sums exactly, so emission counts are exact.
constexpr float kStep = 1.0f / 64.0f;

ParticleSystem* AddSparks(World& w, int burst = 0, float rate = 0) {
    auto* ps = w.CreateObject("Sparks")->AddComponent<ParticleSystem>();
    ps->playOnActivation = false;
    ps->burstCount = burst;
    ps->emissionRate = rate;
    return ps;
}

std::vector<Vec2> SimulatedPositions(uint64_t seed) {
    World w;
    w.random().Seed(seed);
    ParticleSystem* ps = AddSparks(w, 20, 32);
    ps->startSpeedMin = 1;
    ps->startSpeedMax = 3;
    ps->gravity = {0, -2};
    ps->Play();
    for (int i = 0; i < 32; ++i) ps->Simulate(kStep);
    std::vector<Vec2> out;
    for (const Particle& p : ps->particles()) out.push_back(p.position);
    return out;
}

TEST(ParticleSystem, SeededRunsRepeatExactly) {
    std::vector<Vec2> a = SimulatedPositions(42), b = SimulatedPositions(42), c = SimulatedPositions(43);
    ASSERT_EQ(a.size(), 36u);  // the burst and half a second at 32 a second
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

class Particles : public ::testing::Test {
  protected:
    World world;
};

TEST_F(Particles, BurstRateLifetimeAndStopping) {
    ParticleSystem* ps = AddSparks(world, 10, 64);
    ps->lifetime = 1;
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Play();  // already playing: no second burst
    EXPECT_EQ(ps->particleCount(), 10);
    for (int i = 0; i < 32; ++i) ps->Simulate(kStep);
    EXPECT_EQ(ps->particleCount(), 42);

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    ps->Simulate(kStep);
    EXPECT_EQ(ps->particleCount(), 42);  // no new ones; the old ones live on
    for (int i = 0; i < 64; ++i) ps->Simulate(kStep);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, AFixedDurationEndsPlayWhenTheLastParticleDies) {
    constexpr float kTick = 1.0f / 16.0f;
    ParticleSystem* ps = AddSparks(world, 0, 16);  // one a tick
    ps->duration = 0.5f;
    ps->lifetime = 0.25f;
    ps->Play();
    for (int i = 0; i < 8; ++i) ps->Simulate(kTick);
    EXPECT_EQ(ps->particleCount(), 4);  // 8 emitted, those of a quarter second or more gone
    EXPECT_TRUE(ps->isPlaying());
    for (int i = 0; i < 3; ++i) ps->Simulate(kTick);
    EXPECT_EQ(ps->particleCount(), 1);  // emission ended with the duration
    EXPECT_TRUE(ps->isPlaying());
    ps->Simulate(kTick);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, DirectionSpreadGravityAndTheCap) {
    ParticleSystem* ps = AddSparks(world);
    ps->direction = 0;
    ps->spread = 0;
    ps->startSpeedMin = ps->startSpeedMax = 2;
    ps->gameObject()->SetRotation(90);  // the spray turns with its object
    ps->gameObject()->SetPosition({3, 1, 0});
    ps->Emit(1);
    EXPECT_NEAR(ps->particles()[0].velocity.x, 0, 1e-5);
    EXPECT_NEAR(ps->particles()[0].velocity.y, 2, 1e-5);
    EXPECT_EQ(ps->particles()[0].position, Vec2(3, 1));

    ps->gravity = {0, -10};
    ps->lifetime = 10;
    for (int i = 0; i < 60; ++i) ps->Simulate(kFrame);
    EXPECT_NEAR(ps->particles()[0].velocity.y, 2 - 10, 1e-3);

    ps->maxParticles = 5;
    ps->Emit(100);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(Particles, PlayOnActivationRestartsEachTimeItGoesLive) {
    GameObject* obj = world.CreateObject("Explosion");
    obj->SetActive(false);
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->burstCount = 12;
    ps->emissionRate = 0;
    ps->Simulate(kStep);
    EXPECT_EQ(ps->particleCount(), 0);
    obj->SetActive(true);
    ps->Simulate(0);
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isPlaying());
    obj->SetActive(false);
    obj->SetActive(true);
    ps->Simulate(kStep);
    EXPECT_EQ(ps->particleCount(), 12);

    // Added to a live object it waits for its first step, so it can be set up first.
    auto* late = world.CreateObject("Late")->AddComponent<ParticleSystem>();
    late->burstCount = 5;
    late->emissionRate = 0;
    ps->Simulate(kStep);
    late->Simulate(kStep);
    EXPECT_EQ(late->particleCount(), 5);
}

using ParticleDrawing = RenderFixture;

TEST_F(ParticleDrawing, TheRendererSimulatesAndDrawsThem) {
    ParticleSystem* ps = AddSparks(world, 1, 0);
    ps->picture = Solid(8, 8, Color::Red());
    ps->startSpeedMin = ps->startSpeedMax = 1;
    ps->direction = 0;
    ps->spread = 0;
    ps->startSize = 0.5f;
    ps->sizeOverLife = {{0, 1}, {1, 0.5f}};
    ps->colorOverLife = {{0, Color::White()}, {1, Color::White()}};
    ps->lifetime = 4;
    ps->Play();
    for (int i = 0; i < 60; ++i) renderer->Animate(kFrame, kFrame);
    // One unit to the right after a second, a quarter of the way through its life.
    Picture f = Frame();
    EXPECT_TRUE(Near(f.At(527, 240), Color::Red()));
    EXPECT_TRUE(Near(f.At(527 + 20, 240), Color::Red()));
    EXPECT_TRUE(Near(f.At(527 + 24, 240), kBackground));  // 0.5 * 0.875 units across
    EXPECT_TRUE(Near(f.At(427, 240), kBackground));
}

}  // namespace
}  // namespace tf::testing
