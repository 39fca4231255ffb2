// Small vector and numeric helpers shared by the engine and the game.
#pragma once

#include <cmath>
#include <cstdint>

namespace tf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const {
        float l = Length();
        // A length of 1e-6 or less gives the zero vector instead of dividing by almost nothing, so
        // callers can't count on a unit result.
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
    // Exact comparison, component by component, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected and gets z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const {
        float l = Length();
        return l > 1e-6f ? Vec3{x / l, y / l, z / l} : Vec3{};
    }
    // Mirrors the usual game-engine rule: two vectors are "equal" when closer than 1e-5.
    bool ApproxEquals(Vec3 o) const { return (*this - o).Length() < 0.00001f; }
    constexpr bool operator==(const Vec3&) const = default;
};

inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
// Leaves z out, so objects at different depths but the same x and y are at distance 0.
inline float Distance2D(Vec3 a, Vec3 b) {
    return (a.xy() - b.xy()).Length();
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Signed area spanned by a and b: positive when b lies counter-clockwise from a with y up. (1,0)
// and (0,1) give 1; swapped, they give -1.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBB or 0xRRGGBBAA style helper for designer palettes.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // Red is taken from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, while alpha
        // comes only from the argument. 0xFF8000 gives 1, about 0.502 and 0.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline float Clamp(float v, float lo, float hi) {
    // NaN fails both comparisons and comes back unchanged.
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    // Clamping t means the result never runs past an end: from 10 to 20 with t = 1.5 gives 20.
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Color Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Returning the target itself avoids overshooting and swinging around it: 9 towards 10 by 3
    // gives 10, while 0 towards 10 by 3 gives 3.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
inline Vec3 MoveTowards(Vec3 cur, Vec3 target, float maxDelta) {
    Vec3 d = target - cur;
    float len = d.Length();
    // The zero test matters when maxDelta is negative: the first test then fails and the step
    // below would divide by a zero length.
    if (len <= maxDelta || len == 0) return target;
    return cur + d / len * maxDelta;
}
// Angle in [0, 360).
inline float NormalizeAngle(float deg) {
    // The remainder keeps the sign of the input, so -90 stays -90 here and becomes 270 on the next
    // line.
    float a = std::fmod(deg, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 as a float, which lies outside the
    // range.
    if (a >= 360.0f) a = 0;
    return a;
}
// Shortest signed difference b - a in (-180, 180].
inline float DeltaAngle(float a, float b) {
    // From 350 to 10 the raw difference is -340, which the last step turns into 20, the short way
    // round.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    // A half turn is reported as 180 whichever way it was measured, so -180 becomes 180.
    if (d <= -180.0f) d += 360.0f;
    return d;
}
// Turns the short way, but the result isn't wrapped: 350 towards 10 by 15 gives 365, and by 30
// gives the target 10. Use NormalizeAngle where the range matters.
inline float MoveTowardsAngle(float cur, float target, float maxDelta) {
    float d = DeltaAngle(cur, target);
    if (std::fabs(d) <= maxDelta) return target;
    return cur + (d > 0 ? maxDelta : -maxDelta);
}
// Nearest integer with ties to even, as the game's tables are rounded.
inline double RoundHalfEven(double v) {
    // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v);
}
inline double RoundHalfEven(double v, int decimals) {
    double f = std::pow(10.0, decimals);
    // 0.125 to two decimals becomes 12.5, then 12, then 0.12.
    return std::nearbyint(v * f) / f;
}

}  // namespace tf
