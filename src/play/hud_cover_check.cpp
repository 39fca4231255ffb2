#include "play/hud_cover_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/maps/map_field.h"
#include "play/hud_layout.h"
#include "roads/road_curve.h"

namespace tf {

namespace {

// The interface's bands reach at most this far into the view from its edges; a road coming in
// from the edge passes beneath them before it reaches the field ...
constexpr float kEntryDepth = 0.8f;
// ... within this much of its length on screen. After that it is on the field, wherever it runs.
constexpr float kEntryRun = 1.0f;

std::string At(Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

// What may lie under the interface: a build spot's square, or the round reach of a road's sample.
struct Shape {
    Vec2 centre;
    float half;  // half the square's side, or the circle's radius
    bool round;
};

bool Overlaps(const Shape& s, const hud::Cover& c) {
    const bool boxes = s.centre.x + s.half > c.min.x && s.centre.x - s.half < c.max.x &&
                       s.centre.y + s.half > c.min.y && s.centre.y - s.half < c.max.y;
    if (!boxes || c.radius <= 0) return boxes;
    // A round button: it covers what comes within its circle.
    const Vec2 middle = (c.min + c.max) * 0.5f;
    if (s.round) return Distance(s.centre, middle) < s.half + c.radius;
    const Vec2 nearest{std::clamp(middle.x, s.centre.x - s.half, s.centre.x + s.half),
                       std::clamp(middle.y, s.centre.y - s.half, s.centre.y + s.half)};
    return Distance(nearest, middle) < c.radius;
}

const hud::Cover* CoverOver(const Shape& s, const std::vector<hud::Cover>& covers) {
    for (const hud::Cover& c : covers)
        if (Overlaps(s, c)) return &c;
    return nullptr;
}

// Whether p lies at least `margin` inside the edges of the view.
bool InView(Vec2 p, float margin) {
    return std::fabs(p.x) < kViewHalfWidth - margin && std::fabs(p.y) < kViewHalfHeight - margin;
}

}  // namespace

std::vector<std::string> FieldUnderHudProblems(const MapData& map) {
    const std::vector<hud::Cover> covers = hud::CoveredAreas();
    std::vector<std::string> out;
    for (size_t i = 0; i < map.buildSpots.size(); ++i)
        if (const hud::Cover* c = CoverOver({map.buildSpots[i], kBuildSpotSize / 2, false}, covers))
            out.push_back("buildSpots[" + std::to_string(i) + "] at " + At(map.buildSpots[i]) + ": under " +
                          c->what);
    // The road and the copies enemies take, which stray by up to the map's epsilon.
    const float reach = kRoadWidth / 2 + map.epsilon;
    for (size_t r = 0; r < map.roads.size(); ++r) {
        std::vector<Vec3> control;
        for (Vec2 p : map.ControlPoints(r)) control.emplace_back(p);
        const RoadCurve curve = BuildRoadCurve(control, kRoadSpacing);
        bool entered = false;
        float run = 0;  // length on screen so far
        for (size_t i = 0; i < curve.points->size(); ++i) {
            const Vec3& p = (*curve.points)[i];
            if (i > 0 && InView(p.xy(), 0)) run += Distance2D(p, (*curve.points)[i - 1]);
            entered = entered || InView(p.xy(), kEntryDepth + reach) || run > kEntryRun;
            if (!entered) continue;
            if (const hud::Cover* c = CoverOver({p.xy(), reach, true}, covers)) {
                out.push_back("roads[" + std::to_string(r) + "] at " + At(p.xy()) + ": passes under " +
                              c->what);
                break;
            }
        }
    }
    return out;
}

}  // namespace tf
