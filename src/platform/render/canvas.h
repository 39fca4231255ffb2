// A small vector rasteriser for procedural art: anti-aliased shapes painted into a Picture at
// load time (robots, tanks, towers, buttons, panels, stars).
//
//   Picture pic(128, 128);
//   Canvas c(pic);
//   c.Shadow(Shape::Circle({64, 60}, 40), {0, -4}, 6, Color(0, 0, 0, 0.5f));
//   c.Fill(Shape::Circle({64, 64}, 40), Paint::Radial({50, 80}, 50, Color::Hex(0xffd060),
//   Color::Hex(0xc07010))); c.Stroke(Shape::Circle({64, 64}, 40), 3, Color::Hex(0x402000));
//
// Coordinates are picture pixels with the origin at the bottom left and y up, so (0.5, 0.5)
// is the centre of the bottom-left pixel. Angles are degrees counter-clockwise from +x.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace tf {

// What a shape is filled with: one colour, or a two-colour gradient.
class Paint {
  public:
    Paint(Color c) : from_(c), to_(c) {}  // implicit: a plain colour is the common case
    // Colour `a` at point `from` blending to `b` at `to`, constant beyond either end.
    static Paint Linear(Vec2 from, Color a, Vec2 to, Color b);
    // `inner` at the centre blending to `outer` at `radius` and beyond.
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer);
    Color At(Vec2 p) const;

  private:
    enum class Kind { Solid, Linear, Radial };
    Paint(Kind kind, Vec2 p0, Vec2 p1, float radius, Color a, Color b);
    Kind kind_ = Kind::Solid;
    Vec2 p0_{}, p1_{};
    float radius_ = 0;
    Color from_, to_;
};

// A shape described by its signed distance: negative inside, in pixels.
class Shape {
  public:
    static Shape Circle(Vec2 centre, float radius);
    static Shape Ellipse(Vec2 centre, Vec2 radii);
    static Shape Rect(Vec2 min, Vec2 max);
    static Shape RoundedRect(Vec2 min, Vec2 max, float cornerRadius);
    // Any simple or self-crossing outline (even-odd rule); needs at least three points.
    static Shape Polygon(std::vector<Vec2> points);
    // A regular star (or, with innerRadius == outerRadius, a polygon of 2 * points corners).
    static Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points, float rotationDeg = 90);
    // Thick lines with round ends.
    static Shape Line(Vec2 a, Vec2 b, float width);
    static Shape Polyline(std::vector<Vec2> points, float width);
    static Shape Ring(Vec2 centre, float innerRadius, float outerRadius);
    // A thick circular stroke from one angle to another (counter-clockwise), round ends.
    static Shape Arc(Vec2 centre, float radius, float fromDeg, float toDeg, float width);
    // A filled slice of a circle from one angle to another (counter-clockwise).
    static Shape Pie(Vec2 centre, float radius, float fromDeg, float toDeg);

    // The same shape turned about a point, or moved.
    Shape Rotated(float deg, Vec2 around) const;
    Shape Moved(Vec2 offset) const;

    float Distance(Vec2 p) const;
    // Pixel-space box that holds the shape: min and max corner.
    Vec2 boundsMin() const { return boundsMin_; }
    Vec2 boundsMax() const { return boundsMax_; }

  private:
    enum class Kind { Circle, Ellipse, RoundedRect, Polygon, Polyline, Ring, Arc, Pie };
    Shape(Kind kind, Vec2 boundsMin, Vec2 boundsMax)
        : kind_(kind), boundsMin_(boundsMin), boundsMax_(boundsMax) {}
    float LocalDistance(Vec2 p) const;

    Kind kind_;
    Vec2 boundsMin_, boundsMax_;
    Vec2 a_{}, b_{};         // centre, corners or radii, by kind
    float r0_ = 0, r1_ = 0;  // radii, half widths, corner radius
    float fromDeg_ = 0, sweepDeg_ = 360;
    Vec2 dir0_{}, dir1_{};  // arc and pie end directions
    std::vector<Vec2> points_;
    // Maps a canvas point into the shape's own unturned frame (turns keep distances).
    float m00_ = 1, m01_ = 0, m10_ = 0, m11_ = 1, tx_ = 0, ty_ = 0;
};

// Paints shapes into a picture, blending over what is there.
class Canvas {
  public:
    explicit Canvas(Picture& target) : pic_(target) {}
    void Clear(Color c = Color::Clear());
    void Fill(const Shape& shape, const Paint& paint);
    // An outline of the given width centred on the shape's edge.
    void Stroke(const Shape& shape, float width, const Paint& paint);
    // A soft copy of the shape, moved by `offset`, fading out over `blur` pixels.
    void Shadow(const Shape& shape, Vec2 offset, float blur, Color color);

  private:
    Picture& pic_;
};

}  // namespace tf
