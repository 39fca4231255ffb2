/*
 * Turns a road's points into the curve stored on it. DrawPathNew takes the points from PosArray,
 * which prefers the separate holder and falls back to the road's own children, and hands them to
 * BuildRoadCurve; the samples, smoothed points, angles and alarm index are then kept.
 */
#include "roads/draw_path.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace tf {

namespace {
std::vector<Vec3> ChildPositions(const GameObject& holder) {
    std::vector<Vec3> out;
    out.reserve(static_cast<size_t>(holder.childCount()));
    for (const auto& child : holder.children()) out.push_back(child->position());
    return out;
}

// "Map/RoundController/Road1/Path1" (child 3): copies share their road's name, so the child
// index tells them apart.
std::string Label(const GameObject& road) {
    std::string path = road.name();
    for (const GameObject* o = road.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return "\"" + path + "\" (child " + std::to_string(road.GetSiblingIndex()) + ")";
}
}  // namespace

std::vector<Vec3> DrawPath::PosArray() {
    const GameObject* holder = tranPosInRoundParent.Get();
    // A missing holder, or one with fewer than two children, does not define a path.
    if (holder && holder->childCount() >= 2) return ChildPositions(*holder);
    return ChildsToPosArray();
}

std::vector<Vec3> DrawPath::ChildsToPosArray() {
    GameObject* road = gameObject();
    // A road with no child gets two points here; one with a single child ends up with three.
    if (road->childCount() <= 1) {
        for (const char* name : {"Point1", "Point2"})
            CurrentWorld().CreateObject(name, road)->SetPosition({});
    }
    return ChildPositions(*road);
}

void DrawPath::DrawPathNew() {
    RoadCurve curve = BuildRoadCurve(PosArray(), smoothPointMove);
    // Problems are logged but do not stop the curve from being stored.
    for (const std::string& problem : curve.problems)
        log::Error("road " + Label(*gameObject()) + ": " + problem);
    lisPointMove = std::move(curve.rawSamples);
    lisPointSmooth = std::move(curve.points);
    lisAngle = std::move(curve.angles);
    alarmIndex = curve.alarmIndex;
}

}  // namespace tf
