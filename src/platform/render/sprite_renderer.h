// Draws a picture at its object: world position, rotation and lossy scale. Its world size is
// the picture's pixel size / pixelsPerUnit times the scale; `enabled` is visibility.
#pragma once

#include <memory>

#include "platform/render/drawable.h"
#include "platform/render/picture.h"

namespace tf {

class SpriteRenderer : public ComponentT<SpriteRenderer, Drawable> {
  public:
    std::shared_ptr<const Picture> picture;
    Color color = Color::White();  // multiplies the picture, alpha included
    bool flipX = false;

    // The four world corners the picture covers: bottom-left, bottom-right, top-right, top-left
    // of the picture as drawn (so mirrored when flipped).
    std::array<Vec2, 4> WorldCorners() const;
    void Draw(DrawTarget& target) const override;
};

}  // namespace tf
