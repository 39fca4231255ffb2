// Keyframed clips and the states that choose them: plain data, built in code or from files.
//
//   AnimationClip blink;
//   blink.loop = true;
//   blink.Key("Eye", AnimProperty::ColorA, 0, 1).Key("Eye", AnimProperty::ColorA, 0.5f, 0);
//   blink.Event(0.5f, "OnBlink");
//   auto ctl = std::make_shared<AnimatorController>();
//   ctl->AddState("Dead", {AnimatorCondition::True("dead")}, deathClip);
//   ctl->AddState("Idle", {}, blink);  // no conditions: the fallback, so it goes last
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/curve.h"

namespace tf {

enum class AnimProperty {
    PositionX,
    PositionY,
    PositionZ,
    Rotation,  // local z angle, degrees
    ScaleX,
    ScaleY,
    ColorR,  // of the object's SpriteRenderer and TextRenderer
    ColorG,
    ColorB,
    ColorA,
    Active,  // the object is active while the value is 0.5 or more; not blended
};

struct AnimationTrack {
    // The animated object as a child path from the animator's object ("Body/Arm"); "" is the
    // animator's object itself.
    std::string path;
    AnimProperty property = AnimProperty::PositionX;
    std::vector<Keyframe> keys;  // sorted by time
};

// Calls GameObject::SendMessage(method) on the animator's object when the clip reaches `time`.
struct AnimationEvent {
    float time = 0;
    std::string method;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds; 0: up to the last key or event
    bool loop = true;  // false: plays once and holds its last pose
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time

    // Adds a key (in time order) to the track of that path and property, made if missing.
    AnimationClip& Key(const std::string& path, AnimProperty property, float time, float value);
    AnimationClip& Event(float time, std::string method);
    float Duration() const;
};

struct AnimatorCondition {
    enum class Test { IsTrue, IsFalse, Equals, NotEquals, Greater, Less };
    std::string parameter;
    Test test = Test::IsTrue;
    int value = 0;  // for the integer tests

    // Bool parameters.
    static AnimatorCondition True(std::string p) { return {std::move(p), Test::IsTrue, 0}; }
    static AnimatorCondition False(std::string p) { return {std::move(p), Test::IsFalse, 0}; }
    // Integer parameters.
    static AnimatorCondition Equals(std::string p, int v) { return {std::move(p), Test::Equals, v}; }
    static AnimatorCondition NotEquals(std::string p, int v) { return {std::move(p), Test::NotEquals, v}; }
    static AnimatorCondition Greater(std::string p, int v) { return {std::move(p), Test::Greater, v}; }
    static AnimatorCondition Less(std::string p, int v) { return {std::move(p), Test::Less, v}; }
};

struct AnimatorState {
    std::string name;
    std::vector<AnimatorCondition> conditions;  // all must hold; none: always
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
};

// States in priority order: the first whose conditions all hold is the one that plays.
struct AnimatorController {
    std::vector<AnimatorState> states;

    // Keys and events are put in time order; ones with a time that is not a finite number
    // are dropped with an error line naming the clip.
    AnimatorController& AddState(std::string name, std::vector<AnimatorCondition> conditions,
                                 AnimationClip clip, float speed = 1);
};

}  // namespace tf
