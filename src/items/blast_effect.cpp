/*
 * Builds an explosion from a ring, a flash and four particle bursts, and animates the ring and
 * flash from one age counter. The builder leaves the finished object inactive; showing it runs
 * OnEnable, which rewinds the age and draws the first frame. Update then derives scale and fade
 * from the age alone, so the same object can be shown again.
 */
#include "items/blast_effect.h"

#include <algorithm>
#include <cmath>

#include "items/item_art.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture_library.h"

namespace tf {
namespace {

constexpr int kEffectOrder = 40;  // above enemies and firecrackers

void Burst(World& world, GameObject& parent, const char* name, const char* picture, int count, float size,
           float lifetime, float speedMin, float speedMax, Color start, Color end, Vec2 gravity) {
    GameObject* o = world.CreateObject(name, &parent);
    auto* p = o->AddComponent<ParticleSystem>();
    p->picture = PictureLibrary::Shared().Get(picture);
    p->sortingOrder = kEffectOrder;
    p->burstCount = count;
    // With no steady emission, the burst alone supplies the particles.
    p->emissionRate = 0;
    p->duration = 0.01f;
    p->lifetime = lifetime;
    p->startSize = size;
    p->startSpeedMin = speedMin;
    p->startSpeedMax = speedMax;
    p->gravity = gravity;
    p->sizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 1.4f}};
    p->colorOverLife = {{0, start}, {1, end}};
}

}  // namespace

void BlastEffect::OnEnable() {
    age_ = 0;
    // Draws at once, so a second showing does not start with the last look of the first.
    Update();
}

void BlastEffect::Update() {
    // The floor avoids dividing by zero when `seconds` is 0, and the clamp holds t at 1 once the
    // time is up.
    const float t = std::clamp(age_ / std::max(seconds, 0.01f), 0.0f, 1.0f);
    // Halfway, at t = 0.5, this gives 0.75, so a ring of radius 1 is already 1.5 across.
    const float grow = 1 - (1 - t) * (1 - t);  // fast at first, then easing out
    if (SpriteRenderer* r = ring.Get()) {
        // The ring picture is 1 unit across, so its scale is the diameter; the 0.05 floor keeps
        // that scale above zero in the first frame.
        const float d = 2 * radius * std::max(grow, 0.05f);
        r->gameObject()->SetLocalScale({d, d, 1});
        r->color = Color::White().WithAlpha(1 - t);
        r->SetEnabled(t < 1);
    }
    if (SpriteRenderer* f = flash.Get()) {
        const float s = radius * (0.6f + 0.9f * grow);
        f->gameObject()->SetLocalScale({s, s, 1});
        // Reaches zero at t = 0.625, so the flash is gone while the ring is still fading.
        f->color = Color::White().WithAlpha(std::max(0.0f, 1 - 1.6f * t));
        f->SetEnabled(t < 1);
    }
    age_ += gameObject()->world()->time().deltaTime();
}

GameObject* AddBlastEffect(World& world, GameObject& parent, const std::string& name, float radius,
                           float scale) {
    RegisterItemArt();
    GameObject* root = world.CreateObject(name, &parent);
    auto* effect = root->AddComponent<BlastEffect>();
    effect->radius = radius;
    effect->ring = CreateSpriteObject(world, "Ring", root, "item.fx.ring", kEffectOrder + 1)
                       ->GetComponent<SpriteRenderer>();
    effect->flash = CreateSpriteObject(world, "Flash", root, "item.fx.flash", kEffectOrder + 2)
                        ->GetComponent<SpriteRenderer>();
    // Scales the size and speed of the particles, but not their count or lifetime, nor the ring,
    // which follows `radius`.
    const float s = scale;
    Burst(world, *root, "Smoke", "fx.smoke", 14, 0.5f * s, 1.3f, 0.2f * s, 0.9f * s,
          Color::Hex(0x8a8478, 0.8f), Color::Hex(0x3a3834, 0), {0, 0.15f});
    Burst(world, *root, "Fire", "fx.smoke", 12, 0.32f * s, 0.5f, 0.6f * s, 1.6f * s, Color::Hex(0xffd070),
          Color::Hex(0xe2453a, 0), {});
    Burst(world, *root, "Sparks", "fx.spark", 18, 0.12f * s, 0.45f, 1.5f * s, 3.2f * s, Color::Hex(0xfff4c0),
          Color::Hex(0xf28c28, 0), {});
    Burst(world, *root, "Debris", "fx.debris", 8, 0.09f * s, 0.7f, 1.0f * s, 2.2f * s, Color::Hex(0x4a5366),
          Color::Hex(0x2b2f38, 0), {0, -3});
    root->SetActive(false);
    return root;
}

}  // namespace tf
