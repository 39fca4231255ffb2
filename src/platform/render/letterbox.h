// The fit of the 854 x 480 design canvas into a real window or surface: uniformly scaled to
// the largest size that fits, centred, black bars on the rest. Window pixels run from the top
// left, y down; canvas pixels from the bottom left, y up.
#pragma once

#include <algorithm>

#include "platform/core/camera.h"

namespace tf {

struct Letterbox {
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;

    static Letterbox Fit(int width, int height) {
        Letterbox b;
        b.scale = std::max(0.0f, std::min(static_cast<float>(width) / Screen::kWidth,
                                          static_cast<float>(height) / Screen::kHeight));
        b.offsetX = (width - Screen::kWidth * b.scale) * 0.5f;
        b.offsetY = (height - Screen::kHeight * b.scale) * 0.5f;
        return b;
    }
    Vec2 ToWindow(Vec2 canvas) const {
        return {offsetX + canvas.x * scale, offsetY + (Screen::kHeight - canvas.y) * scale};
    }
    Vec2 ToCanvas(Vec2 window) const {
        if (scale <= 0) return {};
        return {(window.x - offsetX) / scale, Screen::kHeight - (window.y - offsetY) / scale};
    }
};

}  // namespace tf
