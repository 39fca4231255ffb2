#include "firecrackers/firecracker_target_choice.h"

namespace tf {
namespace {

// The first candidate with the best key; `better(a, b)` is true when key a strictly beats key b.
template <class Key, class Better>
int BestBy(std::span<const TargetCandidate> candidates, Key key, Better better, float maxDistance,
           Vec2 from) {
    int best = -1;
    float bestKey = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const TargetCandidate& c = candidates[i];
        if (c.heart <= 0 || Distance(c.position, from) >= maxDistance) continue;
        const float k = key(c);
        if (best < 0 || better(k, bestKey)) {
            best = static_cast<int>(i);
            bestKey = k;
        }
    }
    return best;
}

int Nearest(std::span<const TargetCandidate> candidates, Vec2 from) {
    return BestBy(
        candidates, [from](const TargetCandidate& c) { return Distance(c.position, from); },
        [](float a, float b) { return a < b; }, INFINITY, from);
}

}  // namespace

int ChooseTargetIndex(std::span<const TargetCandidate> candidates, Vec2 from, float keepRange,
                      const std::string& mode) {
    const auto heart = [](const TargetCandidate& c) { return c.heart; };
    int chosen = -1;
    if (mode == kTargetNearest) return Nearest(candidates, from);
    if (mode == kTargetWeak)
        chosen = BestBy(
            candidates, heart, [](float a, float b) { return a < b; }, keepRange, from);
    else if (mode == kTargetStrong)
        chosen = BestBy(
            candidates, heart, [](float a, float b) { return a > b; }, keepRange, from);
    else
        return -1;
    return chosen >= 0 ? chosen : Nearest(candidates, from);
}

}  // namespace tf
