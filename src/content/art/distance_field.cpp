/*
 * Measures how far pixels lie from roads and water, negative inside a shape and positive outside.
 * VisitNear walks the pixels near a polyline and hands each to a callback with its projection;
 * RoadField and AreaField use it to fill a strip of rows, keeping the smallest distance where
 * shapes overlap. Clear(first) begins a strip by setting its first row and resetting its samples,
 * and Add then follows for each shape. WaterShape gathers outlines and channels, and also answers
 * for a single point.
 */
#include "content/art/distance_field.h"

#include <algorithm>
#include <cmath>

namespace tf::art {

namespace {

constexpr float kOutlineTolerance = 0.3f;  // pixels

struct Box {
    int x0, y0, x1, y1;  // pixels x0..x1-1, y0..y1-1
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// Pixels whose centres may lie within `pad` of the box from a to b, clipped to the picture.
Box BoxAround(Vec2 a, Vec2 b, float pad, int width, int height) {
    // The far ends are exclusive: x from 10 to 20 with pad 3 gives x0 = 7 and x1 = 24, so pixels 7
    // to 23. Clipping can leave the box empty.
    return {std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - pad))),
            std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - pad))),
            std::min(width, static_cast<int>(std::ceil(std::max(a.x, b.x) + pad)) + 1),
            std::min(height, static_cast<int>(std::ceil(std::max(a.y, b.y) + pad)) + 1)};
}

// Where p falls on segment a-b: 0..1 from a, and the distance.
struct Projection {
    float t;
    float distance;
};

Projection Project(Vec2 p, Vec2 a, Vec2 ab, float inverseLength2) {
    Vec2 ap = p - a;
    // A segment of zero length comes with an inverse of 0, so t is 0 and the distance is the one
    // to a.
    float t = Clamp01(Dot(ap, ab) * inverseLength2);
    return {t, (ap - ab * t).Length()};
}

// The stretch of the row at height cy within `pad` of segment a-b (a capsule, so one stretch):
// the union of the end discs and the band between them. False when the row misses it.
bool RowSpan(Vec2 a, Vec2 b, float pad, float cy, float& x0, float& x1) {
    // The span starts inside out, so a row that meets neither disc nor band leaves x0 above x1 and
    // the result is false.
    x0 = 1e30f;
    x1 = -1e30f;
    for (Vec2 c : {a, b}) {
        float dy = cy - c.y;
        if (std::fabs(dy) > pad) continue;
        // Half the chord of the disc at this height: pad 5 and dy 3 give 4.
        float w = std::sqrt(pad * pad - dy * dy);
        x0 = std::min(x0, c.x - w);
        x1 = std::max(x1, c.x + w);
    }
    Vec2 n = Vec2{a.y - b.y, b.x - a.x}.Normalized() * pad;
    Vec2 band[4] = {a + n, b + n, b - n, a - n};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = band[i], q = band[(i + 1) % 4];
        // An edge counts only when its ends lie on different sides of cy, so a level edge never
        // reaches the division below.
        if ((p.y > cy) == (q.y > cy)) continue;
        float x = p.x + (cy - p.y) / (q.y - p.y) * (q.x - p.x);
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
    }
    return x0 <= x1;
}

// Calls visit(piece, x, y, projection) for each pixel of rows first..first+rows-1 within `pad`
// of each piece of the line.
template <class Visit>
void VisitNear(const std::vector<Vec2>& line, float pad, int width, int first, int rows, const Visit& visit) {
    for (size_t i = 1; i < line.size(); ++i) {
        Vec2 a = line[i - 1], b = line[i], ab = b - a;
        float len2 = ab.SqrLength();
        float inverse = len2 > 0 ? 1.0f / len2 : 0.0f;
        Box box = BoxAround(a, b, pad, width, first + rows);
        for (int y = std::max(box.y0, first); y < box.y1; ++y) {
            float x0, x1;
            if (!RowSpan(a, b, pad, y + 0.5f, x0, x1)) continue;
            // Keeps the pixels whose centres lie in the span: 2.3 to 6.4 gives pixels 2 to 5, with
            // centres 2.5 to 5.5. A pixel near two pieces is visited for both, so a visitor has to
            // keep the smaller distance itself.
            int from = std::max(box.x0, static_cast<int>(std::ceil(x0 - 0.5f)));
            int to = std::min(box.x1 - 1, static_cast<int>(std::floor(x1 - 0.5f)));
            for (int x = from; x <= to; ++x)
                visit(i - 1, x, y, Project({x + 0.5f, y + 0.5f}, a, ab, inverse));
        }
    }
}

void Simplify(const std::vector<Vec2>& line, size_t first, size_t last, float tolerance,
              std::vector<bool>& keep) {
    // An explicit stack: a long wiggly road would recurse deeply.
    std::vector<std::pair<size_t, size_t>> todo{{first, last}};
    while (!todo.empty()) {
        auto [a, b] = todo.back();
        todo.pop_back();
        Vec2 ab = line[b] - line[a];
        float len2 = ab.SqrLength();
        // In a closed outline both ends are the same point, so this is 0 and the first split falls
        // at the point farthest from it.
        float inverse = len2 > 0 ? 1.0f / len2 : 0.0f;
        float worst = -1;
        size_t at = a;
        for (size_t i = a + 1; i < b; ++i) {
            float d = Project(line[i], line[a], ab, inverse).distance;
            if (d > worst) {
                worst = d;
                at = i;
            }
        }
        // The farthest point is kept and both halves are examined again; a stretch within the
        // tolerance drops its inner points. With no inner points worst stays at -1 and the stretch
        // is finished.
        if (worst > tolerance) {
            keep[at] = true;
            todo.push_back({a, at});
            todo.push_back({at, b});
        }
    }
}

}  // namespace

std::vector<Vec2> SimplifyLine(const std::vector<Vec2>& line, float tolerance) {
    if (line.size() < 3) return line;
    std::vector<bool> keep(line.size(), false);
    keep.front() = keep.back() = true;
    Simplify(line, 0, line.size() - 1, tolerance, keep);
    std::vector<Vec2> out;
    for (size_t i = 0; i < line.size(); ++i)
        if (keep[i]) out.push_back(line[i]);
    return out;
}

// Cuts the corners of a closed outline, given without its first point repeated: the edge (0, 0) to
// (8, 0) becomes (2, 0) and (6, 0). A pass doubles the points, so 4 points are 16 after 2 passes;
// fewer than 3 come back unchanged.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, int passes) {
    std::vector<Vec2> pts = outline;
    for (int pass = 0; pass < passes && pts.size() >= 3; ++pass) {
        std::vector<Vec2> next;
        next.reserve(pts.size() * 2);
        for (size_t i = 0; i < pts.size(); ++i) {
            Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
            next.push_back(a + (b - a) * 0.25f);
            next.push_back(a + (b - a) * 0.75f);
        }
        pts = std::move(next);
    }
    return pts;
}

float DistanceToLine(Vec2 p, const std::vector<Vec2>& line) {
    // Far enough to lose when a caller takes the minimum.
    if (line.empty()) return 1e30f;
    float best = Distance(p, line.front());
    for (size_t i = 1; i < line.size(); ++i) {
        Vec2 ab = line[i] - line[i - 1];
        float len2 = ab.SqrLength();
        best = std::min(best, Project(p, line[i - 1], ab, len2 > 0 ? 1.0f / len2 : 0.0f).distance);
    }
    return best;
}

namespace {

// Even-odd rule: each edge crossed by a ray going right from p flips the answer. The first point
// must be repeated at the end, or the closing edge is missed. Testing both ends with the same >
// counts a corner that the ray passes through as one crossing, not two.
bool InsideOutline(Vec2 p, const std::vector<Vec2>& closed) {
    bool inside = false;
    for (size_t i = 1; i < closed.size(); ++i) {
        Vec2 a = closed[i - 1], b = closed[i];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

}  // namespace

void WaterShape::AddOutline(const std::vector<Vec2>& outline) {
    if (outline.size() < 3) return;
    std::vector<Vec2> closed = outline;
    // The loops over pieces see only neighbouring points, so the closing edge needs the first
    // point again.
    closed.push_back(outline.front());
    outlines.push_back(SimplifyLine(closed, kOutlineTolerance));
}

void WaterShape::AddChannel(const std::vector<Vec2>& line, float radius) {
    if (line.size() >= 2) channels.push_back({line, radius});
}

float WaterShape::SignedDistance(Vec2 p) const {
    float best = 1e30f;
    for (const auto& closed : outlines) {
        float d = DistanceToLine(p, closed);
        best = std::min(best, InsideOutline(p, closed) ? -d : d);
    }
    // The smallest value wins, which joins overlapping water: 4 pixels from the line of a channel
    // of radius 10 gives -6 and beats -2 from an outline.
    for (const Channel& c : channels) best = std::min(best, DistanceToLine(p, c.line) - c.radius);
    return best;
}

RoadField::RoadField(int width, int rows, float margin)
    : width_(width), rows_(rows), margin_(margin), samples_(static_cast<size_t>(width) * rows) {}

void RoadField::Clear(int first) {
    first_ = first;
    // Edges start at margin_, so Add changes only the pixels nearer than that to a road's edge.
    std::fill(samples_.begin(), samples_.end(), Sample{margin_, 1, 0});
}

void RoadField::Add(const std::vector<Vec2>& line, float halfWidth) {
    if (line.size() < 2 || !(halfWidth > 0)) return;
    std::vector<float> start(line.size(), 0);
    // The length of the line up to each point: pieces of 30 and 40 give 0, 30 and 70, so a pixel
    // halfway along the second gets 50.
    for (size_t i = 1; i < line.size(); ++i) start[i] = start[i - 1] + Distance(line[i - 1], line[i]);
    VisitNear(line, halfWidth + margin_, width_, first_, rows_,
              [&](size_t piece, int x, int y, Projection p) {
                  Sample& s = samples_[static_cast<size_t>(y - first_) * width_ + x];
                  float edge = p.distance - halfWidth;
                  // The road with the nearer edge wins, and on a tie the earlier one stays. With
                  // halfWidth 20, a distance of 15 gives an edge of -5 and a ratio of 0.75.
                  if (edge >= s.edge) return;
                  s = {edge, p.distance / halfWidth, start[piece] + (start[piece + 1] - start[piece]) * p.t};
              });
}

// The distances begin at 0, so Clear must run before the first Add, or the minimum could never
// rise above 0.
AreaField::AreaField(int width, int rows, float band)
    : width_(width), rows_(rows), band_(band), distance_(static_cast<size_t>(width) * rows) {}

void AreaField::Clear(int first) {
    first_ = first;
    std::fill(distance_.begin(), distance_.end(), band_);
}

void AreaField::Add(const WaterShape& water) {
    for (const auto& closed : water.outlines) AddOutline(closed);
    for (const auto& c : water.channels) {
        VisitNear(c.line, c.radius + band_, width_, first_, rows_, [&](size_t, int x, int y, Projection p) {
            float& out = distance_[static_cast<size_t>(y - first_) * width_ + x];
            // Held at -band_, the same floor that an outline gives deep inside.
            out = std::min(out, std::max(p.distance - c.radius, -band_));
        });
    }
}

void AreaField::AddOutline(const std::vector<Vec2>& closed) {
    // The outline must have at least one point and end on its first one.
    Vec2 lo = closed.front(), hi = closed.front();
    for (Vec2 p : closed) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Box box = BoxAround(lo, hi, band_, width_, first_ + rows_);
    box.y0 = std::max(box.y0, first_);
    if (box.empty()) return;
    int w = box.x1 - box.x0;
    // Unsigned distance to the outline near it, then the sign by the even-odd rule, row by row.
    std::vector<float> near(static_cast<size_t>(w) * (box.y1 - box.y0), band_);
    VisitNear(closed, band_, width_, first_, rows_, [&](size_t, int x, int y, Projection p) {
        // near covers only the box, so a pixel outside it would index the wrong place.
        if (x < box.x0 || x >= box.x1 || y < box.y0 || y >= box.y1) return;
        float& d = near[static_cast<size_t>(y - box.y0) * w + (x - box.x0)];
        d = std::min(d, p.distance);
    });
    std::vector<float> crossings;
    for (int y = box.y0; y < box.y1; ++y) {
        float cy = y + 0.5f;
        crossings.clear();
        for (size_t i = 1; i < closed.size(); ++i) {
            Vec2 a = closed[i - 1], b = closed[i];
            if ((a.y > cy) != (b.y > cy)) crossings.push_back(a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        size_t next = 0;
        bool inside = false;
        for (int x = box.x0; x < box.x1; ++x) {
            // Crossings at 3.2 and 7.9 make pixels 3 to 7 inside, as their centres run from 3.5 to
            // 7.5. Crossings left of the box are all taken at its first pixel, so the sign is
            // right from the start.
            for (; next < crossings.size() && crossings[next] < x + 0.5f; ++next) inside = !inside;
            float d = near[static_cast<size_t>(y - box.y0) * w + (x - box.x0)];
            float& out = distance_[static_cast<size_t>(y - first_) * width_ + x];
            out = std::min(out, inside ? -d : d);
        }
    }
}

}  // namespace tf::art
