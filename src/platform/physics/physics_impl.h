// The Box2D side of Physics, shared by its lifecycle and query halves.
#pragma once

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "platform/physics/collider_shape.h"
#include "platform/physics/physics.h"
#include "platform/physics/trigger_contacts.h"

namespace tf {

// A live collider's body. The collider leaves its slot when it goes off (or, failing that, in its
// destructor), so the pointer never outlives it.
struct ColliderEntry {
    Collider2D* collider = nullptr;  // nullptr: a free slot
    // Its object, which outlives its registration. Kept here so that a sync reads the collider
    // and its object side by side rather than one after the other.
    const GameObject* object = nullptr;
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;  // none while the shape is unusable
    ColliderShape shape;           // what the fixture was built from
    bool described = false;
    std::string problem;          // the last authored-value problem reported, so it is said once
    std::vector<float> authored;  // what the outline was last described from
    b2Vec2 position{0, 0};
    float angle = 0;
    uint64_t poseStamp = 0;  // the object's world pose stamp when the body was last posed
    int layer = 0;           // the object's layer as the fixture's pairs were decided
    bool posed = false;
    bool badPoseReported = false;
};

// A live rigidbody's body: fixtureless, in a world of its own, it only integrates velocity and drag.
struct RigidbodyEntry {
    Rigidbody2D* rigidbody = nullptr;  // nullptr: a free slot; same lifetime rule as colliders
    b2Body* body = nullptr;
};

struct Physics::Impl : b2ContactListener, b2ContactFilter {
    explicit Impl(const Layers& layers);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // Whether two fixtures may meet at all: the layer collision matrix decides.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    b2Body* CreateBody(b2World& in);
    Collider2D& ColliderOf(b2Fixture& f) const;
    // Brings every collider's body to its object's current pose and shape.
    void SyncAll();
    void Sync(int index);
    void Reshape(int index);
    // Lets Box2D decide the fixture's pairs again (after a layer or matrix change).
    void Refilter(ColliderEntry& e);
    void StepRigidbodies(float dt);
    // Live colliders on a layer in `mask` among the fixtures near `box` that `hit` confirms
    // against the real shape, in creation order (defined with the queries).
    template <class Hit>
    std::vector<Collider2D*> Query(const b2AABB& box, LayerMask mask, const Hit& hit);

    std::vector<ColliderEntry> colliders;
    std::vector<int> freeColliders;
    std::vector<RigidbodyEntry> rigidbodies;
    std::vector<int> freeRigidbodies;
    TriggerContacts contacts;
    const Layers& layers;
    uint64_t collisionVersion = 0;  // of the matrix the pairs were decided by
    ColliderShape scratch;
    std::vector<float> authoredScratch;
    std::vector<b2Fixture*> candidates;
    // The object pose epoch the bodies were last brought to; queries skip the sync when equal.
    uint64_t syncedEpoch = ~uint64_t{0};
    // Rigidbodies move here, apart from the colliders, so that stepping them never solves
    // the colliders' bodies.
    b2World motion{b2Vec2(0, 0)};
    // The colliders' bodies. Stepped for no time at all, which updates the contacts and skips
    // the solver and continuous collision: overlap needs nothing from those.
    // Last member: torn down first, while everything its callbacks could reach still exists.
    b2World world{b2Vec2(0, 0)};
};

}  // namespace tf
