// Where a collider or rigidbody sits in the physics service while it is live.
#pragma once

namespace tf {

class Physics;

struct PhysicsSlot {
    Physics* owner = nullptr;  // cleared by the service when it shuts down first
    int index = -1;

    PhysicsSlot() = default;
    // A copied component starts unregistered: it gets its own body once it goes live.
    PhysicsSlot(const PhysicsSlot&) {}
    PhysicsSlot& operator=(const PhysicsSlot&) = delete;
    void Set(Physics* p, int i) {
        owner = p;
        index = i;
    }
    void Clear() { Set(nullptr, -1); }
};

}  // namespace tf
