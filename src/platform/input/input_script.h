// Input written down ahead of time, frame by frame: tests and bots replay it through Input
// exactly as if the window backend had polled it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/events.h"
#include "platform/core/math.h"

namespace tf {

// A platform event that owns its key name: PlatformEvent only points at one, and queued
// events outlive the frame that produced them.
struct InputEvent {
    PlatformEvent::Type type = PlatformEvent::Type::PointerMove;
    Vec2 pos{};
    int finger = 0;
    float wheel = 0;
    std::string key;

    static InputEvent From(const PlatformEvent& e);
};

struct ScriptedEvent {
    long long frame = 0;
    InputEvent event;
};

// Frames are the engine's frame numbers (the `frame` Input::BeginFrame receives). Events of
// the same frame keep the order in which they were added. An event whose frame has already
// passed when the script is handed to Input is delivered on the next frame.
class InputScript {
  public:
    // Pointer down at `frame` and up at `frame + 2`, so the pointer is seen held for one whole
    // frame in between, as a real finger tap would be.
    InputScript& Tap(long long frame, Vec2 pos);
    InputScript& Press(long long frame, Vec2 pos);
    InputScript& Release(long long frame, Vec2 pos);
    InputScript& Move(long long frame, Vec2 pos);
    // Down at `from` on frameStart; on each of the next `frames` frames a move along the
    // straight line, reaching `to` on frameStart + frames; up at `to` one frame later, so the
    // last step is seen while still held. `frames` below 1 counts as 1.
    InputScript& Drag(long long frameStart, Vec2 from, Vec2 to, int frames);
    // Fingers 0 and 1 side by side on a horizontal line through `centre`, `startGap` pixels
    // apart; both go down on frameStart, the gap changes evenly to `endGap` over the next
    // `frames` frames, and both lift one frame after that. `frames` below 1 counts as 1.
    InputScript& Pinch(long long frameStart, Vec2 centre, float startGap, float endGap, int frames);
    // Back key down at `frame`, up on the next frame.
    InputScript& Back(long long frame);
    // Back key down at `frame`, up at `frame + frames` (at least one frame later).
    InputScript& BackHold(long long frame, int frames);
    InputScript& Key(long long frame, std::string name);
    // Key down at `frame`, up at `frame + frames` (at least one frame later).
    InputScript& KeyHold(long long frame, const std::string& name, int frames);
    InputScript& Wheel(long long frame, float amount);
    // The mouse moved to `pos` (no button held), then the wheel turned there.
    InputScript& WheelAt(long long frame, Vec2 pos, float amount);
    // The right mouse button down at `from` on frameStart, moved as Drag moves, up one frame after
    // reaching `to`.
    InputScript& SecondDrag(long long frameStart, Vec2 from, Vec2 to, int frames);
    InputScript& AppPause(long long frame);
    InputScript& AppResume(long long frame);
    InputScript& Focus(long long frame, bool focused);
    InputScript& Quit(long long frame);
    // Any platform event, for what the builders above do not cover (single fingers, cancels).
    InputScript& Add(long long frame, const PlatformEvent& e);

    // Sorted by frame; same-frame events in the order they were added.
    const std::vector<ScriptedEvent>& events() const { return events_; }

  private:
    InputScript& Insert(long long frame, InputEvent e);
    std::vector<ScriptedEvent> events_;
};

}  // namespace tf
