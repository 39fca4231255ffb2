#include "play/hud_cover_check.h"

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

bool Overlaps(Vec2 centre, Vec2 half, const hud::Cover& c) {
    return centre.x + half.x > c.min.x && centre.x - half.x < c.max.x && centre.y + half.y > c.min.y &&
           centre.y - half.y < c.max.y;
}

const hud::Cover* CoverOver(Vec2 centre, Vec2 half, const std::vector<hud::Cover>& covers) {
    for (const hud::Cover& c : covers)
        if (Overlaps(centre, half, c)) return &c;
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
    const Vec2 spotHalf{kBuildSpotSize / 2, kBuildSpotSize / 2};
    for (size_t i = 0; i < map.buildSpots.size(); ++i)
        if (const hud::Cover* c = CoverOver(map.buildSpots[i], spotHalf, covers))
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
            if (const hud::Cover* c = CoverOver(p.xy(), {reach, reach}, covers)) {
                out.push_back("roads[" + std::to_string(r) + "] at " + At(p.xy()) + ": passes under " +
                              c->what);
                break;
            }
        }
    }
    return out;
}

}  // namespace tf
