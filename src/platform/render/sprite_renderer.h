// Draws a picture at its object: world position, rotation and lossy scale. Its world size is
// the picture's pixel size / pixelsPerUnit times the scale; `enabled` is visibility.
#pragma once

#include <string>

#include "platform/core/world.h"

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

// A new object under `parent` (the root when null) showing the library picture `picture`.
GameObject* CreateSpriteObject(World& world, const std::string& name, GameObject* parent,
                               const std::string& picture, int sortingOrder);

}  // namespace tf
