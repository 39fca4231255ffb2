/*
 * Builds clips key by key and hands them to controller states. Key and Event insert in time order,
 * and AddState sorts again because the vectors are public and may have been filled directly.
 * Duration relies on that order, reading just the last element of each list.
 */
#include "platform/render/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace tf {

namespace {

template <class T>
void InsertByTime(std::vector<T>& items, T item) {
    // The upper bound places an item after those of equal time, so equal keys and events keep the
    // order they were added in.
    auto at = std::upper_bound(items.begin(), items.end(), item.time,
                               [](float t, const T& other) { return t < other.time; });
    items.insert(at, std::move(item));
}

// Drops entries whose time is not a number (they cannot be ordered), then orders the rest.
template <class T>
void SortByTime(std::vector<T>& items, const std::string& clip, const char* what) {
    size_t before = items.size();
    std::erase_if(items, [](const T& i) { return !std::isfinite(i.time); });
    if (items.size() != before)
        log::Error("animation clip \"" + clip + "\": dropped " + std::to_string(before - items.size()) + " " +
                   what + " whose time is not a finite number");
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.time < b.time; });
}

}  // namespace

AnimationClip& AnimationClip::Key(const std::string& path, AnimProperty property, float time, float value) {
    auto track = std::find_if(tracks.begin(), tracks.end(), [&](const AnimationTrack& t) {
        return t.path == path && t.property == property;
    });
    if (track == tracks.end()) {
        tracks.push_back({path, property, {}});
        // push_back may reallocate and leave the old iterator dangling, so it is taken again.
        track = tracks.end() - 1;
    }
    InsertByTime(track->keys, Keyframe{time, value});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string method) {
    InsertByTime(events, AnimationEvent{time, std::move(method)});
    return *this;
}

float AnimationClip::Duration() const {
    // An explicit length wins even when keys or events lie beyond it.
    if (length > 0) return length;
    float end = 0;
    for (auto& t : tracks)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    if (!events.empty()) end = std::max(end, events.back().time);
    return end;
}

AnimatorController& AnimatorController::AddState(std::string name, std::vector<AnimatorCondition> conditions,
                                                 AnimationClip clip, float speed) {
    // The label refers to one of the two strings without copying, so it must be used before both
    // are moved from below.
    const std::string& label = clip.name.empty() ? name : clip.name;
    for (auto& t : clip.tracks) SortByTime(t.keys, label, "keys");
    SortByTime(clip.events, label, "events");
    states.push_back({std::move(name), std::move(conditions),
                      std::make_shared<const AnimationClip>(std::move(clip)), speed});
    return *this;
}

}  // namespace tf
