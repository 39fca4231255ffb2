/*
 * Switches a window between its normal frame and covering its whole display, by one of two routes:
 * SDL's desktop full screen, or a borderless window sized to the display on an X server with no
 * window manager. Set records the window's place and size, then Cover picks the route and
 * remembers it in byHand_, so that GiveBack undoes the same one. on_ turns true only after
 * covering has gone through, so a failed attempt is logged and the next Set(true) tries again.
 */
#include "platform/render/fullscreen.h"

#include <SDL_syswm.h>
#if defined(TF_WITH_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

#include <string>

#include "platform/core/log.h"

namespace tf {

namespace {
void Warn(const char* what) {
    log::Warning(std::string(what) + ": " + SDL_GetError());
}

#if defined(TF_WITH_X11) && defined(SDL_VIDEO_DRIVER_X11)
// An EWMH window manager names its check window on the root window; SDL's full screen asks for it.
bool HasWindowManager(Display* display) {
    // With True, Xlib only looks the atom up: None means no client ever created it, which already
    // answers the question.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    // A missing property still returns Success, with type None and a count of 0, so the type and
    // the count are checked too.
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &left, &data) == Success &&
                       type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return found;
}
#endif
}  // namespace

bool Fullscreen::ByHand() const {
#if defined(TF_WITH_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL fills the struct only if the caller has stated its version first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11)
        return !HasWindowManager(info.info.x11.display);
#endif
    return false;
}

void Fullscreen::Set(bool on) {
    if (on == on_) return;
    if (on) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        Cover();
    } else {
        GiveBack();
    }
}

void Fullscreen::Cover() {
    byHand_ = ByHand();
    if (!byHand_) {
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            return Warn("cannot go full screen");
        on_ = true;
        return;
    }
    SDL_Rect display{};
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0) return Warn("cannot go full screen");
    SDL_SetWindowBordered(window_, SDL_FALSE);
    // On a second display the bounds need not start at 0, 0, so the origin is taken from them as
    // well as the size.
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    on_ = true;
}

void Fullscreen::GiveBack() {
    on_ = false;
    if (!byHand_) {
        if (SDL_SetWindowFullscreen(window_, 0) != 0) Warn("cannot leave full screen");
        return;
    }
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    SDL_SetWindowBordered(window_, SDL_TRUE);
}

}  // namespace tf
