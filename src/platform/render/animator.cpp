/*
 * Drives one controller state at a time. Parameter setters mark the choice stale; Advance then
 * reselects, which resets time and binds each track to its object and renderers. It moves the
 * playhead, splitting the step wherever a loop wraps, writes the pose once for the final time, and
 * fires the events of each stretch in order. Handlers run last because they may disable the
 * animator, swap the controller or destroy the object.
 */
#include "platform/render/animator.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/render_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace tf {

namespace {
// A frame that spans more rounds of a very short looping clip than this fires the events of
// this many rounds only.
constexpr int kMaxRoundsPerFrame = 16;

template <class Map>
auto Lookup(const Map& m, const std::string& name, typename Map::mapped_type fallback) {
    auto it = m.find(name);
    return it == m.end() ? fallback : it->second;
}
}  // namespace

void Animator::SetBool(const std::string& name, bool value) {
    auto [it, added] = bools_.try_emplace(name, value);
    // A first set counts as a change even if it equals the getter's default; setting an equal
    // value later costs no reselection.
    if (added || it->second != value) choiceStale_ = true;
    it->second = value;
}

bool Animator::GetBool(const std::string& name) const {
    return Lookup(bools_, name, false);
}

void Animator::SetInteger(const std::string& name, int value) {
    auto [it, added] = ints_.try_emplace(name, value);
    if (added || it->second != value) choiceStale_ = true;
    it->second = value;
}

int Animator::GetInteger(const std::string& name) const {
    return Lookup(ints_, name, 0);
}

const std::string& Animator::currentState() const {
    static const std::string none;
    // state_ indexes the controller it was chosen from, so after a swap it means nothing until the
    // next selection.
    if (!controller || controller.get() != chosenFrom_ || state_ < 0) return none;
    return controller->states[state_].name;
}

void Animator::OnLiveChanged(bool live) {
    if (live) {
        // No real state equals -1, so the next selection sees a change and restarts the clip even
        // if the same state wins again.
        state_ = -1;
        choiceStale_ = true;
    }
    if (RenderRegistry* reg = CurrentRenderRegistry()) reg->animators.Set(*this, live);
}

void Animator::SelectState() {
    auto holds = [&](const AnimatorCondition& c) {
        using T = AnimatorCondition::Test;
        switch (c.test) {
            case T::IsTrue:
                return GetBool(c.parameter);
            case T::IsFalse:
                return !GetBool(c.parameter);
            case T::Equals:
                return GetInteger(c.parameter) == c.value;
            case T::NotEquals:
                return GetInteger(c.parameter) != c.value;
            case T::Greater:
                return GetInteger(c.parameter) > c.value;
            case T::Less:
                return GetInteger(c.parameter) < c.value;
        }
        return false;
    };
    // Stays -1 when no state's conditions hold; nothing plays then, and the objects keep the last
    // pose written.
    int chosen = -1;
    const auto& states = controller->states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (std::all_of(states[i].conditions.begin(), states[i].conditions.end(), holds)) {
            chosen = static_cast<int>(i);
            break;
        }
    }
    bool sameController = chosenFrom_ == controller.get();
    chosenFrom_ = controller.get();
    choiceStale_ = false;
    // The same state of the same controller plays on from its current time; an equal index in
    // another controller still restarts.
    if (sameController && chosen == state_) return;
    state_ = chosen;
    time_ = 0;
    atStart_ = true;
    bindings_.clear();
    if (state_ >= 0 && states[state_].clip) Bind(*states[state_].clip);
}

void Animator::Bind(const AnimationClip& clip) {
    GameObject* self = gameObject();
    for (const AnimationTrack& track : clip.tracks) {
        GameObject* obj = track.path.empty() ? self : self->FindByPath(track.path);
        // One missing path is reported per animator, not per clip or selection, so a bad clip
        // cannot flood the log.
        if (!obj && !reportedMissing_) {
            reportedMissing_ = true;
            log::Error("animation clip \"" + clip.name + "\" on \"" + self->name() +
                       "\": no child at path \"" + track.path + "\"; that track is skipped");
        }
        Binding b;
        if (obj) {
            b.object = Handle<GameObject>(obj);
            b.sprite = Handle<SpriteRenderer>(obj->GetComponent<SpriteRenderer>());
            b.text = Handle<TextRenderer>(obj->GetComponent<TextRenderer>());
        }
        // A missing object still gets an empty binding, since ApplyPose pairs tracks and bindings
        // by index.
        bindings_.push_back(std::move(b));
    }
}

void Animator::ApplyPose(const AnimationClip& clip, float t) {
    for (size_t i = 0; i < clip.tracks.size() && i < bindings_.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        GameObject* obj = bindings_[i].object.Get();
        // The handle comes back null for a missing child or an object destroyed since binding; its
        // track is skipped and the others still apply.
        if (!obj || track.keys.empty()) continue;
        bool isSwitch = track.property == AnimProperty::Active;
        float v = isSwitch ? EvaluateStep(track.keys, t, 0) : Evaluate(track.keys, t, 0);
        const Binding& b = bindings_[i];
        auto setColor = [&](float Color::*channel) {
            if (SpriteRenderer* sprite = b.sprite.Get()) sprite->color.*channel = v;
            if (TextRenderer* text = b.text.Get()) text->color.*channel = v;
        };
        // Read afresh for each track, so separate X and Y tracks on one object build on each other
        // instead of restoring a stale axis.
        Vec3 p = obj->localPosition();
        Vec3 s = obj->localScale();
        switch (track.property) {
            case AnimProperty::PositionX:
                obj->SetLocalPosition({v, p.y, p.z});
                break;
            case AnimProperty::PositionY:
                obj->SetLocalPosition({p.x, v, p.z});
                break;
            case AnimProperty::PositionZ:
                obj->SetLocalPosition({p.x, p.y, v});
                break;
            case AnimProperty::Rotation:
                obj->SetLocalRotation(v);
                break;
            case AnimProperty::ScaleX:
                obj->SetLocalScale({v, s.y, s.z});
                break;
            case AnimProperty::ScaleY:
                obj->SetLocalScale({s.x, v, s.z});
                break;
            case AnimProperty::ColorR:
                setColor(&Color::r);
                break;
            case AnimProperty::ColorG:
                setColor(&Color::g);
                break;
            case AnimProperty::ColorB:
                setColor(&Color::b);
                break;
            case AnimProperty::ColorA:
                setColor(&Color::a);
                break;
            case AnimProperty::Active:
                // Calls SetActive just when the state flips, so a steady switch track does not
                // toggle the object every frame.
                if (obj->activeSelf() != (v >= 0.5f)) obj->SetActive(v >= 0.5f);
                break;
        }
    }
}

// Covers the times after `from` up to and including `to`, so an event where two stretches meet
// fires once; includeFrom closes the lower end for events at the start of a round.
bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    auto first = std::find_if(clip.events.begin(), clip.events.end(), [&](const AnimationEvent& e) {
        return includeFrom ? e.time >= from : e.time > from;
    });
    for (auto it = first; it != clip.events.end() && it->time <= to; ++it) {
        gameObject()->SendMessage(it->method);
        if (!IsActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::Advance(float dt, float realDt) {
    if (!controller || !gameObject()) return;
    // Events may replace the controller or destroy the object; keep what we use alive.
    auto ctl = controller;
    auto keepObject = gameObject()->weak_from_this().lock();
    if (choiceStale_ || chosenFrom_ != ctl.get()) SelectState();
    if (state_ < 0) return;
    auto clip = ctl->states[state_].clip;
    if (!clip) return;

    // A negative product of time and speeds counts as 0: clips hold still rather than play
    // backwards.
    float step = std::max(0.0f, (unscaledTime ? realDt : dt) * speed * ctl->states[state_].speed);
    float length = clip->Duration();
    bool loops = clip->loop && length > 0;
    float from = time_;
    float remaining = step;
    bool includeFrom = atStart_;
    atStart_ = false;

    // Where the playhead lands decides the pose; the events of every stretch it crossed fire.
    struct Stretch {
        float from, to;
        bool includeFrom;
    };
    // The loop stops once count exceeds the limit, so it can store one stretch more than
    // kMaxRoundsPerFrame.
    Stretch stretches[kMaxRoundsPerFrame + 1];
    int count = 0;
    // With length 1, time 0.75 and step 0.5, the first stretch runs from 0.75 to 1 and leaves
    // 0.25; the second runs from 0 to 0.25 with its start included, and time_ ends at 0.25.
    while (true) {
        float to = from + remaining;
        if (loops && to >= length) to = length;
        stretches[count++] = {from, to, includeFrom};
        remaining -= to - from;
        from = to;
        if (!loops || from < length) break;
        from = 0;
        atStart_ = includeFrom = true;
        // Landing exactly on the end leaves atStart_ set, so the events at time 0 fire next frame.
        // Hitting the round limit also stops here and drops the time left over.
        if (remaining <= 0 || count > kMaxRoundsPerFrame) break;
        atStart_ = false;
    }
    time_ = loops ? from : std::min(from, length);

    ApplyPose(*clip, time_);
    // Later stretches are abandoned once a handler has taken the animator out of play.
    for (int i = 0; i < count; ++i)
        if (!FireEvents(*clip, stretches[i].from, stretches[i].to, stretches[i].includeFrom)) return;
}

}  // namespace tf
