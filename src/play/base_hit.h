// A base at the end of a road (a fort, or a harbour where a sea lane ends) shows every heart the
// player loses there: it shakes and flushes red, and a heart with "-1" rises from it and fades.
// The level controller's heartLostAt seam finds the base nearest to where the enemy arrived.
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace tf {

class World;
struct MapData;

class BaseHit : public ComponentT<BaseHit, Behaviour> {
  public:
    static constexpr float kShakeSeconds = 0.35f;  // game time, like the enemies that hit it
    static constexpr float kShake = 0.04f;         // world units at the strongest
    static constexpr float kRiseSeconds = 0.9f;
    static constexpr float kRise = 0.45f;

    Handle<SpriteRenderer> body;
    Handle<GameObject> lostHeart;  // the rising heart and its "-1", hidden between hits

    // The base of this world nearest to `where` takes the hit; nothing without one.
    static void HitNearest(World& world, Vec3 where);
    void Hit();
    void Awake() override;
    void Update() override;
    int hits() const { return hits_; }

  private:
    Vec3 rest_{};
    Vec3 heartRest_{};
    float shakeLeft_ = 0, riseLeft_ = 0;
    int hits_ = 0;
};

// The bases of a map: one at the end of every road (ends closer than a base's size share one),
// pulled back along its road to stay inside the view when the road runs off it.
void AddBases(World& world, GameObject& mapRoot, const MapData& map);

}  // namespace tf
