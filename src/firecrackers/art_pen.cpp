// The Pen: Sketch's drawing with less work per pixel (see art_parts.h).
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "firecrackers/art_parts.h"

namespace tf::fcart {

using namespace art::palette;

namespace {

// The box round an arc of `radius` from `fromDeg` to `toDeg` (counter-clockwise), `width` wide.
void ArcBox(Vec2 centre, float radius, float fromDeg, float toDeg, float width, Vec2& lo, Vec2& hi) {
    lo = {1e30f, 1e30f};
    hi = {-1e30f, -1e30f};
    const float reach = radius + width * 0.5f + 1, inner = std::max(radius - width * 0.5f - 1, 0.0f);
    for (int i = 0; i <= 16; ++i) {
        const float a = (fromDeg + (toDeg - fromDeg) * i / 16.0f) * kDeg2Rad;
        for (float r : {inner, reach}) {
            const Vec2 p = centre + Vec2{std::cos(a), std::sin(a)} * r;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    // Round ends stick out by half the width past the end points.
    lo -= Vec2{width * 0.5f + 1, width * 0.5f + 1};
    hi += Vec2{width * 0.5f + 1, width * 0.5f + 1};
}

// The share of a pixel (a unit square round its centre) on the side n . x < t of a straight
// edge with unit normal n.
float HalfPlaneCover(float t, Vec2 n) {
    const float a = std::max(std::fabs(n.x), std::fabs(n.y)), b = std::min(std::fabs(n.x), std::fabs(n.y));
    const float h = (a + b) * 0.5f, e = (a - b) * 0.5f;
    if (t <= -h) return 0;
    if (t >= h) return 1;
    if (t <= e && t >= -e) return 0.5f + t / a;
    const float corner = 2 * a * b;
    return t > 0 ? 1 - (h - t) * (h - t) / corner : (t + h) * (t + h) / corner;
}

// The body of every Pen call: the fill and the ink outline (`half` its half width) of the shape
// whose signed distance `distance` gives, over the pixels of lo..hi; what it may have painted
// is added to `drawn`.
template <class Sdf>
void PaintSdfNow(Picture& pic, const Sdf& distance, const Paint* fill, float half, const Paint* ink, int x0,
                 int y0, int x1, int y1) {
    constexpr float kEdge =
        0.75f;  // half a pixel's diagonal: farther than this from an edge is all in or out
    // Tiles of 8 x 8 pixels measured once at their middle settle most pixels of a large shape:
    // distances change no faster than the distance itself (the ellipse's estimate is given room).
    constexpr int kTile = 8;
    constexpr float kTileReach = kTile * 0.7072f * 1.5f + kEdge;
    for (int ty = y0; ty < y1; ty += kTile) {
        for (int tx = x0; tx < x1; tx += kTile) {
            const int ex = std::min(tx + kTile, x1), ey = std::min(ty + kTile, y1);
            const float dt = distance({(tx + ex) * 0.5f, (ty + ey) * 0.5f});
            const bool away = std::fabs(dt) - half >= kTileReach;  // no outline anywhere in the tile
            if (away) {
                if (dt > 0 || !fill) continue;  // nothing to paint
                // Wholly inside the fill.
                for (int y = ty; y < ey; ++y)
                    for (int x = tx; x < ex; ++x) Blend(pic.At(x, y), fill->At({x + 0.5f, y + 0.5f}), 1);
                continue;
            }
            for (int y = ty; y < ey; ++y) {
                for (int x = tx; x < ex; ++x) {
                    const Vec2 c{x + 0.5f, y + 0.5f};
                    const float d = distance(c);
                    float inFill = fill ? (d >= kEdge ? 0.0f : d <= -kEdge ? 1.0f : -1.0f) : 0.0f;
                    const float s = std::fabs(d) - half;
                    float inInk = ink ? (s >= kEdge ? 0.0f : s <= -kEdge ? 1.0f : -1.0f) : 0.0f;
                    // On an edge: where the distance runs straight across the pixel (measured half
                    // a pixel to either side), the edge's share of it is worked out exactly;
                    // elsewhere (corners, tight bends) 4 x 4 samples, each measured once.
                    bool straight = false;
                    if (inFill < 0 || inInk < 0) {
                        const float r = distance(c + Vec2{0.5f, 0}), l = distance(c - Vec2{0.5f, 0});
                        const float u = distance(c + Vec2{0, 0.5f}), w = distance(c - Vec2{0, 0.5f});
                        const Vec2 g{r - l, u - w};
                        const float length = g.Length();
                        straight = std::fabs(r + l - 2 * d) < 0.06f && std::fabs(u + w - 2 * d) < 0.06f &&
                                   std::fabs(length - 1) < 0.05f;
                        if (straight) {
                            const Vec2 n = g / length;
                            if (inFill < 0) inFill = HalfPlaneCover(-d, n);
                            if (inInk < 0) inInk = HalfPlaneCover(half - d, n) - HalfPlaneCover(-half - d, n);
                        }
                    }
                    if (!straight && (inFill < 0 || inInk < 0)) {
                        int f = 0, k = 0;
                        for (int sy = 0; sy < 4; ++sy)
                            for (int sx = 0; sx < 4; ++sx) {
                                const float ds = distance(c + Vec2{(sx - 1.5f) * 0.25f, (sy - 1.5f) * 0.25f});
                                f += ds < 0;
                                k += std::fabs(ds) - half < 0;
                            }
                        if (inFill < 0) inFill = f / 16.0f;
                        if (inInk < 0) inInk = k / 16.0f;
                    }
                    if (inFill <= 0 && inInk <= 0) continue;
                    Rgba8& px = pic.At(x, y);
                    if (inFill > 0) Blend(px, fill->At(c), inFill);
                    if (inInk > 0) Blend(px, ink->At(c), inInk);
                }
            }
        }
    }
}

// Painting waits for the picture's first read (see Picture::Paint), so `distance` is kept by value
// and must hold what it measures by value too.
template <class Sdf>
void PaintSdf(Picture& pic, Pen::Box& drawn, const Sdf& distance, const Paint* fill, float half,
              const Paint* ink, Vec2 lo, Vec2 hi) {
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)) - 1);
    const int x1 = std::min(pic.width(), static_cast<int>(std::ceil(hi.x)) + 1);
    const int y1 = std::min(pic.height(), static_cast<int>(std::ceil(hi.y)) + 1);
    if (x0 >= x1 || y0 >= y1) return;
    drawn = {std::min(drawn.x0, x0), std::min(drawn.y0, y0), std::max(drawn.x1, x1), std::max(drawn.y1, y1)};
    std::optional<Paint> fillPaint, inkPaint;
    if (fill) fillPaint = *fill;
    if (ink) inkPaint = *ink;
    pic.Paint([distance, fillPaint, inkPaint, half, x0, y0, x1, y1](Picture& p) {
        PaintSdfNow(p, distance, fillPaint ? &*fillPaint : nullptr, half, inkPaint ? &*inkPaint : nullptr, x0,
                    y0, x1, y1);
    });
}

}  // namespace

Pen::Pen(Picture& target) : Pen(target, {target.width() * 0.5f, target.height() * 0.5f}) {}

Pen::Pen(Picture& target, Vec2 origin) : pic_(target), origin_(origin) {}

void Pen::Paint1(const Shape& placed, const Paint* fill, float half, const Paint* ink, Vec2 lo, Vec2 hi) {
    PaintSdf(
        pic_, drawn_, [placed](Vec2 p) { return placed.Distance(p); }, fill, half, ink, lo, hi);
}

void Pen::OutlinedArc(Vec2 centre, float radius, float fromDeg, float toDeg, float width, const Paint& paint,
                      float outline) {
    Vec2 lo, hi;
    ArcBox(centre, radius, fromDeg, toDeg, width + outline, lo, hi);
    const float sweep = toDeg - fromDeg;
    if (!(sweep > 0 && sweep <= 180)) {
        OutlinedIn(Shape::Arc(centre, radius, fromDeg, toDeg, width), paint, outline, lo, hi);
        return;
    }
    // Within the sweep (both end rays turn the right way) the distance is across the band,
    // beyond it to the nearer round end.
    const Vec2 c = origin_ + centre;
    const Vec2 d0{std::cos(fromDeg * kDeg2Rad), std::sin(fromDeg * kDeg2Rad)};
    const Vec2 d1{std::cos(toDeg * kDeg2Rad), std::sin(toDeg * kDeg2Rad)};
    const float band = width * 0.5f;
    auto distance = [c, d0, d1, radius, band](Vec2 p) {
        const Vec2 q = p - c;
        if (Cross(d0, q) >= 0 && Cross(q, d1) >= 0) return std::fabs(q.Length() - radius) - band;
        return std::min(Distance(q, d0 * radius), Distance(q, d1 * radius)) - band;
    };
    const float half = std::max(outline, 0.0f) * 0.5f;
    const Paint ink(kInk);
    PaintSdf(pic_, drawn_, distance, &paint, half, outline > 0 ? &ink : nullptr, origin_ + lo, origin_ + hi);
}

void Pen::OutlinedConvex(const std::vector<Vec2>& local, const Paint& paint, float outline) {
    // Inside, the distance to a convex outline is the largest distance past any of its sides;
    // outside it is that too near the sides (corners come out mitred, which suits them).
    struct Side {
        Vec2 normal;
        float offset;
    };
    std::vector<Side> sides;
    float area = 0;
    for (size_t i = 0; i < local.size(); ++i) area += Cross(local[i], local[(i + 1) % local.size()]);
    const float turn = area >= 0 ? 1.0f : -1.0f;  // counter-clockwise or not
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (size_t i = 0; i < local.size(); ++i) {
        const Vec2 a = origin_ + local[i], b = origin_ + local[(i + 1) % local.size()];
        const Vec2 n = Vec2{b.y - a.y, a.x - b.x}.Normalized() * turn;
        sides.push_back({n, Dot(n, a)});
        lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
        hi = {std::max(hi.x, a.x), std::max(hi.y, a.y)};
    }
    auto distance = [sides](Vec2 p) {
        float d = -1e30f;
        for (const Side& side : sides) d = std::max(d, Dot(side.normal, p) - side.offset);
        return d;
    };
    const float half = std::max(outline, 0.0f) * 0.5f;
    const Paint ink(kInk);
    PaintSdf(pic_, drawn_, distance, &paint, half, outline > 0 ? &ink : nullptr, lo - Vec2{half, half},
             hi + Vec2{half, half});
}

void Pen::Fill(const Shape& local, const Paint& paint) {
    const Shape placed = local.Moved(origin_);
    Paint1(placed, &paint, 0, nullptr, placed.boundsMin(), placed.boundsMax());
}

void Pen::Stroke(const Shape& local, float width, const Paint& paint) {
    const Shape placed = local.Moved(origin_);
    const float half = std::max(width, 0.0f) * 0.5f;
    Paint1(placed, nullptr, half, &paint, placed.boundsMin() - Vec2{half, half},
           placed.boundsMax() + Vec2{half, half});
}

void Pen::Outlined(const Shape& local, const Paint& paint, float outline) {
    const Shape placed = local.Moved(origin_);
    const float half = std::max(outline, 0.0f) * 0.5f;
    const Paint ink(kInk);
    Paint1(placed, &paint, half, outline > 0 ? &ink : nullptr, placed.boundsMin() - Vec2{half, half},
           placed.boundsMax() + Vec2{half, half});
}

void Pen::OutlinedIn(const Shape& local, const Paint& paint, float outline, Vec2 lo, Vec2 hi) {
    const float half = std::max(outline, 0.0f) * 0.5f;
    const Paint ink(kInk);
    Paint1(local.Moved(origin_), &paint, half, outline > 0 ? &ink : nullptr, origin_ + lo, origin_ + hi);
}

void Pen::Ink(const Shape& local, Color base, float outline) {
    const Shape placed = local.Moved(origin_);
    const Vec2 lo = placed.boundsMin(), hi = placed.boundsMax();
    const float reach = std::max(hi.x - lo.x, hi.y - lo.y) * 0.6f;
    const Paint body =
        Paint::Radial((lo + hi) * 0.5f, reach, art::Lighter(base, 0.22f), art::Darker(base, 0.25f));
    const float half = std::max(outline, 0.0f) * 0.5f;
    const Paint ink(kInk);
    Paint1(placed, &body, half, outline > 0 ? &ink : nullptr, lo - Vec2{half, half}, hi + Vec2{half, half});
}

void Pen::InkFlat(const Shape& local, Color base, float outline) {
    Outlined(local, base, outline);
}

void Pen::Glow(Vec2 centre, float radius, Color colour) {
    Fill(Shape::Circle(centre, radius), Radial(centre, radius, colour, colour.WithAlpha(0)));
}

Paint Pen::Linear(Vec2 from, Color a, Vec2 to, Color b) const {
    return Paint::Linear(origin_ + from, a, origin_ + to, b);
}

Paint Pen::Radial(Vec2 centre, float radius, Color inner, Color outer) const {
    return Paint::Radial(origin_ + centre, radius, inner, outer);
}

}  // namespace tf::fcart
