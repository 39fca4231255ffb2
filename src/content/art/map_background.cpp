#include "content/art/map_background.h"

#include <algorithm>
#include <cmath>

#include "content/art/map_decorations.h"
#include "content/art/map_markings.h"
#include "content/art/map_plan.h"
#include "content/art/map_surface.h"
#include "content/art/terrain_theme.h"

namespace tf {

namespace {

constexpr float kLaneBank = 0.14f;          // world units of open water either side of a sea lane
constexpr float kSimplifyTolerance = 0.4f;  // pixels
constexpr int kShoreRounding = 3;           // corner cuts of water outlines

// The look in picture pixels, roads simplified, water outlines rounded.
art::MapPlan PlanOf(const MapLook& look, float unit, int width, int height) {
    Vec2 min{look.world.x, look.world.y};
    // Measures from the world rectangle's corner, so a point 1.5 units from it lands at pixel 300
    // with 200 px/unit.
    auto toPixels = [&](const std::vector<Vec2>& world) {
        std::vector<Vec2> out;
        out.reserve(world.size());
        for (Vec2 p : world) out.push_back((p - min) * unit);
        return out;
    };
    art::MapPlan plan;
    plan.width = width;
    plan.height = height;
    plan.pixelsPerUnit = unit;
    for (const RoadLook& road : look.roads) {
        // A road needs two points to have a direction. Written as !(width > 0), the test also
        // drops a NaN width.
        if (road.points.size() < 2 || !(road.width > 0)) continue;
        plan.roads.push_back({art::SimplifyLine(toPixels(road.points), kSimplifyTolerance),
                              road.width * 0.5f * unit, road.sea});
    }
    for (const auto& outline : look.water)
        plan.water.AddOutline(art::RoundCorners(toPixels(outline), kShoreRounding));
    // Runs after the roads are converted, so channels follow the simplified lines and skipped
    // roads dig none. At 200 px/unit the bank adds 28 pixels per side.
    for (const art::MapRoad& road : plan.roads)
        if (road.sea) plan.water.AddChannel(road.line, road.halfWidth + kLaneBank * unit);
    plan.spots = toPixels(look.buildSpots);
    plan.spotHalf = look.buildSpotSize * 0.5f * unit;
    return plan;
}

}  // namespace

std::shared_ptr<const Picture> RenderMapBackground(const MapLook& look) {
    float unit = look.pixelsPerUnit > 0 ? look.pixelsPerUnit : 200;
    Picture map(std::max(1, static_cast<int>(std::lround(look.world.w * unit))),
                std::max(1, static_cast<int>(std::lround(look.world.h * unit))));
    map.pixelsPerUnit = unit;
    // The plan and the painting wait for the first look at the pixels: a run that never draws
    // the field never pays for its landscape.
    map.Paint([look](Picture& pic) {
        const float unit = pic.pixelsPerUnit;
        art::MapPlan plan = PlanOf(look, unit, pic.width(), pic.height());
        const art::ThemeLook& theme = art::LookOf(look.theme);
        art::PaintSurface(pic, plan, theme, look.seed);
        for (const art::MapRoad& road : plan.roads)
            if (road.sea) art::DrawBuoys(pic, road.line, road.halfWidth);
        art::DrawDecorations(pic, art::PlaceDecorations(plan, theme, look.seed, look.decorationDensity),
                             theme);
        art::DrawBuildSpots(pic, plan.spots, plan.spotHalf, theme);
    });
    return std::make_shared<const Picture>(std::move(map));
}

}  // namespace tf
