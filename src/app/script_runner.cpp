/*
 * Plays a script against the running game, one step after another, and ends the run with a pass
 * line or a failure message. Update drives it: it retries the current step each frame until that
 * step is done or failed, and goes straight on to the next one in the same frame unless a gesture
 * is still playing out. Gestures are queued as input from the next frame on, and busyUntil_ holds
 * the runner back meanwhile. A trace listener set up in Awake records events, which the waiting
 * steps search later. The first failure ends the run.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "app/autoplay_screen.h"
#include "app/level_refusal.h"
#include "app/script_aim.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/input/input_script.h"
#include "platform/physics/collider.h"
#include "platform/render/text_renderer.h"
#include "platform/settings/settings_store.h"

namespace tf::app {

namespace {

using Kind = ScriptStep::Kind;
using Compare = ScriptStep::Compare;

// At rest means not moving at all: a slide that eases in moves less than a pixel a frame long
// before it arrives, and a button is not pressed while its menu still slides.
constexpr float kSteadyPixels = 0.001f;

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// What the store holds under `key`, whatever its type; null when it holds nothing. (A value read
// as another type reads as the default, so two different defaults tell the types apart.)
trace::Value StoredValue(const SettingsStore& store, const std::string& key) {
    // Without this test a missing key would fall through to GetString and read as an empty text
    // instead of null.
    if (!store.HasKey(key)) return nullptr;
    // A stored 5 reads as 5 with both defaults and is returned as an int; a stored text reads as 0
    // and then 1, so the type is ruled out and the next one is tried.
    if (const int a = store.GetInt(key, 0); a == store.GetInt(key, 1)) return a;
    if (const float f = store.GetFloat(key, 0); f == store.GetFloat(key, 1)) return f;
    return store.GetString(key, "");
}

std::string CompareText(Compare c) {
    switch (c) {
        case Compare::Equals:
            return "equal to ";
        case Compare::AtLeast:
            return "at least ";
        case Compare::AtMost:
            return "at most ";
        case Compare::Contains:
            return "containing ";
    }
    return "";
}

std::string FieldsText(const std::vector<std::pair<std::string, trace::Value>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) out += (out.empty() ? "" : ", ") + name + ": " + value.ToJson();
    return out;
}

// Where a tap or the start of a drag goes.
Aim AimAtTarget(const ScriptStep& s) {
    // Needs a current engine, and a step that has an object or a field point; the object wins if
    // both are set.
    Engine& engine = *Engine::CurrentOrNull();
    return s.object ? AimAtObject(engine, *s.object) : AimAtField(engine, *s.fieldPoint);
}

std::string TargetText(const ScriptStep& s) {
    if (s.object) return Quoted(s.object->text);
    if (s.fieldPoint)
        return "[" + trace::Value(s.fieldPoint->x).ToJson() + ", " + trace::Value(s.fieldPoint->y).ToJson() +
               "]";
    return "";
}

}  // namespace

void ScriptRunner::Awake() {
    listening_.subscription = trace::Listen([this](const trace::Event& e) {
        // The event is copied into owned strings because it is searched in later frames, after the
        // listener has returned.
        Seen s{std::string(e.name), {}, false};
        for (const trace::Field& f : e.fields) s.fields.emplace_back(std::string(f.name), f.value);
        if (std::string why = RefusalOf(e); !why.empty()) refusal_ = std::move(why);
        // Events are numbered from the start of the run: seenBase_ is the number of seen_.front()
        // and seenTotal_ that of the next event to come. Pushing must go with raising seenTotal_,
        // and popping with raising seenBase_, or the lookup in WaitFor reads the wrong entry.
        seen_.push_back(std::move(s));
        ++seenTotal_;
    });
}

void ScriptRunner::Begin(Script script) {
    script_ = std::move(script);
}

long long ScriptRunner::Now() const {
    return gameObject()->world()->time().frameCount();
}

double ScriptRunner::StepSeconds() const {
    // Worked out from frames, so the time scale does not enter into it and a step's patience does
    // not depend on game speed. It is 0 on the frame the step starts.
    return static_cast<double>(Now() - stepStartFrame_) * GameTime::kFrameSeconds;
}

// Several steps can pass in one frame: checks that hold at once do not cost a frame each. The loop
// is left when a step has to wait, when it fails, or when a gesture has been queued.
void ScriptRunner::Update() {
    if (finished_ || Now() < busyUntil_) return;
    while (current_ < script_.steps.size()) {
        const ScriptStep& step = script_.steps[current_];
        // A refused map ends the run at once, unless the script waits for just that.
        if (!refusal_.empty() && !(step.kind == Kind::WaitFor && step.event == kLevelRefused)) {
            Fail("the map to be played", refusal_);
            Finish();
            return;
        }
        // Done once per step, on its first attempt. Later attempts must keep the start frame, the
        // time waited and the last aim, or the step would never time out or see its target come to
        // rest.
        if (!stepStarted_) {
            stepStarted_ = true;
            stepStartFrame_ = Now();
            waited_ = 0;
            // Forgets the previous step's aim, so that a target which happens to lie at the same
            // point is not taken to be at rest already.
            hasLastAim_ = false;
            if (step.kind == Kind::Tap || step.kind == Kind::Drag || step.kind == Kind::Key) {
                // What came before this act is no answer to it: no waitFor looks at it any more.
                actedAt_ = seenTotal_;
                // Drops what was recorded before the act. With seenBase_ 4 and seenTotal_ 7, three
                // events are popped and seenBase_ becomes 7.
                while (seenBase_ < actedAt_ && !seen_.empty()) {
                    seen_.pop_front();
                    ++seenBase_;
                }
            }
        }
        const Progress p = Run(step);
        if (p == Progress::Waiting) return;
        if (p == Progress::Failed) {
            Finish();
            return;
        }
        // Moves on before the busy check, so after the last step's gesture the next active Update
        // finds no step left and finishes.
        ++current_;
        stepStarted_ = false;
        if (Now() < busyUntil_) return;  // the gesture plays out before the next step
    }
    Finish();
}

ScriptRunner::Progress ScriptRunner::Run(const ScriptStep& step) {
    switch (step.kind) {
        case Kind::Tap:
            return Tap(step);
        case Kind::Drag:
            return Drag(step);
        case Kind::Wheel:
            return Wheel(step);
        case Kind::Key:
            return Key(step);
        case Kind::Wait:
            return Wait(step);
        case Kind::WaitFor:
            return WaitFor(step);
        case Kind::ExpectSetting:
        case Kind::ExpectObject:
        case Kind::ExpectText:
            return Expect(step);
        case Kind::Screenshot:
            return Screenshot(step);
        case Kind::List:
            return List(step);
        case Kind::Prepare:
            return Prepare(step);
    }
    return Progress::Failed;
}

void ScriptRunner::Played(long long lastFrame) {
    // The step after a gesture starts on the frame following lastFrame, since Update returns only
    // while Now() is below busyUntil_.
    busyUntil_ = lastFrame + 1;
}

ScriptRunner::Progress ScriptRunner::GiveUpAfter(double seconds, const std::string& expected,
                                                 const std::string& found) {
    // Called again on each attempt with the current reason, so the message reports what was wrong
    // at the end of the wait, not at its start. A limit of 0 fails on the first attempt. The
    // epsilon lets a frame that lands on the limit count despite rounding.
    if (StepSeconds() + GameTime::kEpsilon < seconds) return Progress::Waiting;
    return Fail(expected, found);
}

// Reports and marks the run as failed but does not end it: the caller still has to reach Finish.
// Needs a script with at least one step, since size() - 1 would wrap round on an empty one; Update
// and RunEnded compare current_ with the step count first.
ScriptRunner::Progress ScriptRunner::Fail(const std::string& expected, const std::string& found) {
    const ScriptStep& step = script_.steps[std::min(current_, script_.steps.size() - 1)];
    const std::string line = script_.file + ": step " + std::to_string(step.number) + " " + step.shown +
                             ": expected " + expected + ", found " + found;
    std::fprintf(stderr, "%s\n", line.c_str());
    log::Record(line);
    failed_ = true;
    return Progress::Failed;
}

void ScriptRunner::Finish() {
    // May be called more than once; the later calls do nothing, so the pass line and the quit
    // request come once.
    if (finished_) return;
    finished_ = true;
    // A script without steps also passes, with "all 0 steps". The time is rounded to milliseconds:
    // 1.23456 is shown as 1.235.
    if (!failed_) {
        const GameTime& t = gameObject()->world()->time();
        std::cout << script_.file << ": all " << script_.steps.size() << " steps passed (frame "
                  << t.frameCount() << ", " << trace::Value(std::round(t.time() * 1000) / 1000).ToJson()
                  << " game seconds)" << std::endl;
    }
    if (Engine* e = Engine::CurrentOrNull()) e->RequestQuit();
}

// For a game that ends by itself; `how` becomes the "found" part of the message. If the steps are
// all done and just the last gesture was still playing out, the run counts as passed.
void ScriptRunner::RunEnded(const std::string& how) {
    if (finished_) return;
    if (current_ < script_.steps.size()) Fail("the game to run on until the step was done", how);
    Finish();
}

// --- Acting steps -----------------------------------------------------------------------------

bool ScriptRunner::HeldStill(Vec2 at) {
    // Compares with the point of the previous call and then replaces it. The first call in a step
    // is false, so a gesture goes out on the second attempt at the earliest. Call it once per
    // attempt: a second call in the same frame would compare the point with itself.
    const bool still = hasLastAim_ && Distance(lastAim_, at) <= kSteadyPixels;
    hasLastAim_ = true;
    lastAim_ = at;
    return still;
}

ScriptRunner::Progress ScriptRunner::Tap(const ScriptStep& step) {
    const Aim aim = AimAtTarget(step);
    const double patience = step.timeout.value_or(kDefaultPatience);
    const std::string expected = "to tap " + TargetText(step);
    if (!aim.at) return GiveUpAfter(patience, expected, aim.problem);
    // A moving target is tapped once it has come to rest, as a player would wait for it.
    if (!HeldStill(*aim.at)) return GiveUpAfter(patience, expected, TargetText(step) + " still moving");
    // With Now() at 100 the tap starts at frame 101, the runner stays idle through 103 and the
    // next step runs at 104.
    PlayScript(InputScript().Tap(Now() + 1, *aim.at));
    Played(Now() + 3);
    return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::Drag(const ScriptStep& step) {
    // Second visit of a drag that takes a picture. The first visit returned Waiting, so the step
    // is still current, and a heldShotFrame_ of 0 or more says that the gesture is already under
    // way. It is reset before the picture is taken so that the next drag starts afresh.
    if (heldShotFrame_ >= 0) {
        heldShotFrame_ = -1;
        Played(Now() + 1);
        return Screenshot(step);
    }
    Engine& engine = *Engine::CurrentOrNull();
    const Aim from = AimAtTarget(step);
    const Aim to =
        step.toObject ? AimAtObjectPosition(engine, *step.toObject) : AimAtField(engine, *step.toFieldPoint);
    const double patience = step.timeout.value_or(kDefaultPatience);
    const std::string expected = "to drag " + TargetText(step);
    if (!from.at) return GiveUpAfter(patience, expected, from.problem);
    if (!to.at) return GiveUpAfter(patience, expected, to.problem);
    // Just the start has to be at rest; the end point is taken where it is on this frame.
    if (!HeldStill(*from.at)) return GiveUpAfter(patience, expected, TargetText(step) + " still moving");
    PlayScript(InputScript().Drag(Now() + 1, *from.at, *to.at, step.dragFrames));
    if (step.file.empty()) {
        Played(Now() + 1 + step.dragFrames + 1);
        return Progress::Done;
    }
    // Back on the release frame, before anything has seen the release: the picture shows what
    // the finger carries where it is about to let go.
    heldShotFrame_ = Now() + 1 + step.dragFrames + 1;
    // Set directly, because Played would add a frame and miss the release. Queued at frame 100
    // with 12 drag frames, the drag starts at 101 and the step comes back at 114.
    busyUntil_ = heldShotFrame_;
    return Progress::Waiting;
}

ScriptRunner::Progress ScriptRunner::Wheel(const ScriptStep& step) {
    const Aim aim = AimAtTarget(step);
    const std::string expected = "to turn the wheel over " + TargetText(step);
    // Unlike a tap, the wheel does not wait for its target to come to rest; a point on screen that
    // a press would reach is enough.
    if (!aim.at) return GiveUpAfter(step.timeout.value_or(kDefaultPatience), expected, aim.problem);
    PlayScript(InputScript().WheelAt(Now() + 1, *aim.at, step.wheel));
    Played(Now() + 1);
    return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::Key(const ScriptStep& step) {
    // The back key has its own input call and is not passed on as a key name. No aim is needed
    // here, so a key step is done on its first attempt.
    if (step.key == "back") {
        PlayScript(InputScript().Back(Now() + 1));
        Played(Now() + 2);
    } else {
        // Pressed and let go, as a finger on a key does: a held arrow would pan on for ever.
        PlayScript(InputScript().KeyHold(Now() + 1, step.key, 1));
        Played(Now() + 2);
    }
    return Progress::Done;
}

// --- Waiting steps ----------------------------------------------------------------------------

ScriptRunner::Progress ScriptRunner::Wait(const ScriptStep& step) {
    const GameTime& t = gameObject()->world()->time();
    // Game time; while the game stands paused, real time, so that a wait always ends.
    if (Now() > stepStartFrame_) waited_ += t.timeScale() > 0 ? t.deltaTime() : t.unscaledDeltaTime();
    // Nothing is added on the step's first frame, whose delta belongs to the time before it, and a
    // wait of 0 seconds ends at once. The epsilon is there because summed deltas can land just
    // under the goal and would cost one more frame.
    return waited_ + GameTime::kEpsilon >= step.seconds ? Progress::Done : Progress::Waiting;
}

ScriptRunner::Progress ScriptRunner::WaitFor(const ScriptStep& step) {
    std::string nearMiss;
    // Searches everything since the last tap, drag or key on each attempt, so an event that came
    // before this step started still counts, and several waitFor steps may name their events in
    // another order than they came. i is an event number: with seenBase_ 7, event 9 is seen_[2].
    for (size_t i = std::max(actedAt_, seenBase_); i < seenTotal_; ++i) {
        Seen& e = seen_[i - seenBase_];
        if (e.name != step.event || e.matched) continue;
        // Each wanted pair must be among the event's fields; further fields are ignored, and an
        // empty `where` accepts any event of that name.
        const bool matches = std::all_of(step.where.begin(), step.where.end(), [&](const auto& want) {
            return std::any_of(e.fields.begin(), e.fields.end(), [&](const auto& f) {
                return f.first == want.first && f.second == want.second;
            });
        });
        if (matches) {
            // Uses the event up, so two equal waitFor steps in a row need two events.
            e.matched = true;
            if (e.name == kLevelRefused) refusal_.clear();  // expected: the script goes on
            return Progress::Done;
        }
        // Overwritten by later candidates, so the message shows the latest unused event with the
        // right name but other fields.
        nearMiss = Quoted(e.name) + " with " + FieldsText(e.fields);
    }
    const double patience = step.timeout.value_or(kDefaultEventWait);
    std::string expected = "the event " + Quoted(step.event);
    if (!step.where.empty()) expected += " with " + FieldsText(step.where);
    expected += " within " + trace::Value(patience).ToJson() + " s";
    return GiveUpAfter(patience, expected, nearMiss.empty() ? "none" : "only " + nearMiss);
}

// --- Checks -----------------------------------------------------------------------------------

ScriptRunner::Progress ScriptRunner::Expect(const ScriptStep& step) {
    // Each branch fills in all three, and the end of the method decides from them alone whether to
    // pass, retry or fail.
    std::string expected, found;
    bool holds = false;
    World& world = *gameObject()->world();
    if (step.kind == Kind::ExpectSetting) {
        const SettingsStore* store = SettingsStore::Current();
        const trace::Value value = store ? StoredValue(*store, step.setting) : trace::Value(nullptr);
        expected =
            "setting " + Quoted(step.setting) + " " + CompareText(step.compare) + step.expected.ToJson();
        found = value.isNull() ? "it is not set" : value.ToJson();
        // At least and at most need a number on both sides; a text or a key that is not set leaves
        // `holds` false.
        const std::optional<double> have = value.number(), want = step.expected.number();
        if (step.compare == Compare::Equals)
            holds = value == step.expected;
        else if (have && want)
            holds = step.compare == Compare::AtLeast ? *have >= *want : *have <= *want;
    } else if (step.kind == Kind::ExpectObject) {
        const FoundObject obj = FindActive(world, *step.object);
        expected = Quoted(step.object->text) + (step.active ? " active" : " not active");
        found = obj.object ? Quoted(step.object->text) + " active" : obj.missing;
        // FindActive gives active objects, so an object that is missing altogether also satisfies
        // "not active".
        holds = (obj.object != nullptr) == step.active;
    } else {
        const FoundObject obj = FindActive(world, *step.object);
        // The expected value must hold a string here; std::get throws on any other type.
        const std::string& want = std::get<std::string>(step.expected.get());
        expected =
            "the text of " + Quoted(step.object->text) + " " + CompareText(step.compare) + Quoted(want);
        const TextRenderer* text = obj.object ? obj.object->GetComponentInChildren<TextRenderer>() : nullptr;
        found = !obj.object ? obj.missing
                : !text     ? Quoted(step.object->text) + " shows no text"
                            : Quoted(text->text);
        // Without a text renderer the check does not hold, even for an empty text. Where a
        // renderer exists, an empty `want` is contained in any text.
        holds = text && (step.compare == Compare::Equals ? text->text == want
                                                         : text->text.find(want) != std::string::npos);
    }
    if (holds) return Progress::Done;
    // Without a timeout the check is made once, on the frame the step is reached. With one it is
    // repeated until it holds or the time is up.
    return step.timeout ? GiveUpAfter(*step.timeout, expected, found) : Fail(expected, found);
}

// Also called by Drag for the picture before the release. A picture that cannot be written fails
// the step at once, without a retry.
ScriptRunner::Progress ScriptRunner::Screenshot(const ScriptStep& step) {
    Engine* engine = Engine::CurrentOrNull();
    if (engine && engine->SaveScreenshot(step.file)) return Progress::Done;
    return Fail("a picture written to " + Quoted(step.file), "it could not be written");
}

}  // namespace tf::app

namespace tf::app {

// The data folder as an installation that already holds these values: whole numbers are stored
// as ints, other numbers as floats, texts as strings.
ScriptRunner::Progress ScriptRunner::Prepare(const ScriptStep& step) {
    SettingsStore* store = SettingsStore::Current();
    if (!store) return Fail("a settings store to prepare", "none");
    for (const auto& [key, value] : step.prepare) {
        // The order of the tests matters: whole numbers are picked out before the general number
        // case, which would store them as floats. Those beyond the int range are clamped, so
        // 3000000000 becomes 2147483647.
        if (const auto* text = std::get_if<std::string>(&value.get()))
            store->SetString(key, *text);
        else if (const auto* whole = std::get_if<long long>(&value.get()))
            store->SetInt(key, static_cast<int>(std::clamp<long long>(*whole, INT_MIN, INT_MAX)));
        else if (const std::optional<double> number = value.number())
            store->SetFloat(key, static_cast<float>(*number));
    }
    return Progress::Done;
}

// For whoever writes the next script: every active object with where it shows and what a tap
// there reaches.
ScriptRunner::Progress ScriptRunner::List(const ScriptStep& step) {
    Engine& engine = *Engine::CurrentOrNull();
    std::vector<std::shared_ptr<GameObject>> roots = gameObject()->world()->roots();
    if (step.object) {
        const FoundObject found = FindActive(*gameObject()->world(), *step.object);
        if (!found.object) return Fail("an object to list", found.missing);
        // Replaces the list of roots with the one object, so the same walk serves both cases.
        roots = {std::static_pointer_cast<GameObject>(found.object->shared_from_this())};
    }
    std::ostringstream out;
    // Takes itself as `self`, since a lambda has no name to call itself by. Depth 2 indents by
    // four spaces.
    const auto describe = [&](auto&& self, const GameObject& o, int depth) -> void {
        // Leaves out the whole branch, as the children are visited further down.
        if (!o.activeInHierarchy() || o.destroyed()) return;
        out << std::string(static_cast<size_t>(depth) * 2, ' ') << Quoted(o.name());
        // The point is not checked against the screen bounds, so a listed position can lie outside
        // the screen, where a tap step would refuse it. An object without a point is still listed
        // by name, and so are its children.
        if (const std::optional<Vec2> at = ScreenPointOf(o)) {
            out << " at (" << std::lround(at->x) << ", " << std::lround(at->y) << ")";
            // Asked just for objects with a collider of their own; for the others nothing is said
            // about taps.
            const GameObject* hit = o.GetComponent<Collider2D>() ? engine.PressTarget(*at) : nullptr;
            if (hit) out << (PressReaches(*hit, o) ? ", taps reach it" : ", under " + Quoted(hit->name()));
        }
        if (const auto* text = o.GetComponent<TextRenderer>()) out << ", text " << Quoted(text->text);
        out << "\n";
        for (const auto& child : o.children()) self(self, *child, depth + 1);
    };
    for (const auto& root : roots) describe(describe, *root, 0);
    std::cout << out.str() << std::flush;
    return Progress::Done;
}

}  // namespace tf::app
