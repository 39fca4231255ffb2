/*
 * Drains SDL's event queue and appends matching PlatformEvents to the caller's list in the order
 * they came. Mouse positions go from window points to drawable pixels and then through the
 * letterbox to the canvas; finger positions skip the first step. Finger slots, the paused flag and
 * the key names handed out last from one poll to the next. Losing focus or pausing first cancels
 * the fingers that are down, so their TouchCancel events stand before FocusLost or AppPause.
 */
#include "platform/render/window_events.h"

#include <algorithm>

#include "platform/render/video.h"

namespace tf {

namespace {
PlatformEvent At(PlatformEvent::Type type, Vec2 pos) {
    PlatformEvent ev;
    ev.type = type;
    ev.pos = pos;
    return ev;
}
PlatformEvent Plain(PlatformEvent::Type type) {
    return At(type, {});
}
bool IsBack(SDL_Keycode k) {
    return k == SDLK_ESCAPE || k == SDLK_AC_BACK;
}
}  // namespace

void WindowEvents::Poll(Video& video, std::vector<PlatformEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, video, out);
}

Vec2 WindowEvents::CanvasPoint(Video& video, Vec2 windowPoints) const {
    return video.letterbox().ToCanvas(video.PointsToPixels(windowPoints));
}

void WindowEvents::Translate(const SDL_Event& e, Video& video, std::vector<PlatformEvent>& out) {
    using T = PlatformEvent::Type;
    switch (e.type) {
        case SDL_QUIT:
            out.push_back(Plain(T::Quit));
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Pause(true, out);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Pause(false, out);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.push_back(Plain(T::FocusGained));
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    CancelTouches(out);
                    out.push_back(Plain(T::FocusLost));
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    Pause(true, out);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    Pause(false, out);
                    break;
                default:
                    break;  // size changes are read from the renderer each frame
            }
            break;
        // With the touch hint set in Video::OpenWindow, the first finger also comes through here
        // as the left button, so one tap gives both pointer and touch events. Right and middle are
        // not told apart.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                out.push_back(
                    At(e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                       CanvasPoint(video, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)})));
            else if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE)
                out.push_back(
                    At(e.type == SDL_MOUSEBUTTONDOWN ? T::SecondDown : T::SecondUp,
                       CanvasPoint(video, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)})));
            break;
        case SDL_MOUSEMOTION:
            out.push_back(At(T::PointerMove, CanvasPoint(video, {static_cast<float>(e.motion.x),
                                                                 static_cast<float>(e.motion.y)})));
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            PlatformEvent ev =
                At(T::Wheel, CanvasPoint(video, {static_cast<float>(mx), static_cast<float>(my)}));
            // Flipped means the system has already reversed the scroll direction; the sign is
            // turned back, so a flipped 1.5 becomes -1.5.
            ev.wheel = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            out.push_back(ev);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            Touch(e.tfinger, video, out);
            break;
        case SDL_KEYDOWN: {
            if (e.key.repeat) break;
            SDL_Keycode k = e.key.keysym.sym;
            // The order of the tests matters: shortcuts come before the named-key case, so Q alone
            // gives Key "Q" while Ctrl+Q gives only Quit.
            if (IsBack(k)) {
                out.push_back(Plain(T::BackDown));
            } else if (k == SDLK_q && (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
                // The desktop's quit key ends the app like closing its window: no scene can hold it.
                out.push_back(Plain(T::Quit));
            } else if (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)) {
                video.ToggleFullscreen();
            } else {
                if (const char* name = KeyName(k)) {
                    PlatformEvent ev = Plain(T::Key);
                    ev.key = name;
                    out.push_back(ev);
                }
            }
            break;
        }
        case SDL_KEYUP:
            if (IsBack(e.key.keysym.sym)) {
                out.push_back(Plain(T::BackUp));
            } else if (const char* name = KeyName(e.key.keysym.sym)) {
                PlatformEvent ev = Plain(T::KeyUp);
                ev.key = name;
                out.push_back(ev);
            }
            break;
        default:
            break;
    }
}

// A finger's slot index is the number the game sees. With A in 0 and B in 1, lifting A frees 0,
// and the next finger C gets 0 while B stays 1. Slots are never erased, since that would renumber
// the fingers after them.
void WindowEvents::Touch(const SDL_TouchFingerEvent& e, Video& video, std::vector<PlatformEvent>& out) {
    using T = PlatformEvent::Type;
    // Finger positions are fractions of the window.
    Vec2 pos = video.letterbox().ToCanvas({e.x * video.width(), e.y * video.height()});
    // A freed slot keeps its old id, so the id counts only while down is set.
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [&](const Finger& f) { return f.down && f.id == e.fingerId; });
    if (e.type == SDL_FINGERDOWN) {
        if (it == fingers_.end()) {
            it = std::find_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.down; });
            if (it == fingers_.end()) it = fingers_.insert(fingers_.end(), Finger{});
        }
        *it = {e.fingerId, true, pos};
    } else if (it == fingers_.end()) {
        // Also reached by fingers that CancelTouches has ended: their later moves and lift are
        // dropped, so no TouchUp follows a TouchCancel.
        return;  // a finger that went down before we were watching
    }
    it->pos = pos;
    PlatformEvent ev = At(e.type == SDL_FINGERDOWN ? T::TouchDown
                          : e.type == SDL_FINGERUP ? T::TouchUp
                                                   : T::TouchMove,
                          pos);
    ev.finger = static_cast<int>(it - fingers_.begin());
    if (e.type == SDL_FINGERUP) it->down = false;
    out.push_back(ev);
}

// Each cancel carries the finger's last known position. Clearing down makes a second call add
// nothing, as when focus loss is followed by minimising.
void WindowEvents::CancelTouches(std::vector<PlatformEvent>& out) {
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (!fingers_[i].down) continue;
        PlatformEvent ev = At(PlatformEvent::Type::TouchCancel, fingers_[i].pos);
        ev.finger = static_cast<int>(i);
        fingers_[i].down = false;
        out.push_back(ev);
    }
}

// paused_ starts false, so a restore without an earlier pause, such as leaving the maximised
// state, adds no AppResume.
void WindowEvents::Pause(bool paused, std::vector<PlatformEvent>& out) {
    // Minimising and going to the background both arrive on some systems: say it once.
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) CancelTouches(out);
    out.push_back(Plain(paused ? PlatformEvent::Type::AppPause : PlatformEvent::Type::AppResume));
}

// SDL may reuse its name buffer on the next call, so the name is copied into the set. A set's
// strings stay put as it grows, so the pointer holds for as long as this object lives, and the
// same name gives the same pointer.
const char* WindowEvents::KeyName(SDL_Keycode key) {
    const char* name = SDL_GetKeyName(key);
    if (!name || !*name) return nullptr;
    return keyNames_.insert(name).first->c_str();
}

}  // namespace tf
