// Plays a player script step by step, as a player would: taps, drags and keys go through the
// input the window would deliver, at the object's place on screen; waits count game time; checks
// read the settings store, the objects and their texts; waitFor listens to the event trace.
// The first step that fails ends the run with one line on stderr naming the step, what it
// expected and what it found; when every step has passed it says so on stdout.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/script.h"
#include "platform/core/component.h"
#include "platform/core/trace.h"

namespace tf::app {

class ScriptRunner : public ComponentT<ScriptRunner, Behaviour> {
  public:
    // Real seconds an acting step waits for its object by default, and a waitFor for its event.
    static constexpr double kDefaultPatience = 10;
    static constexpr double kDefaultEventWait = 60;

    void Begin(Script script);
    void Awake() override;
    void Update() override;

    bool finished() const { return finished_; }
    // 0 when every step passed, 1 when one failed or the run ended first.
    int exitCode() const { return failed_ ? 1 : 0; }
    // The game stopped (`how`: "the game quit") with steps left: the step under way fails.
    void RunEnded(const std::string& how);

  private:
    enum class Progress { Waiting, Done, Failed };
    struct Seen {
        std::string name;
        std::vector<std::pair<std::string, trace::Value>> fields;
        bool matched = false;  // a waitFor took it
    };

    Progress Run(const ScriptStep& step);
    Progress Tap(const ScriptStep& step);
    Progress Drag(const ScriptStep& step);
    Progress Wheel(const ScriptStep& step);
    Progress Key(const ScriptStep& step);
    Progress Wait(const ScriptStep& step);
    Progress WaitFor(const ScriptStep& step);
    Progress Expect(const ScriptStep& step);
    Progress Screenshot(const ScriptStep& step);
    Progress List(const ScriptStep& step);
    Progress Prepare(const ScriptStep& step);
    // Holds the input for the frames the gesture takes, and one more so that the game has
    // answered the last of it before the next step looks.
    void Played(long long lastFrame);
    // Whether the target's screen point held still since the frame before.
    bool HeldStill(Vec2 at);
    // For a step that waits: fails with `expected` / `found` once `seconds` of real time passed.
    Progress GiveUpAfter(double seconds, const std::string& expected, const std::string& found);
    Progress Fail(const std::string& expected, const std::string& found);
    void Finish();
    long long Now() const;
    double StepSeconds() const;

    Script script_;
    size_t current_ = 0;
    bool stepStarted_ = false;
    long long stepStartFrame_ = 0;
    double waited_ = 0;        // wait: game seconds so far
    bool hasLastAim_ = false;  // acting steps: the object's screen point a frame ago
    Vec2 lastAim_{};
    long long busyUntil_ = 0;
    long long heldShotFrame_ = -1;  // a drag's release frame, where it takes its picture first
    bool finished_ = false;
    bool failed_ = false;

    trace::BehaviourSubscription listening_;
    std::string refusal_;    // the Play scene refused its map: why
    std::deque<Seen> seen_;  // events since the last tap, drag or key began
    size_t seenBase_ = 0;    // trace position of seen_.front()
    size_t seenTotal_ = 0;   // events seen since the script began
    size_t actedAt_ = 0;     // trace position when the last tap, drag or key began
};

}  // namespace tf::app
