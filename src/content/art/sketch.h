// Drawing in the game's style around a local origin: shapes are given in picture pixels
// relative to `origin` (y up), filled with the style's shading and outlined in ink.
//
//   Picture pic = SizedPicture(0.4f, 0.4f);
//   Sketch s(pic);                                   // origin at the picture's centre
//   s.Ink(Shape::Circle({0, 0}, 30), palette::kSteel);
#pragma once

#include "content/art/art_style.h"
#include "platform/render/canvas.h"

namespace tf::art {

// A transparent picture of that world size at kPixelsPerUnit (rounded up to whole pixels),
// pivot at its centre.
Picture SizedPicture(float widthUnits, float heightUnits);

// Lays `stamp` over `target` with the stamp's centre at `centre` (to the nearest pixel): one
// drawing repeated many times costs one drawing and copies.
void Stamp(Picture& target, const Picture& stamp, Vec2 centre);

// Line widths given to Ink and InkFlat, and the lengths of cast shadows, are the style's (at
// kPixelsPerUnit) and follow the picture's own pixelsPerUnit; Fill and Stroke take pixels.
class Sketch {
  public:
    explicit Sketch(Picture& target);  // origin at the centre of the picture
    Sketch(Picture& target, Vec2 origin);

    void Fill(const Shape& local, const Paint& paint);
    void Stroke(const Shape& local, float width, const Paint& paint);
    // A body: filled in `base`, lighter towards the middle of the shape and darker at its
    // rim (the same under any turn), then outlined in ink.
    void Ink(const Shape& local, Color base, float outline = kOutline);
    // Filled flat and outlined: small parts where shading would only blur.
    void InkFlat(const Shape& local, Color base, float outline = kOutline);
    // The style's cast shadow of a shape standing `height` world units off the ground.
    void CastShadow(const Shape& local, float height);
    // A soft round light that fades out at `radius`.
    void Glow(Vec2 centre, float radius, Color colour);

    // Gradients in local pixels.
    Paint Linear(Vec2 from, Color a, Vec2 to, Color b) const;
    Paint Radial(Vec2 centre, float radius, Color inner, Color outer) const;

  private:
    Shape Place(const Shape& local) const { return local.Moved(origin_); }

    Canvas canvas_;
    Vec2 origin_;
    float scale_;  // picture pixels per style pixel
};

}  // namespace tf::art
