/*
 * Fades the overlay's alpha towards 0 or 1 in a coroutine that takes one step per frame. Static
 * calls go through `instance`, which Start fills, to DarkNight, which keeps a single fade running
 * by stopping the old one first.
 */
#include "enemies/control_dark_night.h"

#include <cmath>
#include <sstream>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace tf {

void ControlDarkNight::DarkNightStatic(bool isDark, std::function<void()> callBack) {
    if (ControlDarkNight* night = instance.Get()) {
        night->DarkNight(isDark, std::move(callBack));
        return;
    }
    log::Info("Chua Add Code DarkNight");
}

void ControlDarkNight::Start() {
    // An overlay already registered keeps its place; a later one does not replace it.
    if (!instance) instance = this;
    SetUp();
    if (isStartNight) DarkNight(false, nullptr);
}

void ControlDarkNight::SetUp() {
    srThis = gameObject()->GetComponent<SpriteRenderer>();
    if (SpriteRenderer* sr = srThis.Get()) colorThis = sr->color;
}

void ControlDarkNight::DarkNight(bool isDark, std::function<void()> callBack) {
    corDarkNight.Stop();
    corDarkNight = StartCoroutine(Fade(isDark ? 1.0f : 0.0f, std::move(callBack)));
}

Task ControlDarkNight::Fade(float target, std::function<void()> callBack) {
    // DarkNight may be called before Start has found the renderer, so the fade looks for it
    // itself.
    if (!srThis) SetUp();
    if (!srThis) {
        log::Error("ControlDarkNight on " + gameObject()->name() + ": no picture to fade");
        co_return;
    }
    const bool stepsOk = std::isfinite(speedColor) && speedColor > 0;
    if (!stepsOk) {
        std::ostringstream s;
        s << "ControlDarkNight on " << gameObject()->name() << ": speedColor " << speedColor
          << " is not a positive step; the fade jumps to its end";
        log::Error(s.str());
    }
    for (;;) {
        // Fetched again on each pass, because the renderer can disappear while the coroutine
        // waits; the fade then ends without the callback.
        SpriteRenderer* sr = srThis.Get();
        if (!sr) co_return;
        const float alpha = sr->color.a;
        // The test is exact, so the last step must land on the target itself. From alpha 1 to 0 at
        // 0.02 a frame takes about 50 steps, and the callback runs one frame after the last.
        if (alpha == target) {
            if (callBack) callBack();
            co_return;
        }
        const float next = stepsOk && std::isfinite(alpha) ? MoveTowards(alpha, target, speedColor) : target;
        sr->color = colorThis.WithAlpha(next);
        co_await NextFrame();
    }
}

}  // namespace tf
