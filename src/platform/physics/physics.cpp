#include "platform/physics/physics.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics_impl.h"

namespace tf {

namespace {
Physics* g_current = nullptr;

// Drag never brings a body exactly to zero; below this it is at rest and stops writing its pose.
constexpr float kRestSpeed = 1e-3f;

// Nothing has constraints to iterate: the colliders' world steps no time, and the rigidbodies
// have no fixtures.
constexpr int kVelocityIterations = 1;
constexpr int kPositionIterations = 1;

bool IsFinite(b2Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

std::string Quoted(const GameObject& o) {
    return "\"" + o.name() + "\"";
}

// Writes the shape into a Box2D shape of the matching type.
void Apply(const ColliderShape& s, b2Shape& out) {
    if (s.kind == ColliderShape::Kind::Circle) {
        auto& circle = static_cast<b2CircleShape&>(out);
        circle.m_p.Set(s.center.x, s.center.y);
        circle.m_radius = s.radius;
        return;
    }
    b2Vec2 pts[kMaxPolygonPoints];
    for (size_t i = 0; i < s.points.size(); ++i) pts[i].Set(s.points[i].x, s.points[i].y);
    static_cast<b2PolygonShape&>(out).Set(pts, static_cast<int32>(s.points.size()));
}

b2Shape::Type TypeFor(const ColliderShape& s) {
    return s.kind == ColliderShape::Kind::Circle ? b2Shape::e_circle : b2Shape::e_polygon;
}
}  // namespace

// --- Impl ------------------------------------------------------------------------------------

Physics::Impl::Impl(const Layers& l) : layers(l), collisionVersion(l.collisionVersion()) {
    world.SetAllowSleeping(false);
    world.SetContactListener(this);
    world.SetContactFilter(this);
    motion.SetAllowSleeping(false);
}

b2Body* Physics::Impl::CreateBody(b2World& in) {
    // Box2D only makes contacts when one side is dynamic, and only updates those with an awake
    // side. The colliders' world is never solved, so there a dynamic body never sleeps and stays
    // exactly where it is put; a rigidbody's is dynamic so that it moves.
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.allowSleep = false;
    def.fixedRotation = true;
    return in.CreateBody(&def);
}

Collider2D& Physics::Impl::ColliderOf(b2Fixture& f) const {
    return *colliders[f.GetUserData().pointer - 1].collider;
}

void Physics::Impl::BeginContact(b2Contact* c) {
    contacts.Begin(ColliderOf(*c->GetFixtureA()), ColliderOf(*c->GetFixtureB()));
}

void Physics::Impl::EndContact(b2Contact* c) {
    contacts.End(ColliderOf(*c->GetFixtureA()), ColliderOf(*c->GetFixtureB()));
}

bool Physics::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return layers.Collides(colliders[a->GetUserData().pointer - 1].layer,
                           colliders[b->GetUserData().pointer - 1].layer);
}

void Physics::Impl::Refilter(ColliderEntry& e) {
    if (!e.fixture) return;
    // Box2D drops pairs that may no longer meet at its next step; re-posing the body in place
    // makes it also look for the pairs that may meet now.
    e.fixture->Refilter();
    e.body->SetTransform(e.body->GetPosition(), e.body->GetAngle());
}

void Physics::Impl::SyncAll() {
    if (layers.collisionVersion() != collisionVersion) {
        collisionVersion = layers.collisionVersion();
        for (ColliderEntry& e : colliders)
            if (e.collider) Refilter(e);
    }
    for (size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i].collider) Sync(static_cast<int>(i));
}

namespace {
// Bit for bit, so that a value that is not a number still equals itself.
bool SameNumbers(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}
}  // namespace

void Physics::Impl::Sync(int index) {
    ColliderEntry& e = colliders[index];
    const GameObject& o = *e.object;
    if (o.layer() != e.layer) {
        e.layer = o.layer();
        Refilter(e);
    }
    // A collider whose object held still and whose authored values are as they were needs
    // nothing: most of a crowded field stands still in any one step.
    const uint64_t stamp = o.WorldPoseStamp();
    e.collider->Authored(authoredScratch);
    const bool edited = !SameNumbers(authoredScratch, e.authored);
    if (e.posed && !edited && stamp == e.poseStamp) return;
    if (edited) std::swap(e.authored, authoredScratch);
    e.poseStamp = stamp;
    const Vec3 scale = o.lossyScale();
    e.collider->Describe({scale.x, scale.y}, scratch);
    const bool reshaped = !e.described || scratch != e.shape;
    if (reshaped) {
        std::swap(e.shape, scratch);
        e.described = true;
        Reshape(index);
    }
    const Vec3 p = o.position();
    const b2Vec2 pos(p.x, p.y);
    const float angle = o.rotation() * kDeg2Rad;
    if (!IsFinite(pos) || !std::isfinite(angle)) {
        if (!e.badPoseReported)
            log::Error(std::string(e.collider->typeName()) + " on " + Quoted(o) +
                       ": the object's position or rotation is not a number; the collider stays put");
        e.badPoseReported = true;
        return;
    }
    e.badPoseReported = false;
    if (!reshaped && e.posed && pos == e.position && angle == e.angle) return;
    // Also after a reshape: it refreshes the fixture's bounds in the broad phase.
    e.body->SetTransform(pos, angle);
    e.position = pos;
    e.angle = angle;
    e.posed = true;
}

void Physics::Impl::Reshape(int index) {
    ColliderEntry& e = colliders[index];
    std::string problem = e.collider->Problem();
    if (problem != e.problem && !problem.empty())
        log::Error(std::string(e.collider->typeName()) + " on " + Quoted(*e.collider->gameObject()) + ": " +
                   problem);
    e.problem = std::move(problem);
    const bool usable = e.problem.empty() && IsUsableShape(e.shape);
    if (e.fixture && (!usable || e.fixture->GetType() != TypeFor(e.shape))) {
        e.body->DestroyFixture(e.fixture);
        e.fixture = nullptr;
    }
    if (!usable) return;
    if (e.fixture) {
        // Edited in place rather than rebuilt, so a growing collider keeps its contacts.
        Apply(e.shape, *e.fixture->GetShape());
        return;
    }
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Shape& shape = e.shape.kind == ColliderShape::Kind::Circle ? static_cast<b2Shape&>(circle) : polygon;
    Apply(e.shape, shape);
    b2FixtureDef def;
    def.shape = &shape;
    // Nothing is solved, so a solid fixture only reports overlap, as a sensor does. Two solid
    // circles meet through Box2D's own circle test, exact and several times cheaper than the
    // general overlap search sensors go through, which is the bulk of a crowded step; a polygon
    // stays a sensor, so every pair with one keeps to that search.
    def.isSensor = e.shape.kind != ColliderShape::Kind::Circle;
    def.userData.pointer = static_cast<uintptr_t>(index) + 1;
    e.fixture = e.body->CreateFixture(&def);
}

void Physics::Impl::StepRigidbodies(float dt) {
    struct Moving {
        RigidbodyEntry* entry;
        float z;
    };
    std::vector<Moving> moving;
    for (RigidbodyEntry& e : rigidbodies) {
        if (!e.rigidbody || e.rigidbody->velocity() == Vec2{}) continue;
        Rigidbody2D& rb = *e.rigidbody;
        const GameObject& o = *rb.gameObject();
        const bool goodDrag = std::isfinite(rb.linearDrag) && rb.linearDrag >= 0;
        const b2Vec2 v(rb.velocity().x, rb.velocity().y);
        const Vec3 p = o.position();
        if (!goodDrag || !IsFinite(v) || !IsFinite({p.x, p.y})) {
            std::ostringstream what;
            what << "Rigidbody2D on " << Quoted(o) << ": velocity (" << v.x << ", " << v.y << "), drag "
                 << rb.linearDrag << " at (" << p.x << ", " << p.y << ") cannot move; it is stopped";
            log::Error(what.str());
            rb.SetVelocity({});
            continue;
        }
        e.body->SetTransform({p.x, p.y}, 0);
        e.body->SetLinearVelocity(v);
        e.body->SetLinearDamping(rb.linearDrag);
        moving.push_back({&e, p.z});
    }
    if (moving.empty()) return;
    motion.Step(dt, kVelocityIterations, kPositionIterations);
    for (const Moving& m : moving) {
        Rigidbody2D& rb = *m.entry->rigidbody;
        const b2Vec2 p = m.entry->body->GetPosition(), v = m.entry->body->GetLinearVelocity();
        rb.gameObject()->SetPosition({p.x, p.y, m.z});
        rb.SetVelocity(v.Length() < kRestSpeed ? Vec2{} : Vec2{v.x, v.y});
    }
}

// --- Physics ---------------------------------------------------------------------------------

Physics* Physics::Current() {
    return g_current;
}

Physics::Physics(World& world) : impl_(std::make_unique<Impl>(world.layers())) {
    g_current = this;
    std::function<void(GameObject&)> adopt = [&](GameObject& o) {
        for (const auto& c : o.components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* col = dynamic_cast<Collider2D*>(c.get())) Add(*col);
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get())) Add(*rb);
        }
        for (const auto& child : o.children()) adopt(*child);
    };
    for (const auto& root : world.roots()) adopt(*root);
}

Physics::~Physics() {
    // Whatever is still live outlives us; it must not come back to a service that is gone.
    for (ColliderEntry& e : impl_->colliders)
        if (e.collider) e.collider->slot_.Clear();
    for (RigidbodyEntry& e : impl_->rigidbodies)
        if (e.rigidbody) e.rigidbody->slot_.Clear();
    if (g_current == this) g_current = nullptr;
}

namespace {
template <class Entry>
int TakeSlot(std::vector<Entry>& entries, std::vector<int>& free) {
    if (free.empty()) {
        entries.emplace_back();
        return static_cast<int>(entries.size()) - 1;
    }
    int i = free.back();
    free.pop_back();
    return i;
}
}  // namespace

void Physics::Add(Collider2D& c) {
    const int i = TakeSlot(impl_->colliders, impl_->freeColliders);
    impl_->colliders[i].collider = &c;
    impl_->colliders[i].object = c.gameObject();
    impl_->colliders[i].layer = c.gameObject()->layer();
    impl_->colliders[i].body = impl_->CreateBody(impl_->world);
    c.slot_.Set(this, i);
    impl_->Sync(i);  // queries this frame already see it
}

void Physics::Remove(Collider2D& c) {
    Unregister(c);
    impl_->contacts.SwitchOff(c);
}

void Physics::Forget(Collider2D& c) {
    Unregister(c);
    impl_->contacts.Drop(c);
}

void Physics::Unregister(Collider2D& c) {
    const int i = c.slot_.index;
    // While the slot still names the collider: destroying the body ends its contacts, and Box2D
    // reports those ends through the listener.
    impl_->world.DestroyBody(impl_->colliders[i].body);
    impl_->colliders[i] = {};
    impl_->freeColliders.push_back(i);
    c.slot_.Clear();
}

void Physics::Add(Rigidbody2D& rb) {
    const int i = TakeSlot(impl_->rigidbodies, impl_->freeRigidbodies);
    impl_->rigidbodies[i] = {&rb, impl_->CreateBody(impl_->motion)};
    rb.slot_.Set(this, i);
}

void Physics::Remove(Rigidbody2D& rb) {
    const int i = rb.slot_.index;
    impl_->motion.DestroyBody(impl_->rigidbodies[i].body);
    impl_->rigidbodies[i] = {};
    impl_->freeRigidbodies.push_back(i);
    rb.slot_.Clear();
}

void Physics::Step(float dt) {
    if (!(dt > 0)) return;
    impl_->SyncAll();
    // Contacts at the poses just synced, before the rigidbodies carry their objects on.
    impl_->world.Step(0, kVelocityIterations, kPositionIterations);
    impl_->StepRigidbodies(dt);
    impl_->contacts.Dispatch();
}

}  // namespace tf
