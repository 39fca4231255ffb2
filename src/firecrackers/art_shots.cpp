// What the firecrackers fire and the marks round them: the four beams (painted pixel by pixel
// from their profile across and along, so that a stretch along their length keeps their look),
// the missile, the shadow, the range ring and the two hellfire markers.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "firecrackers/art_parts.h"

namespace tf::fcart {

using namespace art;
using namespace art::palette;

namespace {

float Smooth(float e0, float e1, float v) {
    const float t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Smooth value noise in 0..1 on a lattice of unit cells.
float Noise(float x, float y, uint32_t seed) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    auto v = [&](int dx, int dy) { return (Hash(ix + dx, iy + dy, seed) & 0xffff) / 65535.0f; };
    return Lerp(Lerp(v(0, 0), v(1, 0), sx), Lerp(v(0, 1), v(1, 1), sx), sy);
}

Color Ramp(std::initializer_list<Color> stops, float t) {
    const int n = static_cast<int>(stops.size()) - 1;
    t = Clamp01(t) * n;
    const int i = std::min(static_cast<int>(t), n - 1);
    return Lerp(stops.begin()[i], stops.begin()[i + 1], t - i);
}

// Fills every pixel with colour(x from the middle, y from the bottom) in picture pixels.
template <class Colour>
void PaintPixels(Picture& pic, const Colour& colour) {
    const float mid = pic.width() * 0.5f;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) {
            const Color c = colour(x + 0.5f - mid, y + 0.5f);
            if (c.a > 0.002f) pic.At(x, y) = Rgba8::From(c);
        }
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float t = Clamp01(Dot(ap, ab) / std::max(ab.SqrLength(), 1e-6f));
    return (ap - ab * t).Length();
}

float PolylineDistance(Vec2 p, const std::vector<Vec2>& line) {
    float best = 1e30f;
    for (size_t i = 1; i < line.size(); ++i) best = std::min(best, SegmentDistance(p, line[i - 1], line[i]));
    return best;
}

// Pixel by pixel, so each picture's painting is one step of its own, waiting for its first read.
void PaintRing(Picture& pic);
void PaintHellfire(Picture& pic);

}  // namespace

Picture ShadowPicture() {
    Picture pic = Blank(kShadowPixels);
    Canvas(pic).Shadow(Shape::Circle({kShadowPixels * 0.5f, kShadowPixels * 0.5f}, 50), {0, 0}, 22,
                       kShadowColor.WithAlpha(0.55f));
    return pic;
}

Picture RingPicture() {
    Picture pic(kRingPixels, kRingPixels);
    pic.pixelsPerUnit = kRingPixelsPerUnit;
    pic.Paint(PaintRing);
    return pic;
}

namespace {

void PaintRing(Picture& pic) {
    const float R = kRingPixels * 0.5f - 1;
    const int half = kRingPixels / 2;
    // The look across the ring depends on the distance from the centre only: it is worked out
    // every quarter pixel from the middle once, and one quarter of the picture is filled from
    // that and mirrored into the other three.
    constexpr int kSteps = 4;
    std::vector<Rgba8> across(static_cast<size_t>((R + 2) * kSteps) + 1);
    for (size_t i = 0; i < across.size(); ++i) {
        const float r = static_cast<float>(i) / kSteps;
        const float inside = Clamp01(R + 0.5f - r);  // the outer edge, anti-aliased
        const float t = r / R;
        // A faint disc brightening towards its edge, a bright rim and a thin dark line inside it
        // (narrow: the ring is drawn two to four times its size).
        float a = 0.05f + 0.13f * t * t * t;
        const float rim = Clamp01(1.6f - std::fabs(r - (R - 1.6f)));
        const float line = Clamp01(1 - std::fabs(r - (R - 4.2f)) / 0.8f);
        a = a + (0.92f - a) * rim;
        a = a + (0.4f - a) * line;
        const float shade = 1 - 0.75f * line;
        across[i] = Rgba8::From({shade, shade, shade, a * inside});
    }
    for (int y = 0; y < half; ++y)
        for (int x = 0; x < half; ++x) {
            const float r = Vec2{x + 0.5f, y + 0.5f}.Length();
            const size_t i = static_cast<size_t>(r * kSteps + 0.5f);
            if (i >= across.size()) continue;
            const Rgba8 px = across[i];
            pic.At(half + x, half + y) = px;
            pic.At(half - 1 - x, half + y) = px;
            pic.At(half + x, half - 1 - y) = px;
            pic.At(half - 1 - x, half - 1 - y) = px;
        }
}

}  // namespace

Picture HellfirePicture() {
    Picture pic = Blank(kHellfirePixels);
    pic.Paint(PaintHellfire);
    return pic;
}

namespace {

void PaintHellfire(Picture& pic) {
    const float mid = kHellfirePixels * 0.5f;
    constexpr float kInner = 63, kOuter = 71;
    const Color deep = Color::Hex(0xa01808), hot = Color::Hex(0xff6a10), pale = Color::Hex(0xffd850);
    // Flame tongues licking outwards from the band: sixteen lobes, each its own height (noise
    // taken round a circle, so there is no seam), worked out for 1024 directions once.
    constexpr int kDirections = 1024;
    std::vector<float> reaches(kDirections);
    for (int i = 0; i < kDirections; ++i) {
        const float theta = (static_cast<float>(i) / kDirections * 2 - 1) * kPi;
        const Vec2 dir{std::cos(theta), std::sin(theta)};
        const float lobe = std::pow(
            0.5f + 0.5f * std::cos(16 * theta + 1.3f * Noise(dir.x * 2 + 5, dir.y * 2 + 5, 4)), 2.5f);
        reaches[static_cast<size_t>(i)] =
            kOuter + 2 + (8 + 12 * Noise(dir.x * 3 + 9, dir.y * 3 + 9, 9)) * lobe;
    }
    PaintPixels(pic, [&](float x, float y) {
        const Vec2 p{x, y - mid};
        const float r = p.Length();
        if (r < kInner - 22 || r > kHellfirePixels * 0.5f) return Color::Clear();
        const float at = (std::atan2(p.y, p.x) / kPi + 1) * 0.5f * kDirections;
        const float reach =
            reaches[static_cast<size_t>(std::clamp(static_cast<int>(at), 0, kDirections - 1))];
        // Under everything a soft glow; then the tongues; then the band, deep red inside to
        // yellow outside, edged in dark red.
        Color c = Color::Hex(0xff5a10, 0.5f * std::exp(-std::fabs(r - (kInner + kOuter) * 0.5f) / 7.0f));
        if (r > kOuter - 2 && r < reach + 1) {
            const float f = Clamp01((r - kOuter + 2) / (reach - kOuter + 2));
            const Color flame = Ramp({hot, pale, Color::Hex(0xfff4c8)}, f)
                                    .WithAlpha((1 - f * f) * 0.95f * Clamp01(reach - r + 0.5f));
            c = Lerp(c, flame.WithAlpha(1), flame.a).WithAlpha(std::max(c.a, flame.a));
        }
        const float band = Clamp01(std::min(r - kInner, kOuter - r) + 0.5f);
        if (band > 0)
            c = Lerp(c, Ramp({deep, hot, pale}, (r - kInner) / (kOuter - kInner)).WithAlpha(0.82f), band);
        const float edge = Clamp01(1 - std::fabs(r - kInner) / 1.0f);
        if (edge > 0) c = Lerp(c, Color::Hex(0x5a0a04, 1), edge * 0.8f).WithAlpha(std::max(c.a, edge * 0.8f));
        return c;
    });
    Pen s(pic);
    for (int i = 0; i < 12; ++i) {  // embers on the band
        const float a = (i * 30.0f + 11) * kDeg2Rad;
        s.Fill(Shape::Circle({std::cos(a) * 67.5f, std::sin(a) * 67.5f}, 1.5f), Color::Hex(0xfff4c0));
    }
}

}  // namespace

Picture HellfireReadyPicture() {
    Picture pic = Blank(kReadyPixels);
    Pen s(pic);
    s.Glow({0, 0}, 27, Color::Hex(0xff7020, 0.75f));
    const Shape badge = Shape::Circle({0, 0}, 17);
    s.Fill(badge, s.Radial({-4, 5}, 20, Color::Hex(0xff6a30), Color::Hex(0xa8180c)));
    s.Stroke(badge, 2.6f, kInk);
    s.Stroke(Shape::Circle({0, 0}, 14), 1.4f, Color::Hex(0xffc060, 0.9f));
    const Shape flame = Shape::Polygon({{0, 12},
                                        {4, 5},
                                        {7.5f, -1},
                                        {6, -7},
                                        {2, -10},
                                        {-2, -10},
                                        {-6, -7},
                                        {-7.5f, -1},
                                        {-5, 3},
                                        {-3, 1},
                                        {-2, 6}});
    s.InkFlat(flame, kYellow, 1.6f);
    s.Fill(Shape::Polygon({{0, 3}, {3, -3}, {2, -7}, {-2, -7}, {-3, -3}}), kWhite);
    return pic;
}

Picture MissilePicture() {
    Picture pic = Blank(kMissilePixels);
    Pen s(pic);
    s.Glow({0, -15}, 8, Color::Hex(0xffb040, 0.9f));  // the motor's flame
    s.Fill(Shape::Polygon({{-2.6f, -14}, {2.6f, -14}, {0, -21}}), Color::Hex(0xfff0b0));
    for (float side : {-1.0f, 1.0f})  // tail fins
        s.InkFlat(Shape::Polygon({{side * 2, -4}, {side * 8, -12}, {side * 8, -15}, {side * 2, -13}}), kRed,
                  1.4f);
    s.Ink(Shape::RoundedRect({-3.4f, -14}, {3.4f, 10}, 2.5f), kBone, 1.8f);
    s.Fill(Shape::Rect({-3, -2}, {3, 1}), kOlive);
    s.InkFlat(Shape::Polygon({{-3.4f, 9}, {3.4f, 9}, {2, 15}, {0, 18}, {-2, 15}}), kRed, 1.6f);
    s.Fill(Shape::Line({-1, -10}, {-1, 8}, 1.0f), kWhite);
    return pic;
}

Picture SlowBeamPicture() {
    Picture pic = Blank(48, static_cast<int>(Px(kSlowBeamLength)));
    const float length = static_cast<float>(pic.height());
    PaintPixels(pic, [&](float x, float y) {
        const float t = y / length;
        // A narrow jet from the dish (under the gun) spreading into a cold cloud.
        const float half = 3.5f + 16.5f * Smooth(0.12f, 0.75f, t);
        const float wobble = (Noise(y * 0.08f, x * 0.15f, 3) - 0.5f) * 4 * t;
        const float across = std::fabs(x + wobble) / half;
        if (across >= 1) return Color::Clear();
        const float body = 1 - across * across;
        const float streak = Noise(x * 0.35f, y * 0.04f, 7);
        const float along = Smooth(0.05f, 0.16f, t) * (1 - Smooth(0.82f, 1.0f, t));
        const float heat = body * (0.7f + 0.3f * streak) * (1 - 0.35f * t);
        Color c = Ramp({Color::Hex(0x3f7fe0), Color::Hex(0x60c0ff), Color::Hex(0xd8f8ff), kWhite}, heat);
        return c.WithAlpha(Clamp01(body * 1.8f) * along * (0.65f + 0.35f * streak));
    });
    // Ice glints in the spray.
    Pen s(pic, {pic.width() * 0.5f, 0});
    for (int i = 0; i < 9; ++i) {
        const float y = 50 + i * 21.0f, x = ((i * 7) % 5 - 2) * (2.5f + y / 60.0f);
        s.Fill(Shape::Star({x, y}, 3.2f, 0.9f, 4, 45 * (i % 2)), kWhite.WithAlpha(0.85f));
    }
    return pic;
}

Picture LaserBeamPicture() {
    Picture pic = Blank(36, static_cast<int>(Px(kLaserBeamLength)));
    const float length = static_cast<float>(pic.height());
    PaintPixels(pic, [&](float x, float y) {
        const float t = y / length;
        const float d = std::fabs(x);
        // White core, red-hot edge, a red glow falling off to the sides.
        const float pulse = 0.9f + 0.1f * std::sin(y * 0.3f);
        const float core = Clamp01(2.2f - d);
        const float hot = Clamp01(1 - d / 5.5f);
        const float glow = (0.75f * std::exp(-d / 3.6f) + 0.3f * std::exp(-d / 8.0f)) * pulse;
        const float along = Smooth(0.0f, 0.07f, t) * (1 - Smooth(0.985f, 1.0f, t));
        Color c = Lerp(Color::Hex(0xff2030), Color::Hex(0xff9a9a), hot);
        c = Lerp(c, kWhite, core);
        return c.WithAlpha(Clamp01(std::max({core, hot * 0.95f, glow})) * along);
    });
    return pic;
}

Picture BurnBeamPicture() {
    Picture pic = Blank(56, static_cast<int>(Px(kBurnBeamLength)));
    const float length = static_cast<float>(pic.height());
    PaintPixels(pic, [&](float x, float y) {
        const float t = y / length;
        // Thin where it leaves the nozzle (under the gun), a billowing tongue further out.
        const float half = 3.5f + 22 * Smooth(0.18f, 0.7f, t);
        const float lick = (Noise(y * 0.05f, 1.3f, 11) - 0.5f) * 10 * t;
        const float rough = 1 + 0.35f * (Noise(x * 0.12f, y * 0.06f, 5) - 0.5f) * (0.3f + t);
        const float across = std::fabs(x - lick) / std::min(half * rough, 25.0f - std::fabs(lick));
        if (across >= 1) return Color::Clear();
        const float body = 1 - across * across;
        const float flicker = Noise(x * 0.2f, y * 0.09f, 13);
        // Hot white at the nozzle and in the middle, through yellow and orange to red and smoke.
        const float heat = Clamp01(body * (1.15f - 0.95f * t) + 0.2f * (flicker - 0.5f));
        Color c = Ramp({Color::Hex(0x4a2a24), Color::Hex(0xc02a10), Color::Hex(0xff7a18),
                        Color::Hex(0xffc838), Color::Hex(0xfff6c8)},
                       heat);
        const float along = Smooth(0.14f, 0.22f, t) * (1 - Smooth(0.8f, 1.0f, t));
        return c.WithAlpha(Clamp01(body * 2.2f) * along * (0.75f + 0.25f * flicker));
    });
    return pic;
}

Picture BoltBeamPicture() {
    Picture pic = Blank(40, static_cast<int>(Px(kBoltBeamLength)));
    const float length = static_cast<float>(pic.height());
    // A jagged line from end to end (both ends on the middle, where the bolt meets its ends), and
    // a short fork off it.
    std::vector<Vec2> main{{0, 0}};
    constexpr int kKinks = 11;
    for (int i = 1; i < kKinks; ++i) {
        const float swing = ((Hash(i, 0, 21) & 0xff) / 255.0f - 0.5f) * 12 + (i % 2 ? 3.5f : -3.5f);
        main.push_back({std::clamp(swing, -9.5f, 9.5f), length * i / kKinks});
    }
    main.push_back({0, length});
    const Vec2 forkFrom = main[4];
    auto inside = [](Vec2 p) { return Vec2{std::clamp(p.x, -10.0f, 10.0f), p.y}; };
    const std::vector<Vec2> fork{forkFrom, inside(forkFrom + Vec2{-5, 12}), inside(forkFrom + Vec2{-3, 20}),
                                 inside(forkFrom + Vec2{-9, 30})};
    const Vec2 fork2From = main[8];
    const std::vector<Vec2> fork2{fork2From, inside(fork2From + Vec2{5, 9}), inside(fork2From + Vec2{3, 16}),
                                  inside(fork2From + Vec2{8, 24})};
    PaintPixels(pic, [&](float x, float y) {
        const Vec2 p{x, y};
        const float d = PolylineDistance(p, main);
        const float f = std::min(PolylineDistance(p, fork), PolylineDistance(p, fork2)) + 0.5f;
        const float core = Clamp01(1.6f - d) + 0.7f * Clamp01(1.0f - f);
        const float glow = 0.7f * std::exp(-d / 3.2f) + 0.4f * std::exp(-f / 2.4f);
        Color c = Lerp(Color::Hex(0x7a6cff), Color::Hex(0xc8d8ff), Clamp01(glow));
        c = Lerp(c, kWhite, Clamp01(core));
        return c.WithAlpha(Clamp01(std::max(core, glow)));
    });
    return pic;
}

}  // namespace tf::fcart
