/*
 * Turns authored collider values into shapes for physics and ties each collider to the Physics
 * that holds it. Going live adds the collider to the current Physics; going dead or being
 * destroyed goes through the owner kept in its slot. Describe gives the scaled outline, Authored
 * the raw numbers for spotting edits, and Problem the first fault found in them.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/physics/physics.h"

namespace tf {

namespace {
std::string Text(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string Text(Vec2 v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ")";
    return s.str();
}

// Sizes must be real numbers, never negative; zero is allowed (a collider that touches nothing).
std::string SizeProblem(const char* what, float v) {
    if (std::isfinite(v) && v >= 0) return {};
    return std::string(what) + " " + Text(v) + " must be a number of at least 0";
}

std::string OffsetProblem(Vec2 offset) {
    if (std::isfinite(offset.x) && std::isfinite(offset.y)) return {};
    return std::string("offset ").append(Text(offset)).append(" is not a number");
}

// The order of the list is the priority: only the first non-empty message is returned.
std::string FirstOf(std::initializer_list<std::string> problems) {
    for (const std::string& p : problems)
        if (!p.empty()) return p;
    return {};
}

Vec2 Scaled(Vec2 v, Vec2 scale) {
    return {v.x * scale.x, v.y * scale.y};
}
}  // namespace

Collider2D::~Collider2D() {
    if (slot_.owner) slot_.owner->Forget(*this);
}

void Collider2D::OnLiveChanged(bool live) {
    if (live) {
        // A collider that already has an owner is not added again, and with no current Physics
        // nothing happens. Removal below uses the recorded owner, which stays right even if
        // another Physics has become current.
        if (Physics* p = Physics::Current(); p && !slot_.owner) p->Add(*this);
    } else if (slot_.owner) {
        slot_.owner->Remove(*this);
    }
}

void CircleCollider2D::Describe(Vec2 scale, ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Circle;
    out.center = Scaled(offset, scale);
    // A radius of 0.5 at scale (2, -3) becomes 1.5; the absolute values keep a mirrored object's
    // radius positive.
    out.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    // Clears points left from an earlier use of the same output.
    out.points.clear();
}

void CircleCollider2D::Authored(std::vector<float>& out) const {
    out.assign({offset.x, offset.y, radius});
}

std::string CircleCollider2D::Problem() const {
    return FirstOf({SizeProblem("radius", radius), OffsetProblem(offset)});
}

void BoxCollider2D::Describe(Vec2 scale, ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Polygon;
    Vec2 c = Scaled(offset, scale), h = Scaled(size * 0.5f, scale);
    // The offset is already in the corners. Size (2, 1), offset (1, 0) and scale (2, 2) give x
    // from 0 to 4 and y from -1 to 1. A negative scale on one axis reverses the winding.
    out.points.assign(
        {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}});
}

void BoxCollider2D::Authored(std::vector<float>& out) const {
    out.assign({offset.x, offset.y, size.x, size.y});
}

std::string BoxCollider2D::Problem() const {
    return FirstOf({SizeProblem("width", size.x), SizeProblem("height", size.y), OffsetProblem(offset)});
}

void PolygonCollider2D::Describe(Vec2 scale, ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Polygon;
    out.points.resize(points.size());
    // The offset is added before scaling, so it grows with the object as the points do.
    for (size_t i = 0; i < points.size(); ++i) out.points[i] = Scaled(points[i] + offset, scale);
}

void PolygonCollider2D::Authored(std::vector<float>& out) const {
    out.assign({offset.x, offset.y});
    // Three points give eight numbers, so adding or removing a point changes the length of the
    // list as well.
    for (Vec2 p : points) out.insert(out.end(), {p.x, p.y});
}

std::string PolygonCollider2D::Problem() const {
    // The count is checked first, so the convexity test only sees outlines of an allowed size.
    if (points.size() < 3 || points.size() > static_cast<size_t>(kMaxPolygonPoints))
        return std::to_string(points.size()) + " points; an outline needs 3 to " +
               std::to_string(kMaxPolygonPoints);
    if (!IsConvexPolygon(points, 0, 0)) {
        std::ostringstream s;
        s << "the points";
        for (Vec2 p : points) s << " " << Text(p);
        s << " do not form a convex outline";
        return s.str();
    }
    return OffsetProblem(offset);
}

}  // namespace tf
