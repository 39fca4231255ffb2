/*
 * Makes pictures at the style's density and draws on them in coordinates relative to an origin.
 * Sketch shifts each shape by the origin before handing it to the canvas, while a gradient has to
 * be shifted separately, through Linear or Radial. Stamp works on finished pixels and knows
 * nothing of origins or densities.
 */
#include "content/art/sketch.h"

#include <algorithm>
#include <cmath>

namespace tf::art {

Picture SizedPicture(float widthUnits, float heightUnits) {
    // The small allowance absorbs float error: 56.00001 px stays 56 instead of becoming 57, while
    // 56.3 still rounds up.
    Picture pic(static_cast<int>(std::ceil(Px(widthUnits) - 1e-3f)),
                static_cast<int>(std::ceil(Px(heightUnits) - 1e-3f)));
    pic.pixelsPerUnit = kPixelsPerUnit;
    return pic;
}

void Stamp(Picture& target, const Picture& stamp, Vec2 centre) {
    int left = static_cast<int>(std::lround(centre.x - stamp.width() * 0.5f));
    int bottom = static_cast<int>(std::lround(centre.y - stamp.height() * 0.5f));
    // Starting at -bottom, and at -left below, skips what falls outside the target: with left = -2
    // the first column read is 2.
    for (int y = std::max(0, -bottom); y < stamp.height() && bottom + y < target.height(); ++y) {
        for (int x = std::max(0, -left); x < stamp.width() && left + x < target.width(); ++x) {
            Rgba8 src = stamp.At(x, y);
            // Besides saving work, this keeps out at 1 or more, so the division below is never by
            // zero.
            if (src.a == 0) continue;
            Rgba8& dst = target.At(left + x, bottom + y);
            // Straight alpha over straight alpha.
            int a = src.a, keep = dst.a * (255 - a) / 255, out = a + keep;
            auto channel = [&](uint8_t s, uint8_t d) {
                return static_cast<uint8_t>((s * a + d * keep + out / 2) / out);
            };
            dst = {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b),
                   static_cast<uint8_t>(out)};
        }
    }
}

Sketch::Sketch(Picture& target) : Sketch(target, {target.width() * 0.5f, target.height() * 0.5f}) {}

Sketch::Sketch(Picture& target, Vec2 origin)
    : canvas_(target), origin_(origin), scale_(target.pixelsPerUnit / kPixelsPerUnit) {}

void Sketch::Fill(const Shape& local, const Paint& paint) {
    // Only the shape is moved. A gradient made straight from Paint would miss the origin.
    canvas_.Fill(Place(local), paint);
}

void Sketch::Stroke(const Shape& local, float width, const Paint& paint) {
    canvas_.Stroke(Place(local), width, paint);
}

void Sketch::Ink(const Shape& local, Color base, float outline) {
    Shape placed = Place(local);
    Vec2 lo = placed.boundsMin(), hi = placed.boundsMax();
    Vec2 centre = (lo + hi) * 0.5f;
    float reach = std::max(hi.x - lo.x, hi.y - lo.y) * 0.6f;
    // The bounds are already in picture pixels, so this calls Paint::Radial itself; the member
    // Radial would add the origin twice.
    canvas_.Fill(placed, Paint::Radial(centre, reach, Lighter(base, 0.22f), Darker(base, 0.25f)));
    if (outline > 0) canvas_.Stroke(placed, outline * scale_, palette::kInk);
}

void Sketch::InkFlat(const Shape& local, Color base, float outline) {
    Shape placed = Place(local);
    canvas_.Fill(placed, base);
    if (outline > 0) canvas_.Stroke(placed, outline * scale_, palette::kInk);
}

void Sketch::CastShadow(const Shape& local, float height) {
    canvas_.Shadow(Place(local), kShadowPerHeight * (Px(height) * scale_), Px(kShadowBlur) * scale_,
                   kShadowColor);
}

void Sketch::Glow(Vec2 centre, float radius, Color colour) {
    // Fading to the same colour at zero alpha leaves no visible edge where the circle ends.
    canvas_.Fill(Place(Shape::Circle(centre, radius)),
                 Paint::Radial(origin_ + centre, radius, colour, colour.WithAlpha(0)));
}

Paint Sketch::Linear(Vec2 from, Color a, Vec2 to, Color b) const {
    return Paint::Linear(origin_ + from, a, origin_ + to, b);
}

Paint Sketch::Radial(Vec2 centre, float radius, Color inner, Color outer) const {
    return Paint::Radial(origin_ + centre, radius, inner, outer);
}

}  // namespace tf::art
