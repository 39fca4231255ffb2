/*
 * Reads a value from a time-sorted key list by binary search: the Evaluate overloads blend
 * linearly between the two keys around the time, while EvaluateStep holds the last key reached.
 */
#include "platform/render/curve.h"

#include <algorithm>

namespace tf {

namespace {
template <class Key>
auto NextKey(std::span<const Key> keys, float time) {
    return std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
}

template <class Key, class Value, class Get>
Value Sample(std::span<const Key> keys, float time, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    auto next = NextKey(keys, time);
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    // Keys at 1 and 3 read at 1.5 give a weight of 0.5 / 2 = 0.25.
    return Lerp(get(a), get(b), span > 0 ? (time - a.time) / span : 1.0f);
}
}  // namespace

float Evaluate(std::span<const Keyframe> keys, float time, float fallback) {
    return Sample(keys, time, fallback, [](const Keyframe& k) { return k.value; });
}

Color Evaluate(std::span<const ColorKey> keys, float time, Color fallback) {
    return Sample(keys, time, fallback, [](const ColorKey& k) { return k.color; });
}

float EvaluateStep(std::span<const Keyframe> keys, float time, float fallback) {
    if (keys.empty()) return fallback;
    auto next = NextKey(keys, time);
    // upper_bound passes over keys equal to the time, so a key counts from its exact time on.
    return next == keys.begin() ? keys.front().value : (next - 1)->value;
}

}  // namespace tf
