// 2D physics on Box2D: trigger contacts between colliders, overlap queries, picking through a
// camera and moving rigidbodies.
//
// Objects are moved by setting their positions; each collider's body follows its object.
// Nothing collides solidly: the colliders' bodies are never solved, so contacts only ever
// report overlap.
// Layers filter queries and picking by mask, and contacts by the world's layer collision matrix
// (Layers::IgnoreCollision): two colliders whose layers do not collide never touch. A collider
// whose object changes layer keeps the contacts its new layer allows and loses the others at
// the next step (their exits are sent as usual), and finds the newly allowed ones then too.
//
// Query results point at colliders that are valid for the current frame only: never keep them.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/layers.h"
#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace tf {

class Camera;
class World;

class Physics {
  public:
    // Becomes the current physics; colliders already live in `world` join it at once.
    explicit Physics(World& world);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The one colliders and rigidbodies join when they go live; nullptr when there is none.
    static Physics* Current();

    // One step of `dt` seconds of game time: bodies move to their objects' poses, rigidbodies
    // carry their objects, then trigger enter / stay / exit go to the behaviours of both
    // objects, ordered by the colliders' creation serials. Does nothing for dt == 0 (paused).
    // A collider that goes off (disabled, deactivated, destroyed) does not wait for a step:
    // the partners still live hear its exit at once, while it is still whole.
    void Step(float dt);

    // Live colliders on a layer in `mask` whose shape overlaps the circle / holds the point,
    // in creation order. They see positions set this frame, before the next step.
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = kAllLayers);
    Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);  // first of all
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = kAllLayers);
    Collider2D* OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);

    // The collider under a screen point as `cam` sees it (its viewport and culling mask): the
    // nearest to the camera (smallest world z), the most recently created on a tie. nullptr
    // when the point is outside the camera's viewport or over nothing.
    Collider2D* Pick(const Camera& cam, Vec2 screenPoint);

  private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct Impl;

    void Add(Collider2D& c);
    // Going off: its contacts end, and the partners still live get their exit right away.
    void Remove(Collider2D& c);
    // Gone without going off first: the body goes, no events (the collider is half destroyed).
    void Forget(Collider2D& c);
    void Unregister(Collider2D& c);
    void Add(Rigidbody2D& rb);
    void Remove(Rigidbody2D& rb);

    std::unique_ptr<Impl> impl_;
};

}  // namespace tf
