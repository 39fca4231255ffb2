// Measures of a drawn picture that the art tests share.
#pragma once

#include <algorithm>

#include "platform/render/picture.h"

namespace tf {

// The most opaque pixel of the picture's outermost ring of pixels.
inline int EdgeAlpha(const Picture& p) {
    int most = 0;
    for (int x = 0; x < p.width(); ++x)
        most = std::max({most, int{p.At(x, 0).a}, int{p.At(x, p.height() - 1).a}});
    for (int y = 0; y < p.height(); ++y)
        most = std::max({most, int{p.At(0, y).a}, int{p.At(p.width() - 1, y).a}});
    return most;
}

}  // namespace tf
