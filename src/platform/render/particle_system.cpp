/*
 * Simulates and draws short-lived particles for one component. Play, or the start that
 * OnLiveChanged leaves pending, emits the burst; after that each Step ages and moves the
 * particles, drops the dead and emits what the rate owes. Once nothing is playing, pending or
 * still out, Step marks the system as resting in the render registry, and Play and Emit wake it
 * again through KeepSimulated.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/canvas.h"
#include "platform/render/render_registry.h"

namespace tf {

namespace {
// One dot serves every system without a picture; it is made on first use and fades from opaque
// white at the centre to clear at the rim.
const Picture& SoftDot() {
    static const Picture dot = [] {
        Picture p(32, 32);
        Canvas(p).Fill(Shape::Circle({16, 16}, 16),
                       Paint::Radial({16, 16}, 16, Color::White(), Color::White().WithAlpha(0)));
        return p;
    }();
    return dot;
}
}  // namespace

void ParticleSystem::Play() {
    playPending_ = false;
    if (playing_) return;
    playing_ = true;
    elapsed_ = 0;
    owed_ = 0;
    Emit(burstCount);
    KeepSimulated();
}

void ParticleSystem::Stop() {
    playPending_ = false;
    playing_ = false;
}

// Needs an owning object and a world, and otherwise emits nothing. The count is cut to the room
// left: with maxParticles 500 and 495 out, a request for 20 gives 5. Each particle draws its angle
// first and its speed second, so changing that order changes what a seeded run shows.
void ParticleSystem::Emit(int count) {
    GameObject* obj = gameObject();
    World* world = obj && obj->world() ? obj->world() : CurrentWorldOrNull();
    if (!obj || !world || count <= 0) return;
    Random& random = world->random();
    Vec2 origin = obj->position().xy();
    float base = direction + obj->rotation();
    count = std::min(count, maxParticles - particleCount());
    for (int i = 0; i < count; ++i) {
        // The spread is centred on the direction: 90 with a spread of 40 gives angles from 70 to
        // 110 degrees.
        float angle = (base + random.Range(-spread * 0.5f, spread * 0.5f)) * kDeg2Rad;
        float speed = random.Range(startSpeedMin, startSpeedMax);
        particles_.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * speed, 0});
    }
    KeepSimulated();
}

bool ParticleSystem::busy() const {
    return playing_ || playPending_ || !particles_.empty();
}

void ParticleSystem::KeepSimulated() {
    if (resting_ && busy()) SetResting(false);
}

void ParticleSystem::SetResting(bool on) {
    resting_ = on;
    if (RenderRegistry* reg = CurrentRenderRegistry()) reg->particles.SetResting(*this, on);
}

void ParticleSystem::Simulate(float dt) {
    // playOnActivation is read again here, so switching it off between activation and the first
    // step cancels the start. This runs before the dt check, so even a step of zero length
    // releases the burst.
    if (std::exchange(playPending_, false) && playOnActivation) Play();
    // Written as a negation so that a NaN step is turned away too.
    if (!(dt > 0)) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // The dead go before anything is emitted, which frees their room under maxParticles; new
    // particles start at age 0 and first move at the next step.
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    if (!playing_) return;
    // Only the part of the step inside the duration emits: with duration 1, elapsed 0.95 and dt
    // 0.1, that is 0.05 seconds.
    float emitting = duration > 0 ? std::clamp(duration - elapsed_, 0.0f, dt) : dt;
    elapsed_ += dt;
    owed_ += std::max(emissionRate, 0.0f) * emitting;
    // Only whole particles are emitted and the fraction is carried over. At 10 a second and steps
    // of 0.016, each adds 0.16; the seventh reaches 1.12, emits one and keeps 0.12.
    int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
    if (duration > 0 && elapsed_ >= duration && particles_.empty()) playing_ = false;
}

void ParticleSystem::Step(float dt) {
    Simulate(dt);
    // One that has nothing left to do rests until something starts it again.
    if (!busy()) SetResting(true);
}

void ParticleSystem::Draw(DrawTarget& target) const {
    const Picture& pic = picture && !picture->empty() ? *picture : SoftDot();
    float aspect = static_cast<float>(pic.height()) / static_cast<float>(pic.width());
    // Keeps the division by lifetime below defined when lifetime is zero or negative.
    float life = lifetime > 0 ? lifetime : 1.0f;
    for (const Particle& p : particles_) {
        float t = p.age / life;
        float half = startSize * Evaluate(sizeOverLife, t, 1.0f) * 0.5f;
        Vec2 h{half, half * aspect};
        target.Quad(
            pic, {p.position - h, p.position + Vec2{h.x, -h.y}, p.position + h, p.position + Vec2{-h.x, h.y}},
            Evaluate(colorOverLife, t, Color::White()));
    }
}

void ParticleSystem::OnLiveChanged(bool live) {
    Drawable::OnLiveChanged(live);
    if (live && playOnActivation) {
        // What a pooled system sprayed in its last life goes now; the new burst at its next step.
        Clear();
        playing_ = false;
        playPending_ = true;
    }
    if (RenderRegistry* reg = CurrentRenderRegistry()) reg->particles.Set(*this, live);
    if (live) SetResting(!busy());
}

}  // namespace tf
