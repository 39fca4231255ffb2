// What can be drawn, and what drawing looks like from the drawn thing's side: geometry in
// world space, handed to a DrawTarget that the video backend implements.
#pragma once

#include <array>
#include <span>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace tf {

class GameObject;
class Picture;
class TextRenderer;

// An object's place in the world as drawing needs it.
struct Pose {
    Vec2 position{};
    Vec2 scale{1, 1};  // lossy
    // The object's own x and y axes in the world, scale included.
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};

    static Pose Make(Vec2 position, float rotationDeg, Vec2 scale);
    static Pose Of(const GameObject& obj);
    // A point given in the object's own units, in the world.
    Vec2 Apply(Vec2 local) const { return position + axisX * local.x + axisY * local.y; }
};

class DrawTarget {
  public:
    virtual ~DrawTarget() = default;
    // The picture stretched over four world points: its bottom-left, bottom-right, top-right
    // and top-left corners, tinted by `tint`.
    virtual void Quad(const Picture& picture, const std::array<Vec2, 4>& corners, Color tint) = 0;
    // An untextured band: points alternate between its two edges (a triangle strip), one
    // colour each.
    virtual void Strip(std::span<const Vec2> points, std::span<const Color> colors) = 0;
    virtual void Text(const TextRenderer& text, const Pose& pose) = 0;
};

// Base of every drawn component. It is on the drawing list exactly while it is live.
class Drawable : public Component {
  public:
    // Lower orders are drawn first; within an order farther (larger z) first, then older first.
    int sortingOrder = 0;

    virtual void Draw(DrawTarget& target) const = 0;
    void OnLiveChanged(bool live) override;
};

}  // namespace tf
