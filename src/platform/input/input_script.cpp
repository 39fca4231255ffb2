/*
 * Builds a scripted input timeline as one list of events sorted by frame. The builders end up in
 * Insert, either directly or through simpler builders such as Press and Move, and return the
 * script itself so calls can be chained. Calls may come in any frame order, but within one frame
 * the call order is the delivery order, so a builder that puts several events on a frame must add
 * them in the order they should happen.
 */
#include "platform/input/input_script.h"

#include <algorithm>
#include <utility>

namespace tf {

using Type = PlatformEvent::Type;

InputEvent InputEvent::From(const PlatformEvent& e) {
    // A null key becomes an empty name, because building a std::string from a null pointer is
    // undefined. The braces fill InputEvent by position, so this list must follow the order of its
    // fields.
    return InputEvent{e.type, e.pos, e.finger, e.wheel, e.key ? e.key : ""};
}

namespace {
InputEvent At(Type type, Vec2 pos, int finger = 0) {
    return InputEvent{type, pos, finger, 0, ""};
}
InputEvent Plain(Type type) {
    return InputEvent{type, {}, 0, 0, ""};
}
Vec2 LerpVec(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
}  // namespace

InputScript& InputScript::Insert(long long frame, InputEvent e) {
    // After every event of the same frame, so same-frame events keep the order they were added in.
    auto at = std::upper_bound(events_.begin(), events_.end(), frame,
                               [](long long f, const ScriptedEvent& s) { return f < s.frame; });
    // With events at frames 3, 5, 5 and 8, a new one for frame 5 goes in just before the 8.
    events_.insert(at, ScriptedEvent{frame, std::move(e)});
    return *this;
}

InputScript& InputScript::Add(long long frame, const PlatformEvent& e) {
    return Insert(frame, InputEvent::From(e));
}

InputScript& InputScript::Tap(long long frame, Vec2 pos) {
    return Press(frame, pos).Release(frame + 2, pos);
}

InputScript& InputScript::Press(long long frame, Vec2 pos) {
    return Insert(frame, At(Type::PointerDown, pos));
}

InputScript& InputScript::Release(long long frame, Vec2 pos) {
    return Insert(frame, At(Type::PointerUp, pos));
}

InputScript& InputScript::Move(long long frame, Vec2 pos) {
    return Insert(frame, At(Type::PointerMove, pos));
}

InputScript& InputScript::Drag(long long frameStart, Vec2 from, Vec2 to, int frames) {
    frames = std::max(frames, 1);
    Press(frameStart, from);
    // For 4 frames starting at 10, the press is at 10, the moves at 11 to 14 cover 0.25, 0.5, 0.75
    // and 1 of the way, and the release is at 15. The clamp above keeps the division away from
    // zero.
    for (int k = 1; k <= frames; ++k) Move(frameStart + k, LerpVec(from, to, static_cast<float>(k) / frames));
    return Release(frameStart + frames + 1, to);
}

InputScript& InputScript::Pinch(long long frameStart, Vec2 centre, float startGap, float endGap, int frames) {
    frames = std::max(frames, 1);
    // Each finger sits half the gap from the centre. Finger 0, on the left, is added first, so it
    // is also the first one down.
    auto fingersAt = [&](long long frame, Type type, float gap) {
        Insert(frame, At(type, centre - Vec2{gap / 2, 0}, 0));
        Insert(frame, At(type, centre + Vec2{gap / 2, 0}, 1));
    };
    fingersAt(frameStart, Type::TouchDown, startGap);
    // Going from a gap of 100 to 200 in 4 frames gives 125, 150, 175 and 200.
    for (int k = 1; k <= frames; ++k)
        fingersAt(frameStart + k, Type::TouchMove, Lerp(startGap, endGap, static_cast<float>(k) / frames));
    fingersAt(frameStart + frames + 1, Type::TouchUp, endGap);
    return *this;
}

InputScript& InputScript::Back(long long frame) {
    return BackHold(frame, 1);
}

InputScript& InputScript::BackHold(long long frame, int frames) {
    Insert(frame, Plain(Type::BackDown));
    // At least one frame apart, so the up never lands on or before the frame of the down.
    return Insert(frame + std::max(frames, 1), Plain(Type::BackUp));
}

InputScript& InputScript::Key(long long frame, std::string name) {
    InputEvent e = Plain(Type::Key);
    e.key = std::move(name);
    return Insert(frame, std::move(e));
}

InputScript& InputScript::KeyHold(long long frame, const std::string& name, int frames) {
    Key(frame, name);
    InputEvent up = Plain(Type::KeyUp);
    up.key = name;
    return Insert(frame + std::max(frames, 1), std::move(up));
}

InputScript& InputScript::Wheel(long long frame, float amount) {
    InputEvent e = Plain(Type::Wheel);
    e.wheel = amount;
    return Insert(frame, std::move(e));
}

InputScript& InputScript::WheelAt(long long frame, Vec2 pos, float amount) {
    // Added before the wheel event, so the pointer is already at the position when the wheel turns
    // in that frame.
    Move(frame, pos);
    return Wheel(frame, amount);
}

InputScript& InputScript::SecondDrag(long long frameStart, Vec2 from, Vec2 to, int frames) {
    frames = std::max(frames, 1);
    // The move comes first, so the pointer is at the start point before the button goes down.
    Move(frameStart, from);
    Insert(frameStart, At(Type::SecondDown, from));
    for (int k = 1; k <= frames; ++k) Move(frameStart + k, LerpVec(from, to, static_cast<float>(k) / frames));
    return Insert(frameStart + frames + 1, At(Type::SecondUp, to));
}

InputScript& InputScript::AppPause(long long frame) {
    return Insert(frame, Plain(Type::AppPause));
}

InputScript& InputScript::AppResume(long long frame) {
    return Insert(frame, Plain(Type::AppResume));
}

InputScript& InputScript::Focus(long long frame, bool focused) {
    return Insert(frame, Plain(focused ? Type::FocusGained : Type::FocusLost));
}

InputScript& InputScript::Quit(long long frame) {
    return Insert(frame, Plain(Type::Quit));
}

}  // namespace tf
