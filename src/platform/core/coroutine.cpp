/*
 * Drives a root coroutine and its nested ones through one runner. A wait step stores the innermost
 * handle and its condition in the runner, and Resume later continues from exactly there. A nested
 * task that ends hands control to its parent, while the end of the root marks the runner finished.
 */
#include "platform/core/coroutine.h"

#include "platform/core/world.h"

namespace tf {

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    // Control moves straight into the awaiting parent, so the end of a nested sequence costs no
    // extra frame.
    if (p.continuation) return p.continuation;
    if (p.runner) p.runner->MarkFinished();
    return std::noop_coroutine();
}

std::coroutine_handle<> Task::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    auto& child = h_.promise();
    child.continuation = parent;
    // The child shares its parent's runner, so a wait inside it suspends the whole sequence.
    child.runner = parent.promise().runner;
    return h_;
}

void Task::await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

SequenceRunner::~SequenceRunner() {
    Stop();
}

void SequenceRunner::Stop() {
    if (executing_) {
        // A coroutine frame must not be destroyed while it runs, so Resume carries out the stop
        // once control is back.
        stopRequested_ = true;
        return;
    }
    if (root_) {
        // Destroying the root frame destroys the awaiters of nested sequences, and so them.
        root_.destroy();
        root_ = {};
    }
    finished_ = true;
}

void SequenceRunner::Resume() {
    if (finished_ || !resumeAt_) return;
    // Cleared before resuming, because the next wait stores its own handle during the call.
    auto at = std::exchange(resumeAt_, {});
    executing_ = true;
    at.resume();
    executing_ = false;
    if (!finished_ && root_.done()) finished_ = true;
    if (stopRequested_) Stop();
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Task::promise_type> h) {
    if (SequenceRunner* r = h.promise().runner) r->Suspend(h, std::move(cond));
}

namespace {
WaitAwaiter Make(WaitCondition::Kind kind, double seconds) {
    World& w = CurrentWorld();
    WaitCondition c;
    c.kind = kind;
    c.afterFrame = w.time().frameCount();
    if (kind == WaitCondition::Kind::GameSeconds) c.until = w.time().time() + seconds;
    if (kind == WaitCondition::Kind::RealSeconds) c.until = w.time().realtimeSinceStartup() + seconds;
    return WaitAwaiter{std::move(c)};
}
}  // namespace

WaitAwaiter NextFrame() {
    return Make(WaitCondition::Kind::NextFrame, 0);
}
WaitAwaiter WaitSeconds(float seconds) {
    return Make(WaitCondition::Kind::GameSeconds, seconds);
}
WaitAwaiter WaitRealSeconds(float seconds) {
    return Make(WaitCondition::Kind::RealSeconds, seconds);
}
WaitAwaiter WaitForEndOfFrame() {
    WaitAwaiter a = Make(WaitCondition::Kind::EndOfFrame, 0);
    // In frame 10 this gives 9, which makes frame 10 itself eligible.
    a.cond.afterFrame -= 1;  // this very frame, once it has been drawn
    return a;
}
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    WaitAwaiter a = Make(WaitCondition::Kind::Until, 0);
    a.cond.predicate = std::move(predicate);
    return a;
}

}  // namespace tf
