// Where a scripted finger goes: the screen point of an object a tap would really reach, or why
// a tap there would not (not found, off screen, under something else), so a script never taps
// the wrong thing.
#pragma once

#include <optional>
#include <string>

#include "app/object_path.h"
#include "platform/engine.h"

namespace tf::app {

struct Aim {
    std::optional<Vec2> at;  // screen point, when the step can act
    std::string problem;     // otherwise, why not
};

// Whether a press that went to `hit` counts as one on `target`: the same object, one of its
// parts, or an object it is part of.
bool PressReaches(const GameObject& hit, const GameObject& target);

// A press on `path`'s object: it must be on screen, and a press at its position must go to it
// (or to an object it belongs to, or one of its own parts).
Aim AimAtObject(Engine& engine, const ObjectPath& path);
// A point to drag to: an object on screen, whatever lies on top of it.
Aim AimAtObjectPosition(Engine& engine, const ObjectPath& path);
// A world position of the play field, through the field camera.
Aim AimAtField(Engine& engine, Vec2 world);

}  // namespace tf::app
