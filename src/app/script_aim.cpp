/*
 * Turns an object path or a field position into a screen point, or into a sentence saying why
 * there is none. Both object lookups share one helper that finds the active object, projects it
 * and checks the screen bounds; aiming for a press then also asks the engine what a press at that
 * point would hit. Callers test the point first and use the sentence as the "found" part of a
 * step's failure message.
 */
#include "app/script_aim.h"

#include "app/autoplay_screen.h"
#include "platform/core/camera.h"
#include "platform/core/trace.h"

namespace tf::app {

namespace {

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// The right and bottom edges are exclusive: x = 0 is on screen, x = Screen::kWidth is not.
bool OnScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < Screen::kWidth && p.y < Screen::kHeight;
}

// The object and where it shows, or why it does not show.
Aim Locate(Engine& engine, const ObjectPath& path, GameObject*& obj) {
    const FoundObject found = FindActive(engine.world(), path);
    // Set even when the object turns out to be off screen, so callers must test the returned
    // point, not obj.
    obj = found.object;
    if (!obj) return {std::nullopt, found.missing};
    const std::optional<Vec2> at = ScreenPointOf(*obj);
    if (!at || !OnScreen(*at)) return {std::nullopt, Quoted(path.text) + " is not on screen"};
    return {at, ""};
}

}  // namespace

bool PressReaches(const GameObject& hit, const GameObject& target) {
    return &hit == &target || hit.IsDescendantOf(&target) || target.IsDescendantOf(&hit);
}

Aim AimAtObject(Engine& engine, const ObjectPath& path) {
    GameObject* obj = nullptr;
    Aim aim = Locate(engine, path, obj);
    if (!aim.at) return aim;
    const GameObject* hit = engine.PressTarget(*aim.at);
    if (!hit)
        return {std::nullopt, "a press on " + Quoted(path.text) + " reaches nothing (it takes no taps)"};
    if (!PressReaches(*hit, *obj))
        return {std::nullopt, Quoted(path.text) + " is hidden under " + Quoted(hit->name())};
    return aim;
}

Aim AimAtObjectPosition(Engine& engine, const ObjectPath& path) {
    GameObject* obj = nullptr;
    return Locate(engine, path, obj);
}

Aim AimAtField(Engine& engine, Vec2 world) {
    const std::optional<Vec2> at = ScreenPointOfField(engine.world(), Vec3{world.x, world.y, 0});
    const std::string shown =
        "[" + trace::Value(world.x).ToJson() + ", " + trace::Value(world.y).ToJson() + "]";
    if (!at) return {std::nullopt, "no play field is on screen for " + shown};
    if (!OnScreen(*at)) return {std::nullopt, "the field position " + shown + " is not on screen"};
    return {at, ""};
}

}  // namespace tf::app
