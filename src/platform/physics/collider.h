// Trigger colliders. A live collider (enabled, on an active object in the world) has a body in
// the current Physics that follows its object's world pose; its size follows the object's
// lossy scale. Every collider reports trigger contacts to the behaviours of its own object.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/collider_shape.h"
#include "platform/physics/physics_slot.h"
#include "platform/physics/trigger_listeners.h"

namespace tf {

class Collider2D : public Component {
  public:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;
    ~Collider2D() override;

    // Centre of the shape in the object's local space.
    Vec2 offset{};
    // Kept with the content; the game has no solid collisions, so every collider is a trigger.
    bool isTrigger = true;

    // The object this collider is attached to (its own object).
    GameObject* attachedObject() const { return gameObject(); }

    void OnLiveChanged(bool live) override;

    // The outline in the body's frame for an object of the given lossy scale.
    virtual void Describe(Vec2 scale, ColliderShape& out) const = 0;
    // The authored values the outline is made from (offset, sizes, points) as one list of
    // numbers, so physics can tell cheaply whether anything was edited since it last looked.
    virtual void Authored(std::vector<float>& out) const = 0;
    // What is wrong with the authored values, or empty when they are fine.
    virtual std::string Problem() const = 0;
    virtual const char* typeName() const = 0;

  private:
    friend class Physics;
    friend class TriggerContacts;
    PhysicsSlot slot_;
    TriggerListeners listeners_;
};

class CircleCollider2D : public ComponentT<CircleCollider2D, Collider2D> {
  public:
    // Scaled by the larger of the object's x and y scale, so a circle stays round.
    float radius = 0.5f;

    void Describe(Vec2 scale, ColliderShape& out) const override;
    void Authored(std::vector<float>& out) const override;
    std::string Problem() const override;
    const char* typeName() const override { return "CircleCollider2D"; }
};

class BoxCollider2D : public ComponentT<BoxCollider2D, Collider2D> {
  public:
    // Full width and height, aligned with the object's axes.
    Vec2 size{1, 1};

    void Describe(Vec2 scale, ColliderShape& out) const override;
    void Authored(std::vector<float>& out) const override;
    std::string Problem() const override;
    const char* typeName() const override { return "BoxCollider2D"; }
};

// A convex outline of 3 to 8 points in the object's local space, either winding.
class PolygonCollider2D : public ComponentT<PolygonCollider2D, Collider2D> {
  public:
    std::vector<Vec2> points;

    void Describe(Vec2 scale, ColliderShape& out) const override;
    void Authored(std::vector<float>& out) const override;
    std::string Problem() const override;
    const char* typeName() const override { return "PolygonCollider2D"; }
};

}  // namespace tf
