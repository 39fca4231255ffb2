// Plays keyframed clips on an object and its children, the clip chosen by named parameters.
//
// Each frame the first state of the controller whose conditions hold plays; when that choice
// changes, the new state's clip starts from its beginning. Becoming live again (a pooled
// object reused) restarts the chosen clip; parameters keep their values.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/animation_clip.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace tf {

class GameObject;

class Animator : public ComponentT<Animator> {
  public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    // Runs on real time, so it keeps moving while the game is paused (menus, pause panels).
    bool unscaledTime = false;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;  // false if never set
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;  // 0 if never set

    // The playing state ("" when none) and how far into its clip, in seconds.
    const std::string& currentState() const;
    float stateTime() const { return time_; }

    // One frame: picks the state, moves its clip on, applies the pose and fires the events
    // passed. The renderer calls it for every live animator.
    void Advance(float dt, float realDt);
    void OnLiveChanged(bool live) override;

  private:
    struct Binding {
        Handle<GameObject> object;
        Handle<SpriteRenderer> sprite;
        Handle<TextRenderer> text;
    };
    void SelectState();
    void Bind(const AnimationClip& clip);
    void ApplyPose(const AnimationClip& clip, float t);
    // False when an event took this animator out of play.
    bool FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);

    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> ints_;
    const AnimatorController* chosenFrom_ = nullptr;
    int state_ = -1;
    float time_ = 0;
    bool choiceStale_ = true;
    bool atStart_ = true;  // the events at time 0 of this round are still due
    bool reportedMissing_ = false;
    std::vector<Binding> bindings_;  // one per track of the playing clip
};

}  // namespace tf
