// The round control buttons of the Play scene: each has a picture for each of its two states,
// and the two differ in face colour as well as in sign, so the state reads at a glance.
#include <cmath>
#include <vector>

#include "content/art/hud_art.h"
#include "content/art/sketch.h"

namespace tf::art {

using namespace palette;

namespace {

constexpr float kButtonHeight = 0.02f;
// With faces of 60 and 74 pixels radius, signs are scaled by about 1.03 and 1.28.
constexpr float kDesignRadius = 58;  // signs are drawn for this face radius and scaled

struct Look {
    Color face;
    Color sign;
    bool pressed = false;  // sunk into the HUD: darker rim, no gloss
};

// Draws in the button's design space, scaled to its real radius.
class ButtonSketch {
  public:
    // Keeps a reference to the Sketch, which must therefore outlive this object. At scales a point
    // and K a length; anything drawn through sketch() directly is not scaled.
    ButtonSketch(Sketch& s, float radius) : s_(s), k_(radius / kDesignRadius) {}
    Vec2 At(float x, float y) const { return {x * k_, y * k_}; }
    float K(float v) const { return v * k_; }
    Sketch& sketch() { return s_; }

  private:
    Sketch& s_;
    float k_;
};

// Works in real pixels, so its small offsets stay the same on both button sizes. The lip sits
// lower than the face and is 3 pixels larger in radius, which leaves 8 pixels of it showing at the
// bottom as the button's thickness. A pressed button casts its shadow from 0.006 units instead of
// 0.02.
void Face(Sketch& s, float r, const Look& look) {
    Shape lip = Shape::Circle({0, -3}, r);
    Shape face = Shape::Circle({0, 2}, r - 3);
    s.CastShadow(lip, look.pressed ? kButtonHeight * 0.3f : kButtonHeight);
    s.Fill(lip, Darker(look.face, 0.45f));
    if (look.pressed) {
        s.Fill(face, s.Radial({0, -10}, r * 1.2f, Lighter(look.face, 0.05f), Darker(look.face, 0.35f)));
        s.Stroke(Shape::Circle({0, 2}, r - 7), 3, kGold.WithAlpha(0.8f));
    } else {
        s.Fill(face, s.Linear({0, r}, Lighter(look.face, 0.3f), {0, -r}, Darker(look.face, 0.12f)));
        // The gloss spans 0.2 r to 0.8 r in height, and its gradient reaches zero alpha at the
        // lower end, so no edge shows there.
        s.Fill(Shape::Ellipse({0, r * 0.5f}, {r * 0.62f, r * 0.3f}),
               s.Linear({0, r * 0.8f}, kWhite.WithAlpha(0.45f), {0, r * 0.2f}, kWhite.WithAlpha(0)));
    }
    s.Stroke(Shape::Circle({0, -1}, r + 1), kOutline, kInk);
}

// A sign shape filled in `sign` with a thin ink edge, so white signs hold on light faces.
void Sign(ButtonSketch& b, const Shape& shape, Color sign) {
    // The edge goes down before the fill, which then covers whatever part of it lies inside the
    // shape.
    b.sketch().Stroke(shape, b.K(5), kInk.WithAlpha(0.55f));
    b.sketch().Fill(shape, sign);
}

void PauseSign(ButtonSketch& b, Color sign) {
    Sign(b, Shape::RoundedRect(b.At(-17, -20), b.At(-5, 24), b.K(3)), sign);
    Sign(b, Shape::RoundedRect(b.At(5, -20), b.At(17, 24), b.K(3)), sign);
}

void PlaySign(ButtonSketch& b, Color sign) {
    Sign(b, Shape::Polygon({b.At(-12, -20), b.At(22, 2), b.At(-12, 24)}), sign);
}

void FasterSign(ButtonSketch& b, Color sign) {
    // The first tip touches the back of the second triangle at x = -2. The second is drawn later,
    // so its ink edge crosses that tip and keeps the two apart.
    Sign(b, Shape::Polygon({b.At(-26, -17), b.At(-2, 2), b.At(-26, 21)}), sign);
    Sign(b, Shape::Polygon({b.At(-2, -17), b.At(22, 2), b.At(-2, 21)}), sign);
}

void GearSign(ButtonSketch& b, Color sign, Color hole) {
    constexpr int kTeeth = 8;
    std::vector<Vec2> outline;
    for (int i = 0; i < kTeeth; ++i) {
        const float mid = 2 * kPi * static_cast<float>(i) / kTeeth;
        // Four points per tooth, base, tip, tip, base, in rising angle so the outline never
        // crosses itself. The base offset must stay under half the tooth spacing, pi / 8 or about
        // 0.39; at 0.26 a gap of about 0.27 radians is left between teeth.
        for (auto [da, r] : {std::pair{-0.26f, 20.0f}, {-0.17f, 28.0f}, {0.17f, 28.0f}, {0.26f, 20.0f}})
            outline.push_back(b.At(r * std::cos(mid + da), 2 + r * std::sin(mid + da)));
    }
    Sign(b, Shape::Polygon(outline), sign);
    b.sketch().Fill(Shape::Circle(b.At(0, 2), b.K(9)), hole);
    b.sketch().Stroke(Shape::Circle(b.At(0, 2), b.K(9)), b.K(2), kInk.WithAlpha(0.55f));
}

// The wave button's skull, with an arrow under it: call the enemies now.
void WaveSign(ButtonSketch& b, Color sign, Color hole) {
    Sketch& s = b.sketch();
    // Close to Skull in hud_art.cpp but with its own proportions, so a change there does not reach
    // this one. It sits high to clear the arrow: the jaw ends at -13 and the arrowhead starts at
    // -17.
    Shape head = Shape::Circle(b.At(0, 10), b.K(19));
    Shape jaw = Shape::RoundedRect(b.At(-11, -13), b.At(11, -1), b.K(4));
    s.Stroke(head, b.K(5), kInk.WithAlpha(0.55f));
    s.Stroke(jaw, b.K(5), kInk.WithAlpha(0.55f));
    s.Fill(head, sign);
    s.Fill(jaw, sign);
    s.Fill(Shape::Circle(b.At(-7.5f, 10), b.K(5.5f)), hole);
    s.Fill(Shape::Circle(b.At(7.5f, 10), b.K(5.5f)), hole);
    s.Fill(Shape::Polygon({b.At(0, 4), b.At(3, -1), b.At(-3, -1)}), hole);
    for (float x : {-5.0f, 0.0f, 5.0f}) s.Fill(Shape::Line(b.At(x, -12), b.At(x, -6), b.K(1.8f)), hole);
    Sign(b,
         Shape::Polygon({b.At(-20, -22), b.At(12, -22), b.At(12, -17), b.At(24, -26), b.At(12, -35),
                         b.At(12, -30), b.At(-20, -30)}),
         sign);
}

// The three looks marked `true` are the pressed ones; the others take the default of false. The
// last return serves only values outside the enum.
Look LookOf(HudButton button) {
    switch (button) {
        case HudButton::pause:
        case HudButton::settingOn:
        case HudButton::faster1x:
            return {kBlue, kWhite};
        case HudButton::resume:
            return {kButton, kWhite};
        case HudButton::faster2x:
            return {kOrange, kWhite, true};
        case HudButton::waveOn:
            return {kRed, kWhite};
        case HudButton::waveOff:
            return {Darker(kSteel, 0.25f), Lighter(kSteel, 0.25f), true};
        case HudButton::settingOff:
            return {Darker(kBlue, 0.2f), kStar, true};
    }
    return {kBlue, kWhite};
}

}  // namespace

Picture HudButtonPicture(HudButton button) {
    const bool wave = button == HudButton::waveOn || button == HudButton::waveOff;
    const float diameter = wave ? kHudWaveButtonDiameter : kHudButtonDiameter;
    Picture pic = SizedPicture(diameter + 0.1f, diameter + 0.1f);
    Sketch s(pic);
    // The face radius comes from the same diameter constants that size the colliders, so the drawn
    // button and its touch area change together.
    const float r = Px(diameter) * 0.5f;
    const Look look = LookOf(button);
    Face(s, r, look);
    ButtonSketch b(s, r);
    // Holes are painted in a darker face colour rather than cut out, so they follow the face when
    // LookOf changes.
    const Color hole = Darker(look.face, 0.35f);
    switch (button) {
        case HudButton::pause:
            PauseSign(b, look.sign);
            break;
        case HudButton::resume:
            PlaySign(b, look.sign);
            break;
        case HudButton::faster1x:
        case HudButton::faster2x:
            FasterSign(b, look.sign);
            break;
        case HudButton::waveOn:
        case HudButton::waveOff:
            WaveSign(b, look.sign, hole);
            break;
        case HudButton::settingOn:
        case HudButton::settingOff:
            GearSign(b, look.sign, hole);
            break;
    }
    return pic;
}

}  // namespace tf::art
