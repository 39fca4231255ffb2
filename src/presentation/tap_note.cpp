/*
 * Shows a line of text, holds it and fades it with one countdown, left_. Show restarts the
 * countdown at full alpha; Update runs it down, derives the alpha from what is left and hides both
 * objects at the end.
 */
#include "presentation/tap_note.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/shown.h"

namespace tf {

void TapNote::Show(const std::string& text) {
    if (TextRenderer* t = label.Get()) {
        // Taken only once: SetAlpha overwrites these alphas, so a Show during a fade would
        // otherwise keep the faded ones.
        if (!styleKept_) {
            outlineAlpha_ = t->outlineColor.a;
            shadowAlpha_ = t->shadowColor.a;
            styleKept_ = true;
        }
        t->text = text;
    }
    left_ = kHoldSeconds + kFadeSeconds;
    SetAlpha(1);
    SetShown(ObjectOf(label), true);
    SetShown(ObjectOf(backing), true);
}

void TapNote::Update() {
    if (left_ <= 0) return;
    left_ -= gameObject()->world()->time().unscaledDeltaTime();
    if (left_ > 0) {
        // Stays at 1 until 0.4 s are left; 0.2 s left gives 0.5.
        SetAlpha(std::min(1.0f, left_ / kFadeSeconds));
        return;
    }
    SetShown(ObjectOf(label), false);
    SetShown(ObjectOf(backing), false);
}

void TapNote::SetAlpha(float alpha) {
    if (TextRenderer* t = label.Get()) {
        t->color = t->color.WithAlpha(alpha);
        t->outlineColor = t->outlineColor.WithAlpha(outlineAlpha_ * alpha);
        t->shadowColor = t->shadowColor.WithAlpha(shadowAlpha_ * alpha);
    }
    if (SpriteRenderer* s = backing.Get()) s->color = s->color.WithAlpha(alpha);
}

}  // namespace tf
