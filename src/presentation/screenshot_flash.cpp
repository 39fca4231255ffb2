/*
 * Runs the flash as one coroutine: the shutter and first step come at the end of the frame, later
 * steps follow a frame apart, then the callback runs. ShowFlash looks the overlay up anew each
 * time, so losing it midway skips the drawing but not the rest of the sequence.
 */
#include "presentation/screenshot_flash.h"

#include <algorithm>

#include "platform/render/sprite_renderer.h"

namespace tf {

namespace {

constexpr float kFlashStep = 0.2f;
constexpr float kFlashPeak = 0.4f;  // the flash rises until it passes this

void ShowFlash(const Handle<GameObject>& overlay, float alpha) {
    GameObject* flash = overlay.Get();
    if (!flash) return;
    flash->SetActive(alpha > 0);
    if (auto* sprite = flash->GetComponent<SpriteRenderer>()) sprite->color = Color::White().WithAlpha(alpha);
}

}  // namespace

Task ScreenshotFlash(Handle<GameObject> overlay, std::function<void()> shutter, std::function<void()> then) {
    co_await WaitForEndOfFrame();
    if (shutter) shutter();
    float alpha = kFlashStep;
    ShowFlash(overlay, alpha);
    // Testing before the step lets alpha overshoot the peak: the frames show 0.2, 0.4, 0.6, 0.4,
    // 0.2, 0.
    while (alpha <= kFlashPeak) {
        co_await NextFrame();
        alpha += kFlashStep;
        ShowFlash(overlay, alpha);
    }
    // Steps of 0.2 leave a float crumb where 0 is meant.
    while (alpha > kFlashStep / 2) {
        co_await NextFrame();
        alpha -= kFlashStep;
        ShowFlash(overlay, std::max(alpha, 0.0f));
    }
    ShowFlash(overlay, 0);
    if (then) then();
}

}  // namespace tf
