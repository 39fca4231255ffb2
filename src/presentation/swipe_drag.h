// Dragging a long strip of content along one axis: it follows the pointer between its hard
// limits, glides on with the pointer's last movement when released (its physics body's drag
// slows it down) and springs back to its soft limits. Shared by the map board and the
// information list.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace tf {

class Camera;
class Input;

// The axis of a drag (SwipeAxis of both scrolling behaviours).
enum class SwipeAxis { Horizontal = 0, Vertical = 1 };

// For the horizontal axis `low` is the left limit, for the vertical one the lower.
struct SwipeLimits {
    const GameObject* hardLow = nullptr;
    const GameObject* hardHigh = nullptr;
    const GameObject* softLow = nullptr;
    const GameObject* softHigh = nullptr;
    bool complete() const { return hardLow && hardHigh && softLow && softHigh; }
};

// What a drag keeps between frames.
struct SwipeState {
    float offset = 0;  // pointer minus content along the axis (xFloat / yFloat)
    int touchIndex = 0;
    Vec3 lastPointer{};
    Vec3 lastMove{};  // the pointer's movement over the last frame it was held
};

// One frame's pointer, seen through a camera.
struct SwipePointer {
    Vec3 world{};
    bool held = false;
    bool pressed = false;
    bool released = false;
    int touches = 0;

    static SwipePointer Read(const Input& input, const Camera& camera);
};

inline constexpr float kHardLimitInset = 0.1f;  // a content past a hard limit is put this far inside

float AxisOf(Vec3 v, SwipeAxis axis);
Vec3 WithAxis(Vec3 v, SwipeAxis axis, float value);

// One frame of the drag. `springFactor` is the share of the way back to a soft limit covered this
// frame; `force` turns the pointer's last movement into the fling velocity.
void DragContent(GameObject& content, SwipeAxis axis, const SwipeLimits& limits, const SwipePointer& pointer,
                 float springFactor, float force, SwipeState& state);

// The camera tagged "MainCamera", or nullptr.
Camera* MainCameraOf(const GameObject& any);

}  // namespace tf
