#include "content/maps/map_scenery.h"

#include "content/maps/map_field.h"
#include "roads/road_curve.h"

namespace tf {

namespace {

// Enemies come from beyond the map: the road's first stretch, drawn on backwards in a straight
// line until it has left the picture, so that no road begins in the open.
void ExtendEntry(std::vector<Vec2>& points, Vec2 half) {
    if (points.size() < 2) return;
    const Vec2 along = (points[0] - points[1]).Normalized();
    if (along.x == 0 && along.y == 0) return;
    // Far enough along `along` to pass the rectangle's corner from anywhere inside it.
    const float reach = 2 * (half.x + half.y) + kRoadWidth;
    points.insert(points.begin(), points[0] + along * reach);
}

}  // namespace

MapLook MapLookOf(const MapData& map, float pixelsPerUnit) {
    MapLook look;
    const Vec2 half = map.cameraRect + Vec2{kArtMargin, kArtMargin};
    look.world = Rect{-half.x, -half.y, 2 * half.x, 2 * half.y};
    look.pixelsPerUnit = pixelsPerUnit;
    look.theme = map.scenery.theme;
    look.seed = map.scenery.seed;
    look.decorationDensity = map.scenery.decorationDensity;
    look.water = map.scenery.water;
    look.buildSpots = map.buildSpots;
    look.buildSpotSize = kBuildSpotSize;
    for (size_t r = 0; r < map.roads.size(); ++r) {
        std::vector<Vec3> control;
        for (Vec2 p : map.ControlPoints(r)) control.emplace_back(p);
        RoadLook road;
        const RoadCurve curve = BuildRoadCurve(control, kRoadSpacing);
        for (const Vec3& p : *curve.points) road.points.push_back(p.xy());
        ExtendEntry(road.points, half);
        road.width = kRoadWidth;
        road.sea = map.roads[r].isSea;
        look.roads.push_back(std::move(road));
    }
    return look;
}

std::shared_ptr<const Picture> FlatSquare(Color fill, Color rim, int pixels, int border) {
    auto picture = std::make_shared<Picture>(pixels, pixels);
    picture->pixelsPerUnit = static_cast<float>(pixels);
    picture->Paint([fill, rim, pixels, border](Picture& p) {
        for (int y = 0; y < pixels; ++y)
            for (int x = 0; x < pixels; ++x) {
                const bool onRim = x < border || y < border || x >= pixels - border || y >= pixels - border;
                p.At(x, y) = Rgba8::From(onRim ? rim : fill);
            }
    });
    return picture;
}

}  // namespace tf
