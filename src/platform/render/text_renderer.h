// Draws a line (or lines, split at '\n') of text at its object.
//
// Size rule: one font pixel is `characterSize` world units, times the object's scale, so at
// the default 0.01 a fontSize of 30 is an em of 0.3 world units (about 0.35 from line to
// line). The text is anchored at the object's position: its left end, middle or right end
// by `alignment`, and its vertical middle. The video backend rasterises it at the size it
// covers on the real screen, so it stays sharp at any window size.
#pragma once

#include <string>

#include "platform/render/drawable.h"

namespace tf {

enum class TextAlign { Left, Center, Right };

class TextRenderer : public ComponentT<TextRenderer, Drawable> {
  public:
    std::string text;
    Color color = Color::White();
    int fontSize = 30;
    float characterSize = 0.01f;
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    // Drawn when their alpha is above 0. Widths and offsets are in font pixels.
    Color outlineColor = Color::Clear();
    float outlineWidth = 2;
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{2, -2};
    // World units (before the object's scale) the widest line may span; a longer text is drawn
    // smaller until it fits. 0: no limit.
    float maxWidth = 0;

    void Draw(DrawTarget& target) const override;
};

}  // namespace tf
