/*
 * Paints by signed distance: a shape answers how far a point lies from its edge, negative inside,
 * and the painter turns that answer into pixel coverage. The shape factories work out a box plus
 * the few numbers or points that the distance formula of their kind needs. Turning or moving a
 * shape changes only its point map and its box, never those numbers. Fill, stroke and shadow share
 * one tile walker and differ in the distance field and coverage rule they hand it, and the covered
 * pixels are then blended over the picture. The public drawing calls do no painting themselves but
 * queue a closure on the picture.
 */
#include "platform/render/canvas.h"

#include <algorithm>
#include <cmath>

namespace tf {

// --- Paint.

Paint::Paint(Kind kind, Vec2 p0, Vec2 p1, float radius, Color a, Color b)
    : kind_(kind), p0_(p0), p1_(p1), radius_(radius), from_(a), to_(b) {}

Paint Paint::Linear(Vec2 from, Color a, Vec2 to, Color b) {
    return Paint(Kind::Linear, from, to, 0, a, b);
}

Paint Paint::Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return Paint(Kind::Radial, centre, centre, radius, inner, outer);
}

// The gradient position is 0 at the first colour and 1 at the second. For a linear paint from (0,
// 0) to (10, 0), the point (5, 3) gives 50 / 100 = 0.5, since the part across the axis drops out
// of the dot product. When both ends coincide the position is 0, which avoids dividing by zero.
Color Paint::At(Vec2 p) const {
    switch (kind_) {
        case Kind::Solid:
            return from_;
        case Kind::Linear: {
            Vec2 axis = p1_ - p0_;
            float len2 = axis.SqrLength();
            return Lerp(from_, to_, len2 > 0 ? Dot(p - p0_, axis) / len2 : 0.0f);
        }
        case Kind::Radial:
            // A radius of zero or less reads as the outer colour everywhere.
            return Lerp(from_, to_, radius_ > 0 ? Distance(p, p0_) / radius_ : 1.0f);
    }
    return from_;
}

// --- Shape distances.

namespace {

// Projects p onto the segment and clamps the foot to its ends. A segment of zero length keeps t at
// 0, so the result is the distance to a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len2 = ab.SqrLength();
    float t = len2 > 0 ? Clamp01(Dot(ap, ab) / len2) : 0.0f;
    return (ap - ab * t).Length();
}

// dir must have length 1 and q is relative to the ray's start. Points behind the start are
// measured to the start itself.
float RayDistance(Vec2 q, Vec2 dir) {
    return (q - dir * std::max(Dot(q, dir), 0.0f)).Length();
}

Vec2 Direction(float deg) {
    return {std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)};
}

// Sweeps are kept in (0, 360]; a full or larger sweep is a whole circle.
float Sweep(float fromDeg, float toDeg) {
    float s = toDeg - fromDeg;
    if (s >= 360.0f) return 360.0f;
    s = NormalizeAngle(s);
    // Equal angles differ by 0 and so mean the whole circle, not an empty slice.
    return s == 0 ? 360.0f : s;
}

// q is relative to the centre. Its angle is counted counter-clockwise from the start, so a sweep
// that crosses 0 degrees needs no special case.
bool InSweep(Vec2 q, float fromDeg, float sweepDeg) {
    if (sweepDeg >= 360.0f) return true;
    return NormalizeAngle(std::atan2(q.y, q.x) * kRad2Deg - fromDeg) <= sweepDeg;
}

void BoundsOf(const std::vector<Vec2>& pts, float pad, Vec2& lo, Vec2& hi) {
    lo = {1e30f, 1e30f};
    hi = {-1e30f, -1e30f};
    for (Vec2 p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    lo -= Vec2{pad, pad};
    hi += Vec2{pad, pad};
}

}  // namespace

Shape Shape::Circle(Vec2 c, float r) {
    Shape s(Kind::Circle, c - Vec2{r, r}, c + Vec2{r, r});
    s.a_ = c;
    s.r0_ = r;
    return s;
}

Shape Shape::Ellipse(Vec2 c, Vec2 radii) {
    Shape s(Kind::Ellipse, c - radii, c + radii);
    s.a_ = c;
    // The distance formula divides by these radii and their squares, so they must stay above zero.
    s.b_ = {std::max(radii.x, 1e-3f), std::max(radii.y, 1e-3f)};
    return s;
}

Shape Shape::Rect(Vec2 min, Vec2 max) {
    return RoundedRect(min, max, 0);
}

Shape Shape::RoundedRect(Vec2 min, Vec2 max, float cornerRadius) {
    Shape s(Kind::RoundedRect, min, max);
    s.a_ = (min + max) * 0.5f;
    s.b_ = {std::fabs(max.x - min.x) * 0.5f, std::fabs(max.y - min.y) * 0.5f};
    // A corner cannot be rounder than half the shorter side: a 20 x 10 box asked for radius 8 gets
    // 5.
    s.r0_ = Clamp(cornerRadius, 0.0f, std::min(s.b_.x, s.b_.y));
    return s;
}

Shape Shape::Polygon(std::vector<Vec2> points) {
    Vec2 lo, hi;
    BoundsOf(points, 0, lo, hi);
    Shape s(Kind::Polygon, lo, hi);
    // The points are moved away only after the box has been taken from them.
    s.points_ = std::move(points);
    return s;
}

Shape Shape::Star(Vec2 c, float outerRadius, float innerRadius, int points, float rotationDeg) {
    points = std::max(points, 2);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(points) * 2);
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outerRadius : innerRadius;
        // Even corners lie on the outer radius and odd ones on the inner, 180 / points degrees
        // apart. Five points give ten corners 36 degrees apart, at 90, 126, 162 and so on.
        pts.push_back(c + Direction(rotationDeg + 180.0f * i / points) * r);
    }
    return Polygon(std::move(pts));
}

Shape Shape::Line(Vec2 a, Vec2 b, float width) {
    return Polyline({a, b}, width);
}

Shape Shape::Polyline(std::vector<Vec2> points, float width) {
    Vec2 lo, hi;
    float half = std::max(width, 0.0f) * 0.5f;
    BoundsOf(points, half, lo, hi);
    Shape s(Kind::Polyline, lo, hi);
    s.points_ = std::move(points);
    s.r0_ = half;
    return s;
}

Shape Shape::Ring(Vec2 c, float innerRadius, float outerRadius) {
    if (innerRadius > outerRadius) std::swap(innerRadius, outerRadius);
    Shape s(Kind::Ring, c - Vec2{outerRadius, outerRadius}, c + Vec2{outerRadius, outerRadius});
    s.a_ = c;
    // Kept as the middle radius and half the thickness: radii 10 and 14 become 12 and 2, so a
    // point 13 from the centre reads |13 - 12| - 2 = -1, inside.
    s.r0_ = (innerRadius + outerRadius) * 0.5f;
    s.r1_ = (outerRadius - innerRadius) * 0.5f;
    return s;
}

Shape Shape::Arc(Vec2 c, float radius, float fromDeg, float toDeg, float width) {
    float half = std::max(width, 0.0f) * 0.5f;
    float reach = radius + half;
    // The box is that of the whole circle, whatever the sweep.
    Shape s(Kind::Arc, c - Vec2{reach, reach}, c + Vec2{reach, reach});
    s.a_ = c;
    s.r0_ = radius;
    s.r1_ = half;
    s.fromDeg_ = fromDeg;
    s.sweepDeg_ = Sweep(fromDeg, toDeg);
    s.dir0_ = Direction(fromDeg);
    s.dir1_ = Direction(fromDeg + s.sweepDeg_);
    return s;
}

Shape Shape::Pie(Vec2 c, float radius, float fromDeg, float toDeg) {
    // A pie needs the same centre, radius, angles and end directions as an arc without width, so
    // only the kind changes.
    Shape s = Arc(c, radius, fromDeg, toDeg, 0);
    s.kind_ = Kind::Pie;
    return s;
}

Shape Shape::Rotated(float deg, Vec2 around) const {
    Shape s = *this;
    // New local = old local map applied after undoing this turn about `around`.
    float c = std::cos(-deg * kDeg2Rad), sn = std::sin(-deg * kDeg2Rad);
    // undo(p) = R(p - around) + around, as a matrix U and offset u.
    float u00 = c, u01 = -sn, u10 = sn, u11 = c;
    float ux = around.x - (c * around.x - sn * around.y);
    float uy = around.y - (sn * around.x + c * around.y);
    // The products read this shape's map and write the copy's, so no entry is overwritten while
    // still needed.
    s.m00_ = m00_ * u00 + m01_ * u10;
    s.m01_ = m00_ * u01 + m01_ * u11;
    s.m10_ = m10_ * u00 + m11_ * u10;
    s.m11_ = m10_ * u01 + m11_ * u11;
    s.tx_ = m00_ * ux + m01_ * uy + tx_;
    s.ty_ = m10_ * ux + m11_ * uy + ty_;
    // The turned corners of the old box hold the turned shape.
    Vec2 fc = Direction(deg);
    // The box is turned rather than the shape, so repeated turns loosen it: a 10 x 10 box turned
    // by 45 degrees twice ends up 20 x 20. It still holds the shape.
    std::vector<Vec2> corners;
    for (Vec2 k :
         {boundsMin_, Vec2{boundsMax_.x, boundsMin_.y}, boundsMax_, Vec2{boundsMin_.x, boundsMax_.y}}) {
        Vec2 d = k - around;
        corners.push_back(around + Vec2{d.x * fc.x - d.y * fc.y, d.x * fc.y + d.y * fc.x});
    }
    BoundsOf(corners, 0, s.boundsMin_, s.boundsMax_);
    return s;
}

Shape Shape::Moved(Vec2 offset) const {
    Shape s = *this;
    // The map must take the offset off a point before applying the old matrix, which comes to
    // subtracting the turned offset. An unturned shape moved by (3, 0) gets tx = -3, so canvas x =
    // 3 reads as local 0.
    s.tx_ -= m00_ * offset.x + m01_ * offset.y;
    s.ty_ -= m10_ * offset.x + m11_ * offset.y;
    s.boundsMin_ += offset;
    s.boundsMax_ += offset;
    return s;
}

float Shape::Distance(Vec2 p) const {
    return LocalDistance({m00_ * p.x + m01_ * p.y + tx_, m10_ * p.x + m11_ * p.y + ty_});
}

float Shape::LocalDistance(Vec2 p) const {
    switch (kind_) {
        case Kind::Circle:
            return tf::Distance(p, a_) - r0_;
        case Kind::Ellipse: {
            // A close estimate of the true distance (exact on the edge, where it matters).
            Vec2 q = p - a_;
            // k0 is 1 on the edge, and k1 scales the difference back to pixels. With radii (4, 2)
            // and q = (8, 0), k0 is 2 and k1 is 0.5, giving 4. At the centre k1 is 0, so the
            // smaller radius stands in.
            float k0 = Vec2{q.x / b_.x, q.y / b_.y}.Length();
            float k1 = Vec2{q.x / (b_.x * b_.x), q.y / (b_.y * b_.y)}.Length();
            return k1 > 0 ? k0 * (k0 - 1.0f) / k1 : -std::min(b_.x, b_.y);
        }
        case Kind::RoundedRect: {
            // Symmetry folds the point into one quadrant, measured from the centre of the corner's
            // rounding. Half sizes (10, 5) with radius 2 and a point 13 to the right give q = (5,
            // -3), and 5 + 0 - 2 = 3.
            Vec2 q{std::fabs(p.x - a_.x) - b_.x + r0_, std::fabs(p.y - a_.y) - b_.y + r0_};
            Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r0_;
        }
        case Kind::Polygon: {
            size_t n = points_.size();
            // Fewer than three points enclose nothing, so every point reads as far outside.
            if (n < 3) return 1e30f;
            float best = 1e30f;
            bool inside = false;
            // j trails i and starts at the last point, so the closing edge is included.
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                Vec2 vi = points_[i], vj = points_[j];
                best = std::min(best, SegmentDistance(p, vi, vj));
                // Counts the edges crossed by a ray to the right; an odd count is inside. The test
                // that the ends lie on different sides of p.y also skips level edges, which would
                // divide by zero.
                if ((vi.y > p.y) != (vj.y > p.y) && p.x < (vj.x - vi.x) * (p.y - vi.y) / (vj.y - vi.y) + vi.x)
                    inside = !inside;
            }
            return inside ? -best : best;
        }
        case Kind::Polyline: {
            if (points_.empty()) return 1e30f;
            // Starting from the first point lets a single-point line draw as a dot.
            float best = tf::Distance(p, points_[0]);
            for (size_t i = 1; i < points_.size(); ++i)
                best = std::min(best, SegmentDistance(p, points_[i - 1], points_[i]));
            return best - r0_;
        }
        case Kind::Ring:
            return std::fabs(tf::Distance(p, a_) - r0_) - r1_;
        case Kind::Arc: {
            Vec2 q = p - a_;
            if (InSweep(q, fromDeg_, sweepDeg_)) return std::fabs(q.Length() - r0_) - r1_;
            // Outside the sweep the nearer end point decides, which gives the round ends.
            return std::min(tf::Distance(q, dir0_ * r0_), tf::Distance(q, dir1_ * r0_)) - r1_;
        }
        case Kind::Pie: {
            Vec2 q = p - a_;
            float circle = q.Length() - r0_;
            if (sweepDeg_ >= 360.0f) return circle;
            float edges = std::min(RayDistance(q, dir0_), RayDistance(q, dir1_));
            // The slice is the overlap of the circle and the wedge, hence the larger of the two
            // distances. The wedge's is negative inside the sweep.
            return std::max(circle, InSweep(q, fromDeg_, sweepDeg_) ? -edges : edges);
        }
    }
    return 1e30f;
}

// --- Canvas.

namespace {

// Source-over with colours not multiplied by alpha, so the sum is divided by the resulting alpha.
// The early return keeps that alpha above zero. Alpha 0.5 at coverage 0.5 over a clear pixel
// leaves the source colour with alpha 0.25.
void Blend(Rgba8& dst, Color src, float coverage) {
    float sa = Clamp01(src.a * coverage);
    if (sa <= 0) return;
    Color d = dst.ToColor();
    float oa = sa + d.a * (1.0f - sa);
    float keep = d.a * (1.0f - sa);
    dst = Rgba8::From(
        {(src.r * sa + d.r * keep) / oa, (src.g * sa + d.g * keep) / oa, (src.b * sa + d.b * keep) / oa, oa});
}

// Share of a pixel inside the shape. A distance field never changes faster than the distance
// itself, so a centre farther than the pixel's half diagonal from the edge is wholly in or out;
// only pixels on the edge pay for the 4 x 4 samples.
constexpr float kEdgeReach = 0.75f;  // beyond it a pixel is wholly in or out

template <class Sdf>
float EdgeCoverage(const Sdf& sdf, Vec2 centre) {
    float d = sdf(centre);
    if (d >= kEdgeReach) return 0;
    if (d <= -kEdgeReach) return 1;
    int in = 0;
    // The samples sit 0.125 and 0.375 either side of the centre on both axes; 8 of 16 inside gives
    // 0.5.
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
            if (sdf(centre + Vec2{(sx - 1.5f) * 0.25f, (sy - 1.5f) * 0.25f}) < 0) ++in;
    return in / 16.0f;
}

// Paints the pixels of [lo, hi] by their coverage, a tile of kTile x kTile pixels at a time.
// `field` is the distance field the coverage comes from, and `margin` the distance beyond which
// the coverage is 0 outside and 1 inside. Since a field never changes faster than the distance,
// a tile whose centre lies farther than its half diagonal plus the margin from the edge is wholly
// out (skipped) or wholly in (covered without asking): the picture is the one asking every pixel
// gives (up to float rounding in a rare edge pixel), and big shapes pay only along their edges.
template <class CoverageFn, class FieldFn>
void PaintArea(Picture& pic, Vec2 lo, Vec2 hi, const Paint& paint, const CoverageFn& coverage,
               const FieldFn& field, float margin) {
    constexpr int kTile = 8;
    // The pixel centres of a full tile span 7 pixels, so the half diagonal is about 4.95. Tiles
    // cut short at the border are smaller, so the same reach holds for them.
    const float reach = (kTile - 1) * 0.5f * 1.4143f + margin;
    // The box is widened by a pixel and cut to the picture, so At is never asked for a pixel
    // outside it. x1 and y1 are exclusive.
    int x0 = std::max(0, static_cast<int>(std::floor(lo.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(lo.y)) - 1);
    int x1 = std::min(pic.width(), static_cast<int>(std::ceil(hi.x)) + 1);
    int y1 = std::min(pic.height(), static_cast<int>(std::ceil(hi.y)) + 1);
    for (int ty = y0; ty < y1; ty += kTile) {
        for (int tx = x0; tx < x1; tx += kTile) {
            const int xe = std::min(tx + kTile, x1), ye = std::min(ty + kTile, y1);
            const float d = field(Vec2{(tx + xe) * 0.5f, (ty + ye) * 0.5f});
            if (d >= reach) continue;
            const bool inside = d <= -reach;
            for (int y = ty; y < ye; ++y) {
                for (int x = tx; x < xe; ++x) {
                    Vec2 c{x + 0.5f, y + 0.5f};
                    float cov = inside ? 1.0f : coverage(c);
                    if (cov > 0) Blend(pic.At(x, y), paint.At(c), cov);
                }
            }
        }
    }
}

// Overwrites the pixels instead of blending, so clearing to a transparent colour really empties
// the picture.
void ClearNow(Picture& pic, Color c) {
    Rgba8 px = Rgba8::From(c);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) pic.At(x, y) = px;
}

void FillNow(Picture& pic, const Shape& shape, const Paint& paint) {
    auto sdf = [&](Vec2 p) { return shape.Distance(p); };
    PaintArea(
        pic, shape.boundsMin(), shape.boundsMax(), paint, [&](Vec2 c) { return EdgeCoverage(sdf, c); }, sdf,
        kEdgeReach);
}

void StrokeNow(Picture& pic, const Shape& shape, float width, const Paint& paint) {
    float half = std::max(width, 0.0f) * 0.5f;
    // Turns the shape's field into a band around its edge: at width 4, a point 3 from the edge on
    // either side reads 1, outside.
    auto sdf = [&](Vec2 p) { return std::fabs(shape.Distance(p)) - half; };
    Vec2 pad{half, half};
    PaintArea(
        pic, shape.boundsMin() - pad, shape.boundsMax() + pad, paint,
        [&](Vec2 c) { return EdgeCoverage(sdf, c); }, sdf, kEdgeReach);
}

void ShadowNow(Picture& pic, const Shape& shape, Vec2 offset, float blur, Color color) {
    Shape moved = shape.Moved(offset);
    // A blur of zero would divide by zero below, so the shadow is then a plain fill.
    if (blur <= 0) {
        FillNow(pic, moved, color);
        return;
    }
    Vec2 pad{blur, blur};
    auto sdf = [&](Vec2 p) { return moved.Distance(p); };
    PaintArea(
        pic, moved.boundsMin() - pad, moved.boundsMax() + pad, color,
        [&](Vec2 c) {
            // The fade is centred on the edge: 0.5 there, 1 at half the blur inside and 0 at half
            // the blur outside, which is why the margin is half the blur. With blur 6, a point 1.5
            // outside has t = 0.25 and coverage of about 0.16.
            float t = Clamp01(0.5f - sdf(c) / blur);
            return t * t * (3.0f - 2.0f * t);
        },
        sdf, 0.5f * blur);
}

}  // namespace

// Each stroke waits on the picture until its pixels are read (see Picture::Paint).
void Canvas::Clear(Color c) {
    pic_.Paint([c](Picture& p) { ClearNow(p, c); });
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    // The closure holds copies of the shape and paint, since it may run after the caller's
    // temporaries are gone.
    pic_.Paint([shape, paint](Picture& p) { FillNow(p, shape, paint); });
}

void Canvas::Stroke(const Shape& shape, float width, const Paint& paint) {
    pic_.Paint([shape, width, paint](Picture& p) { StrokeNow(p, shape, width, paint); });
}

void Canvas::Shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
    pic_.Paint([shape, offset, blur, color](Picture& p) { ShadowNow(p, shape, offset, blur, color); });
}

}  // namespace tf
