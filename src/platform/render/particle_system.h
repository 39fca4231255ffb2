// Sprays of small pictures: sparks, smoke, confetti. Particles live in world space (they stay
// where they were emitted when the object moves) and advance on game time. Directions and
// speeds come from the world's Random, so a seeded run repeats exactly.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/curve.h"
#include "platform/render/drawable.h"
#include "platform/render/picture.h"

namespace tf {

struct Particle {
    Vec2 position{};
    Vec2 velocity{};
    float age = 0;
};

class ParticleSystem : public ComponentT<ParticleSystem, Drawable> {
  public:
    std::shared_ptr<const Picture> picture;  // none: a soft round dot
    int burstCount = 0;                      // emitted at once by Play
    float emissionRate = 10;                 // a second, while emitting
    float duration = 0;                      // seconds of emission after Play; 0: until Stop
    float lifetime = 1;                      // seconds
    float startSpeedMin = 1;                 // world units a second
    float startSpeedMax = 2;
    float startSize = 0.1f;               // world units across
    std::vector<Keyframe> sizeOverLife;   // size multiplier by age, 0..1 of the lifetime; none: 1
    std::vector<ColorKey> colorOverLife;  // by age, 0..1 of the lifetime; none: white
    Vec2 gravity{};                       // world units a second, a second
    float direction = 90;                 // degrees, turned with the object
    float spread = 360;                   // degrees around `direction`
    int maxParticles = 500;
    // Restarts (cleared) whenever it becomes live, at its next step, so that a system added
    // to a live object can still be set up first.
    bool playOnActivation = true;

    // Emits the burst and starts emitting; does nothing while already playing.
    void Play();
    // Stops emitting; particles already out live their lives.
    void Stop();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // From Play until Stop, or until the duration has passed and the last particle has died.
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Moves the system on by `dt` seconds.
    void Simulate(float dt);
    // The renderer's step: Simulate, for as long as the system has something to do (playing,
    // about to play, or particles still out); an idle one costs a frame nothing.
    void Step(float dt);
    void Draw(DrawTarget& target) const override;
    void OnLiveChanged(bool live) override;

  private:
    bool busy() const;
    // Back on the renderer's round once there is something to do again.
    void KeepSimulated();
    void SetResting(bool on);

    std::vector<Particle> particles_;
    bool resting_ = false;  // skipped by the renderer's round: live with nothing to do
    bool playing_ = false;
    bool playPending_ = false;
    float elapsed_ = 0;
    float owed_ = 0;  // fraction of a particle carried to the next frame
};

}  // namespace tf
