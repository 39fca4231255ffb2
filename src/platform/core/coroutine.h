// Timed sequences as C++20 coroutines.
//
//   Task Blink() {
//       co_await WaitSeconds(0.5f);      // game time: frozen at time scale 0, twice as fast at 2
//       co_await WaitRealSeconds(1.0f);  // real time: runs while paused
//       co_await NextFrame();
//       co_await Other();                // nested sequence: waits until it ends
//   }
//   StartCoroutine(Blink());             // runs at once up to the first wait
//
// Coroutine bodies must be member functions or free functions taking their inputs by value;
// a sequence is destroyed (locals and all) when stopped or when its owner goes inactive.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tf {

class SequenceRunner;

// What a suspended sequence waits for.
struct WaitCondition {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until };
    Kind kind = Kind::NextFrame;
    double until = 0;          // clock value to reach (GameSeconds / RealSeconds)
    long long afterFrame = 0;  // never resume on or before this frame (at least one frame)
    std::function<bool()> predicate;
};

class Task {
  public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        SequenceRunner* runner = nullptr;
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    Handle handle() const { return h_; }
    Handle Release() { return std::exchange(h_, {}); }
    bool done() const { return !h_ || h_.done(); }

    // Awaiting a Task runs it as a nested sequence of the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume();

  private:
    void Destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// A running sequence: owns the root coroutine and knows what it waits for.
class SequenceRunner {
  public:
    explicit SequenceRunner(Task::Handle root) : root_(root) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    bool finished() const { return finished_; }
    void Stop();
    void Suspend(std::coroutine_handle<> at, WaitCondition cond) {
        resumeAt_ = at;
        wait_ = std::move(cond);
    }
    const WaitCondition& wait() const { return wait_; }
    // Resumes the innermost suspended coroutine.
    void Resume();
    void MarkFinished() { finished_ = true; }
    Task::Handle root() const { return root_; }

  private:
    Task::Handle root_;
    std::coroutine_handle<> resumeAt_;
    WaitCondition wait_;
    bool finished_ = false;
    // A sequence that stops itself (or its own object) ends at its next wait, not mid-step.
    bool executing_ = false;
    bool stopRequested_ = false;
};

// A handle to a started sequence; empty once it has ended or been stopped.
class Coroutine {
  public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<SequenceRunner> r) : runner_(std::move(r)) {}
    bool running() const {
        auto r = runner_.lock();
        return r && !r->finished();
    }
    explicit operator bool() const { return running(); }
    void Stop() {
        if (auto r = runner_.lock()) r->Stop();
        runner_.reset();
    }

  private:
    std::weak_ptr<SequenceRunner> runner_;
};

// --- Wait steps.
struct WaitAwaiter {
    WaitCondition cond;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h);
    void await_resume() const noexcept {}
};

WaitAwaiter NextFrame();
WaitAwaiter WaitSeconds(float seconds);                  // game time
WaitAwaiter WaitRealSeconds(float seconds);              // real time, also while paused
WaitAwaiter WaitForEndOfFrame();                         // after this frame has been drawn
WaitAwaiter WaitUntil(std::function<bool()> predicate);  // checked once a frame

}  // namespace tf
