#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/render_registry.h"

namespace tf {

void TrailRenderer::Clear() {
    points_.clear();
    bandStale_ = true;
}

void TrailRenderer::Advance(float dt) {
    if (!gameObject()) return;
    for (Point& p : points_) p.age += std::max(dt, 0.0f);
    auto firstKept =
        std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age < time; });
    points_.erase(points_.begin(), firstKept);

    head_ = gameObject()->position().xy();
    if (points_.empty() || Distance(points_.back().position, head_) >= minVertexDistance)
        points_.push_back({head_, 0});
    // The band is drawing's business: built when a frame is drawn, so runs that draw nothing
    // never pay for it.
    bandStale_ = true;
}

void TrailRenderer::BuildBand() const {
    bandStale_ = false;
    band_.clear();
    bandColors_.clear();
    if (!(time > 0) || points_.empty()) return;
    // The recorded points, then the object itself when it has not yet moved far enough for a point.
    const Vec2 head = head_;
    size_t n = points_.size() + (points_.back().position == head ? 0 : 1);
    if (n < 2) return;
    auto at = [&](size_t i) { return i < points_.size() ? points_[i] : Point{head, 0}; };
    for (size_t i = 0; i < n; ++i) {
        Point p = at(i);
        Vec2 along = (at(std::min(i + 1, n - 1)).position - at(i == 0 ? 0 : i - 1).position).Normalized();
        Vec2 side{-along.y, along.x};
        float t = Clamp01(p.age / time);  // 0 at the object, 1 when about to be forgotten
        float half = Lerp(startWidth, endWidth, t) * 0.5f;
        Color c = Lerp(startColor, endColor, t);
        band_.push_back(p.position + side * half);
        band_.push_back(p.position - side * half);
        bandColors_.push_back(c);
        bandColors_.push_back(c);
    }
}

void TrailRenderer::Draw(DrawTarget& target) const {
    if (bandStale_) BuildBand();
    if (band_.size() >= 4) target.Strip(band_, bandColors_);
}

void TrailRenderer::OnLiveChanged(bool live) {
    Drawable::OnLiveChanged(live);
    if (RenderRegistry* reg = CurrentRenderRegistry()) reg->trails.Set(*this, live);
    Clear();
}

}  // namespace tf
