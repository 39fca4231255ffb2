// What the platform reports to the engine each frame: pointer, touch and key input and the
// app's lifecycle. Positions are design-canvas pixels (854 x 480), origin bottom left, y up.
#pragma once

#include "platform/core/math.h"

namespace tf {

struct PlatformEvent {
    enum class Type {
        PointerDown,  // primary pointer (mouse button 1 or the first finger)
        PointerMove,
        PointerUp,
        SecondDown,  // the right or middle mouse button (never a finger)
        SecondUp,
        TouchDown,  // every finger, with its id
        TouchMove,
        TouchUp,
        TouchCancel,
        BackDown,  // Escape on desktop, the back key on Android
        BackUp,
        Key,       // another key went down; `key` holds its name ("Space", "P", "F11"...)
        KeyUp,     // that key went up again
        Wheel,     // mouse wheel; `wheel` is the scroll amount (positive: up)
        AppPause,  // to the background
        AppResume,
        FocusLost,
        FocusGained,
        Quit,
    };
    Type type = Type::PointerMove;
    Vec2 pos{};
    int finger = 0;
    float wheel = 0;
    const char* key = "";
};

}  // namespace tf
