/*
 * Start() runs the smoke and the first three shells ahead, so they are already under way when the
 * scene opens, then starts the Launch() coroutine, which fires one shell per interval. Both take
 * shells in turn through `next_`, so Launch() goes on where Start() stopped. The shell and smoke
 * lists must be filled before Start() runs.
 */
#include "menu/outro_fireworks.h"

#include <array>

#include "content/art/art_style.h"
#include "platform/core/world.h"

namespace tf {

namespace {

constexpr float kPrewarmStep = 0.05f;
// The first shells are caught at these ages (game seconds) when the scene opens.
constexpr std::array<float, 3> kOpeningAges{0.25f, 0.7f, 1.3f};

const std::array<Color, 6> kShellColours{art::palette::kGold,    art::palette::kRed,  art::palette::kCyan,
                                         art::palette::kMagenta, art::palette::kLime, art::palette::kWhite};

// Simulates whole steps only, so the time is rounded up: 0.12 s takes three steps, 0.15 s in all.
void Advance(ParticleSystem& system, float seconds) {
    for (float t = 0; t < seconds; t += kPrewarmStep) system.Simulate(kPrewarmStep);
}

}  // namespace

void OutroFireworks::Start() {
    for (const Handle<ParticleSystem>& smoke : smokes)
        if (ParticleSystem* s = smoke.Get()) {
            s->Play();
            Advance(*s, smokePrewarm);
        }
    for (float age : kOpeningAges) {
        if (shells.empty()) break;
        if (ParticleSystem* shell = shells[next_++ % shells.size()].Get()) {
            Burst(*shell);
            Advance(*shell, age);
        }
    }
    StartCoroutine(Launch());
}

void OutroFireworks::Burst(ParticleSystem& shell) {
    Random& random = gameObject()->world()->random();
    GameObject& at = *shell.gameObject();
    at.SetLocalPosition({random.Range(sky.x, sky.x + sky.w), random.Range(sky.y, sky.y + sky.h), 0});
    const Color colour =
        kShellColours[static_cast<size_t>(random.Range(0, static_cast<int>(kShellColours.size())))];
    shell.colorOverLife = {{0, Color::White()}, {0.12f, colour}, {0.7f, colour}, {1, colour.WithAlpha(0)}};
    // A reused shell may still hold sparks of its last burst, so it is emptied before it plays at
    // the new place.
    shell.Stop();
    shell.Clear();
    shell.Play();
}

Task OutroFireworks::Launch() {
    while (!shells.empty()) {
        co_await WaitSeconds(interval);
        if (ParticleSystem* shell = shells[next_++ % shells.size()].Get()) Burst(*shell);
    }
}

}  // namespace tf
