/*
 * Answers overlap and picking requests against the colliders' Box2D world. A request is checked
 * first, and a bad circle or point is logged and finds nothing. Query then brings the bodies up to
 * their objects, gathers fixtures near a box from the broad phase and keeps those that pass the
 * layer mask and a shape test, sorted by creation serial. The single-result overlaps take the
 * front of that list, while Pick walks it for the smallest z. Queries share one candidates buffer,
 * so a hit test must not start another query.
 */
#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_impl.h"

namespace tf {

namespace {
class Gather : public b2QueryCallback {
  public:
    explicit Gather(std::vector<b2Fixture*>& out) : out_(out) {}
    // Returning true keeps the search going; false would end it at the first fixture.
    bool ReportFixture(b2Fixture* f) override {
        out_.push_back(f);
        return true;
    }

  private:
    std::vector<b2Fixture*>& out_;
};

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool CheckCircle(Vec2 center, float radius) {
    // A zero radius is accepted and probes a single point; NaN or infinity fails here, before it
    // can reach the box.
    if (Finite(center) && std::isfinite(radius) && radius >= 0) return true;
    std::ostringstream s;
    s << "overlap circle at (" << center.x << ", " << center.y << ") with radius " << radius
      << ": the centre and radius must be numbers and the radius at least 0";
    log::Error(s.str());
    return false;
}

bool CheckPoint(Vec2 p) {
    if (Finite(p)) return true;
    std::ostringstream s;
    s << "overlap point (" << p.x << ", " << p.y << ") is not a number";
    log::Error(s.str());
    return false;
}

// Box2D's contact tests rather than its general overlap test: several times cheaper, exact for
// circles, and for polygons counting the same thin skin that the trigger contacts count.
bool TouchesCircle(const b2Fixture& f, const b2CircleShape& probe, const b2Transform& probeXf) {
    // Both collide functions set pointCount to 0 before testing, so the manifold needs no setup.
    b2Manifold m;
    const b2Transform& xf = f.GetBody()->GetTransform();
    if (f.GetType() == b2Shape::e_circle)
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(f.GetShape()), xf, &probe, probeXf);
    else
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(f.GetShape()), xf, &probe, probeXf);
    return m.pointCount > 0;
}

Collider2D* First(const std::vector<Collider2D*>& list) {
    return list.empty() ? nullptr : list.front();
}
}  // namespace

template <class Hit>
std::vector<Collider2D*> Physics::Impl::Query(const b2AABB& box, LayerMask mask, const Hit& hit) {
    // Poses set since the last step count: every body moves to its object first, unless no
    // object has moved since the last sync (a shape edited in between shows from the next step).
    if (GameObject::TransformEpoch() != syncedEpoch) {
        SyncAll();
        // Stored after the sync, so further queries skip it until the epoch changes again.
        syncedEpoch = GameObject::TransformEpoch();
    }
    candidates.clear();
    Gather gather(candidates);
    // The broad phase keeps enlarged bounds, so it can report fixtures that miss the box; hit
    // settles those.
    world.QueryAABB(&gather, box);
    std::vector<Collider2D*> out;
    out.reserve(candidates.size());
    for (b2Fixture* f : candidates) {
        Collider2D& c = ColliderOf(*f);
        const GameObject& o = *c.gameObject();
        // The shape test comes last, so it runs only for colliders on a wanted layer.
        if (o.destroyed() || !(Layers::Bit(o.layer()) & mask) || !hit(*f)) continue;
        out.push_back(&c);
    }
    std::sort(out.begin(), out.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->Serial() < b->Serial(); });
    return out;
}

std::vector<Collider2D*> Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    if (!CheckCircle(center, radius)) return {};
    b2CircleShape probe;
    probe.m_p.Set(center.x, center.y);
    probe.m_radius = radius;
    // The probe's centre is already in world space, so its transform must add nothing.
    b2Transform identity;
    identity.SetIdentity();
    // Centre (3, 1) with radius 2 gives a box from (1, -1) to (5, 3).
    b2AABB box;
    box.lowerBound.Set(center.x - radius, center.y - radius);
    box.upperBound.Set(center.x + radius, center.y + radius);
    return impl_->Query(box, mask, [&](const b2Fixture& f) { return TouchesCircle(f, probe, identity); });
}

Collider2D* Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    return First(OverlapCircleAll(center, radius, mask));
}

std::vector<Collider2D*> Physics::OverlapPointAll(Vec2 point, LayerMask mask) {
    if (!CheckPoint(point)) return {};
    const b2Vec2 p(point.x, point.y);
    b2AABB box;
    box.lowerBound = p;
    box.upperBound = p;
    return impl_->Query(box, mask, [&](const b2Fixture& f) { return f.TestPoint(p); });
}

Collider2D* Physics::OverlapPoint(Vec2 point, LayerMask mask) {
    return First(OverlapPointAll(point, mask));
}

Collider2D* Physics::Pick(const Camera& cam, Vec2 screenPoint) {
    if (!cam.ContainsScreenPoint(screenPoint)) return nullptr;
    Collider2D* best = nullptr;
    float bestZ = 0;
    // In creation order, so on equal depth the later one wins by coming last.
    for (Collider2D* c : OverlapPointAll(cam.ScreenToWorld(screenPoint).xy(), cam.cullingMask)) {
        const float z = c->gameObject()->position().z;
        // With z values 2, 0, 0 in creation order, the third is picked: <= lets it replace the
        // second.
        if (!best || z <= bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

}  // namespace tf
