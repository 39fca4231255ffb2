// A fading band behind a moving object (missiles, fast enemies). It records the object's
// world positions as it moves and forgets each one `time` seconds (game time) later. It
// forgets everything when it stops being live, so a pooled missile sent out again starts
// clean instead of drawing a streak from where it last died.
#pragma once

#include <vector>

#include "platform/render/drawable.h"

namespace tf {

class TrailRenderer : public ComponentT<TrailRenderer, Drawable> {
  public:
    float time = 0.5f;        // seconds a recorded point lasts
    float startWidth = 0.1f;  // world units, at the object
    float endWidth = 0;       // at the oldest point
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float minVertexDistance = 0.05f;  // world units between recorded points

    void Clear();
    // The recorded points, oldest first. A point is recorded whenever the object has moved
    // minVertexDistance from the last one; the band drawn always reaches the object itself.
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vec2 GetPosition(int i) const { return points_[i].position; }

    // Ages the points and records where the object is now (the renderer does this every frame).
    void Advance(float dt);
    void Draw(DrawTarget& target) const override;
    void OnLiveChanged(bool live) override;

  private:
    struct Point {
        Vec2 position;
        float age;
    };
    void BuildBand() const;

    std::vector<Point> points_;
    Vec2 head_{};  // where the object was at the last step: the band's near end
    // Drawn geometry, rebuilt at the first draw after the points change.
    mutable std::vector<Vec2> band_;
    mutable std::vector<Color> bandColors_;
    mutable bool bandStale_ = true;
};

}  // namespace tf
