// The builders behind the firecracker pictures (firecracker_art.h registers them by name).
// Every picture is 200 pixels a world unit, like the enemies and the map, except the range
// ring (see kRingPixels). Points are the local pixels of a Pen (as of an art::Sketch): origin
// at the picture's centre, y up. A barrel points along +y, the axis the targeting code turns
// towards the target (atan2 - 90 degrees).
#pragma once

#include <vector>

#include "content/art/sketch.h"

namespace tf::fcart {

inline constexpr int kKinds = 6;
inline constexpr int kLevels = 5;

inline constexpr int kBasePixels = 152;    // 0.76 world units: the widest pedestal is 0.6 across
inline constexpr int kBarrelPixels = 200;  // 1.0: the longest gun reaches 0.42 forward, its glow 0.5
inline constexpr int kShadowPixels = 160;
inline constexpr int kIconPixels = 92;  // 0.46: the level-0 tower shrunk to fill it
inline constexpr int kMissilePixels = 48;
inline constexpr int kHellfirePixels = 184;
inline constexpr int kReadyPixels = 56;
// The range ring: its radius is half its height at 100 pixels a unit, as the code that scales
// it by the range (Firecracker::SphereFire, CarrierRangeRing: range / (height / 200))
// expects; 200 pixels high, so that its scale is the range itself, as the firecracker tests
// read it.
inline constexpr int kRingPixels = 200;
inline constexpr float kRingPixelsPerUnit = 100;

// Beams hang from the barrel's pivot along +y and are stretched to their target; their world
// length at scale 1 is the length the beam templates give heightCartridge.
inline constexpr float kSlowBeamLength = 1.2f, kBurnBeamLength = 1.2f;
inline constexpr float kLaserBeamLength = 1.0f, kBoltBeamLength = 1.0f;

// One colour identity per kind: `band` marks the pedestal and the turret, `paint` is the
// turret's body, `glow` what it fires.
struct KindLook {
    Color band;
    Color paint;
    Color glow;
};
const KindLook& LookOf(int kind);  // kinds 1..6

// Draws like art::Sketch (the same shading and ink outlines, origin at the picture's centre
// unless given), for much less work: a body and its outline are painted in one pass that
// measures the shape once per point; tiles of 8 x 8 pixels far from any edge are settled by
// one measure; a pixel an edge runs straight across gets the exact share of it that is
// covered (from the distance and its slope), and only pixels at corners and tight bends take
// Canvas's 4 x 4 samples.
class Pen {
  public:
    explicit Pen(Picture& target);
    Pen(Picture& target, Vec2 origin);

    void Fill(const Shape& local, const Paint& paint);
    void Stroke(const Shape& local, float width, const Paint& paint);
    // Filled with `paint`, outlined in ink `outline` wide, in one pass.
    void Outlined(const Shape& local, const Paint& paint, float outline);
    // Only over the pixels of the local box lo..hi (for shapes whose own box is far too big).
    void OutlinedIn(const Shape& local, const Paint& paint, float outline, Vec2 lo, Vec2 hi);
    // A band along an arc from `fromDeg` to `toDeg` (counter-clockwise), round ends.
    void OutlinedArc(Vec2 centre, float radius, float fromDeg, float toDeg, float width, const Paint& paint,
                     float outline);
    // A convex outline, its points in order either way round.
    void OutlinedConvex(const std::vector<Vec2>& local, const Paint& paint, float outline);
    // As Sketch::Ink and Sketch::InkFlat.
    void Ink(const Shape& local, Color base, float outline = art::kOutline);
    void InkFlat(const Shape& local, Color base, float outline = art::kOutline);
    void Glow(Vec2 centre, float radius, Color colour);

    Paint Linear(Vec2 from, Color a, Vec2 to, Color b) const;
    Paint Radial(Vec2 centre, float radius, Color inner, Color outer) const;

    // Picture pixels that may have been painted so far: x0..x1 - 1, y0..y1 - 1.
    struct Box {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    };
    const Box& drawn() const { return drawn_; }

  private:
    void Paint1(const Shape& placed, const Paint* fill, float halfOutline, const Paint* ink, Vec2 lo,
                Vec2 hi);
    Picture& pic_;
    Vec2 origin_;
    Box drawn_;
};

// A transparent square of `pixels` at 200 pixels a unit, pivot at its centre.
Picture Blank(int pixels);
Picture Blank(int width, int height);

uint8_t Byte(float v);  // 0..1 to 0..255
// `src` at `coverage` over `dst`, straight alpha (as Canvas blends).
void Blend(Rgba8& dst, const Color& src, float coverage);

// A soft ink shade round everything drawn (all of it inside `drawn`), the same under any turn:
// lifts a turning part off what lies under it.
void AddHalo(Picture& pic, int radius, float alpha, const Pen::Box& drawn);

// The pedestal of a level, drawn once for all kinds: with its colour parts in white and in
// black, so that the base of a kind is a mix of the two by the kind's colour.
struct BandedPedestal {
    Picture white, black;
};
BandedPedestal PedestalPicture(int level);
Picture BasePicture(const BandedPedestal& pedestal, int kind, int level);
Picture BarrelPicture(int kind, int level);
// The level-0 base with its barrel, shadow and a bold outline, at icon size.
Picture IconPicture(const Picture& base, const Picture& barrel);

Picture ShadowPicture();
Picture RingPicture();
Picture HellfirePicture();
Picture HellfireReadyPicture();
Picture MissilePicture();
Picture SlowBeamPicture();
Picture LaserBeamPicture();
Picture BurnBeamPicture();
Picture BoltBeamPicture();

}  // namespace tf::fcart
