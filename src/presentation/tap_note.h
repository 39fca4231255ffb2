// One short line that answers a tap which did nothing (a locked map, a locked difficulty, a locked
// buy card): it says why, holds a moment and fades, in real time so it also reads while the game
// stands paused. A new tap replaces the line and starts it over.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace tf {

class TapNote : public ComponentT<TapNote, Behaviour> {
  public:
    static constexpr float kHoldSeconds = 2.2f;
    static constexpr float kFadeSeconds = 0.4f;

    // The line's text (the object holding it is shown and hidden with it); `backing` is an
    // optional plate behind it, faded with it.
    Handle<TextRenderer> label;
    Handle<SpriteRenderer> backing;

    void Show(const std::string& text);
    void Update() override;
    bool showing() const { return left_ > 0; }

  private:
    void SetAlpha(float alpha);
    float left_ = 0;  // real seconds until the line is gone
    // The lettering's own outline and shadow, faded along with the text.
    bool styleKept_ = false;
    float outlineAlpha_ = 1, shadowAlpha_ = 1;
};

}  // namespace tf
