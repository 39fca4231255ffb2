// Pointer, touch, key and lifecycle input, one consistent state per frame.
//
// The window backend reports the mouse as Pointer* events and fingers as Touch* events (finger
// ids >= 0). Input itself makes the first finger drive the primary pointer and the held mouse
// count as a touch, so pointer code works on phones and touch code works with the mouse. When a
// backend also passes on the system's mouse copy of a finger (SDL does unless told not to), that
// copy is recognised and dropped: a pointer press is ignored while fingers are involved.
//
// Each pointer, finger and the back key changes state at most once per frame; a second change in
// the same frame (a press and release within one frame) is carried to the next frame, so a tap is
// never lost: its down is seen in one frame and its up in the next.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/events.h"
#include "platform/core/math.h"
#include "platform/input/input_script.h"

namespace tf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    static constexpr int kMouse = -1;  // the held mouse, seen as a touch
    static constexpr int kNone = -2;   // what an out-of-range GetTouch returns

    int fingerId = kNone;
    Vec2 position{};
    // Movement since the previous frame; over a touch's life the deltas add up to its whole path.
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Canceled;
};

class Input {
  public:
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    // The Input created last; null once it is destroyed.
    static Input* Current();

    // Once per frame: what the backend polled, then injected events, then the script's events
    // due at `frame` (the engine's frame number).
    void BeginFrame(long long frame, const std::vector<PlatformEvent>& platformEvents);

    // --- Primary pointer (the mouse, or the first finger down).
    bool GetMouseButtonDown() const;  // went down this frame
    bool GetMouseButton() const;      // held
    bool GetMouseButtonUp() const;    // released (or its finger cancelled) this frame
    Vec2 mousePosition() const { return pointerPos_; }
    // The right or middle mouse button: went down this frame, held. The pointer's position
    // follows the mouse meanwhile.
    bool GetSecondButtonDown() const { return secondDown_; }
    bool GetSecondButton() const { return secondHeld_; }

    // --- Touches, in the order they went down. A touch that ends or is cancelled is reported
    // once with that phase and is gone the frame after.
    int touchCount() const { return static_cast<int>(contacts_.size()); }
    Touch GetTouch(int i) const;

    // --- Keys.
    bool GetBackDown() const { return backDown_; }
    bool GetBack() const { return backHeld_; }
    bool GetBackUp() const { return backUp_; }
    // A key other than back went down this frame; names as the backend reports them ("Space", "P").
    bool GetKeyDown(const std::string& name) const;
    // The key is held: down, and not up since. Losing the focus lets every key go.
    bool GetKey(const std::string& name) const;
    float wheelDelta() const { return wheel_; }

    // This frame's lifecycle events in order (AppPause, AppResume, FocusLost, FocusGained, Quit),
    // for the engine to pass on.
    const std::vector<PlatformEvent>& events() const { return events_; }

    // --- Scripted input. SetScript replaces any earlier script.
    void SetScript(InputScript script);
    // Delivered in the next BeginFrame (after that frame's polled events).
    void Inject(const PlatformEvent& e);

  private:
    struct Contact {
        int id;
        Vec2 position;
        Vec2 previous;  // position at the end of the previous frame
        bool began = false;
        bool ended = false;
        bool cancelled = false;
        bool finished() const { return ended || cancelled; }
    };
    void StartFrame();
    void ApplyContact(const InputEvent& e, int id, bool fingersInvolved);
    void ApplyBack(bool down);
    void ApplyStateless(const InputEvent& e);
    Contact* FindActive(int id);
    const Contact* Primary() const;

    std::vector<Contact> contacts_;
    std::optional<int> primary_;  // id of the contact that drives the pointer
    Vec2 pointerPos_{};
    bool backHeld_ = false, backDown_ = false, backUp_ = false;
    std::vector<std::string> keysDown_;
    std::vector<std::string> keysHeld_;
    bool secondHeld_ = false, secondDown_ = false;
    float wheel_ = 0;
    std::vector<PlatformEvent> events_;

    std::vector<int> changed_;         // channels that already changed state this frame
    std::vector<InputEvent> carried_;  // held back from the previous frame
    std::vector<InputEvent> injected_;
    InputScript script_;
    size_t scriptNext_ = 0;
};

}  // namespace tf
