// A moving body: while its velocity is not zero, each physics step carries the object along and
// slows it by its drag (a flung map board coasting to a stop). Objects without one simply stay
// where the game puts them.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/physics_slot.h"

namespace tf {

class Rigidbody2D : public ComponentT<Rigidbody2D> {
  public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = default;
    ~Rigidbody2D() override;

    // World units per second of game time. Box2D caps a step's travel at 2 units.
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    // Box2D linear damping: each step multiplies the velocity by 1 / (1 + dt * linearDrag).
    float linearDrag = 0;

    void OnLiveChanged(bool live) override;

  private:
    friend class Physics;
    Vec2 velocity_{};
    PhysicsSlot slot_;
};

}  // namespace tf
