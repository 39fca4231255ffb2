#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/render_registry.h"

namespace tf {

void TrailRenderer::Clear() {
    points_.clear();
    band_.clear();
    bandColors_.clear();
}

void TrailRenderer::Advance(float dt) {
    if (!gameObject()) return;
    for (Point& p : points_) p.age += std::max(dt, 0.0f);
    // The newest point follows the object and never expires while the object is there.
    if (!points_.empty()) points_.back().age = 0;
    auto firstKept = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age < time; });
    points_.erase(points_.begin(), firstKept);

    Vec2 here = gameObject()->position().xy();
    // A new point is fixed once the object has moved on far enough from the last fixed one.
    bool moved = points_.size() < 2 || Distance(points_[points_.size() - 2].position, here) >= minVertexDistance;
    if (points_.empty() || moved)
        points_.push_back({here, 0});
    else
        points_.back().position = here;
    BuildBand();
}

void TrailRenderer::BuildBand() {
    band_.clear();
    bandColors_.clear();
    size_t n = points_.size();
    if (n < 2 || !(time > 0)) return;
    for (size_t i = 0; i < n; ++i) {
        Vec2 ahead = points_[std::min(i + 1, n - 1)].position;
        Vec2 behind = points_[i == 0 ? 0 : i - 1].position;
        Vec2 along = (ahead - behind).Normalized();
        Vec2 side{-along.y, along.x};
        float t = Clamp01(points_[i].age / time);  // 0 at the object, 1 when about to expire
        float half = Lerp(startWidth, endWidth, t) * 0.5f;
        Color c = Lerp(startColor, endColor, t);
        band_.push_back(points_[i].position + side * half);
        band_.push_back(points_[i].position - side * half);
        bandColors_.push_back(c);
        bandColors_.push_back(c);
    }
}

void TrailRenderer::Draw(DrawTarget& target) const {
    if (band_.size() >= 4) target.Strip(band_, bandColors_);
}

void TrailRenderer::OnLiveChanged(bool live) {
    Drawable::OnLiveChanged(live);
    if (RenderRegistry* reg = CurrentRenderRegistry()) reg->trails.Set(*this, live);
    Clear();
}

}  // namespace tf
