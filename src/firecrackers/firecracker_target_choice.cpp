#include "firecrackers/firecracker_target_choice.h"

#include <vector>

namespace tf {
namespace {

using HeartOf = std::function<float(size_t)>;

// The first live candidate at the smallest distance. Health is read only for a candidate nearer
// than the best so far, which is what makes a search among many enemies cheap.
int Nearest(std::span<const Vec2> positions, const HeartOf& heartOf, Vec2 from) {
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        const float d = Distance(positions[i], from);
        if (d >= INFINITY || (best >= 0 && !(d < bestDistance)) || heartOf(i) <= 0) continue;
        best = static_cast<int>(i);
        bestDistance = d;
    }
    return best;
}

// The first live candidate with the best health among those closer than `keepRange`;
// `better(a, b)` is true when health a strictly beats health b.
template <class Better>
int BestHeart(std::span<const Vec2> positions, const HeartOf& heartOf, Vec2 from, float keepRange,
              Better better) {
    int best = -1;
    float bestHeart = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (Distance(positions[i], from) >= keepRange) continue;
        const float heart = heartOf(i);
        if (heart <= 0 || (best >= 0 && !better(heart, bestHeart))) continue;
        best = static_cast<int>(i);
        bestHeart = heart;
    }
    return best;
}

}  // namespace

int ChooseTargetIndex(std::span<const TargetCandidate> candidates, Vec2 from, float keepRange,
                      const std::string& mode) {
    std::vector<Vec2> positions;
    positions.reserve(candidates.size());
    for (const TargetCandidate& c : candidates) positions.push_back(c.position);
    return ChooseTargetIndex(
        positions, [candidates](size_t i) { return candidates[i].heart; }, from, keepRange, mode);
}

int ChooseTargetIndex(std::span<const Vec2> positions, const HeartOf& heartOf, Vec2 from, float keepRange,
                      const std::string& mode) {
    int chosen = -1;
    if (mode == kTargetNearest) return Nearest(positions, heartOf, from);
    if (mode == kTargetWeak)
        chosen = BestHeart(positions, heartOf, from, keepRange, [](float a, float b) { return a < b; });
    else if (mode == kTargetStrong)
        chosen = BestHeart(positions, heartOf, from, keepRange, [](float a, float b) { return a > b; });
    else
        return -1;
    return chosen >= 0 ? chosen : Nearest(positions, heartOf, from);
}

}  // namespace tf
