// What the firecracker pictures share: the kinds' colours, blank pictures, blending, the
// turning parts' halo and the buy-button icon.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "firecrackers/art_parts.h"

namespace tf::fcart {

using namespace art::palette;

const KindLook& LookOf(int kind) {
    // Minigun silver on steel, slow ice, laser red, rocket green on olive, burn fire orange,
    // lightning yellow.
    static const std::array<KindLook, kKinds> kLooks{{
        {Color::Hex(0xd5dde8), Color::Hex(0x98a5b8), Color::Hex(0xffe6a0)},
        {kCyan, Color::Hex(0x8fcbe8), Color::Hex(0xc8f4ff)},
        {kRed, Color::Hex(0x9a3230), Color::Hex(0xff5a60)},
        {kLime, kOlive, Color::Hex(0xffc060)},
        {kOrange, Color::Hex(0xe8782c), Color::Hex(0xffb040)},
        {kYellow, Color::Hex(0xe0b22c), Color::Hex(0xb8c8ff)},
    }};
    return kLooks[static_cast<size_t>(std::clamp(kind, 1, kKinds) - 1)];
}

Picture Blank(int width, int height) {
    Picture pic(width, height);
    pic.pixelsPerUnit = art::kPixelsPerUnit;
    return pic;
}

Picture Blank(int pixels) {
    return Blank(pixels, pixels);
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}

void Blend(Rgba8& dst, const Color& src, float coverage) {
    const float sa = Clamp01(src.a * coverage);
    if (sa <= 0) return;
    if (sa >= 0.999f || dst.a == 0) {
        dst = {Byte(src.r), Byte(src.g), Byte(src.b), Byte(sa)};
        return;
    }
    constexpr float k = 1.0f / 255.0f;
    const float da = dst.a * k, keep = da * (1 - sa), oa = sa + keep, inv = 1 / oa;
    dst = {Byte((src.r * sa + dst.r * k * keep) * inv), Byte((src.g * sa + dst.g * k * keep) * inv),
           Byte((src.b * sa + dst.b * k * keep) * inv), Byte(oa)};
}

namespace {

// A running mean over 2 * radius + 1 samples along rows (step 1) or columns (step width).
void BoxPass(const std::vector<float>& in, std::vector<float>& out, int count, int lines, int step,
             int lineStep, int radius) {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        const float* src = in.data() + static_cast<size_t>(line) * lineStep;
        float* dst = out.data() + static_cast<size_t>(line) * lineStep;
        float sum = 0;
        for (int i = 0; i <= std::min(radius, count - 1); ++i) sum += src[static_cast<size_t>(i) * step];
        for (int i = 0; i < count; ++i) {
            dst[static_cast<size_t>(i) * step] = sum * scale;
            const int add = i + radius + 1, drop = i - radius;
            if (add < count) sum += src[static_cast<size_t>(add) * step];
            if (drop >= 0) sum -= src[static_cast<size_t>(drop) * step];
        }
    }
}

// The square of `side` source pixels from `from` (bottom left) shrunk to `size`: every pixel
// the alpha-weighted mean of the source pixels it covers, parts of pixels counted in part.
Picture Shrunk(const Picture& src, Vec2 from, float side, int size) {
    Picture out = Blank(size);
    const float step = side / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float sx0 = from.x + x * step, sy0 = from.y + y * step;
            float r = 0, g = 0, b = 0, a = 0, area = 0;
            for (int sy = static_cast<int>(std::floor(sy0)); sy < sy0 + step; ++sy) {
                const float wy = std::min<float>(sy + 1, sy0 + step) - std::max<float>(sy, sy0);
                for (int sx = static_cast<int>(std::floor(sx0)); sx < sx0 + step; ++sx) {
                    const float wx = std::min<float>(sx + 1, sx0 + step) - std::max<float>(sx, sx0);
                    const float weight = wx * wy;
                    area += weight;
                    if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height()) continue;
                    const Rgba8 p = src.At(sx, sy);
                    const float pa = p.a * weight;
                    r += p.r * pa;
                    g += p.g * pa;
                    b += p.b * pa;
                    a += pa;
                }
            }
            if (a <= 0) continue;
            out.At(x, y) = {static_cast<uint8_t>(r / a + 0.5f), static_cast<uint8_t>(g / a + 0.5f),
                            static_cast<uint8_t>(b / a + 0.5f), static_cast<uint8_t>(a / area + 0.5f)};
        }
    return out;
}

}  // namespace

void AddHalo(Picture& pic, int radius, float alpha, const Pen::Box& drawn) {
    if (drawn.x1 <= drawn.x0 || drawn.y1 <= drawn.y0) return;
    // Only the box round what is drawn, grown by the blur's reach.
    int bx0 = drawn.x0, by0 = drawn.y0, bx1 = drawn.x1 - 1, by1 = drawn.y1 - 1;
    const int r = std::max(1, radius / 2), reach = 2 * r + 1;
    bx0 = std::max(0, bx0 - reach);
    by0 = std::max(0, by0 - reach);
    bx1 = std::min(pic.width() - 1, bx1 + reach);
    by1 = std::min(pic.height() - 1, by1 + reach);
    const int w = bx1 - bx0 + 1, h = by1 - by0 + 1;
    std::vector<float> a(static_cast<size_t>(w) * h), b(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) a[static_cast<size_t>(y) * w + x] = pic.At(bx0 + x, by0 + y).a / 255.0f;
    // Two box blurs each way come close to a gaussian.
    for (int pass = 0; pass < 2; ++pass) {
        BoxPass(a, b, w, h, 1, w, r);
        BoxPass(b, a, h, w, w, 1, r);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba8& px = pic.At(bx0 + x, by0 + y);
            const float shade = alpha * a[static_cast<size_t>(y) * w + x];
            if (px.a == 255 || shade <= 0.002f) continue;
            // The shade goes under what is there.
            constexpr float k = 1.0f / 255.0f;
            const float pa = px.a * k, under = shade * (1 - pa), out = pa + under, inv = 1 / out;
            px = {Byte((px.r * k * pa + kInk.r * under) * inv), Byte((px.g * k * pa + kInk.g * under) * inv),
                  Byte((px.b * k * pa + kInk.b * under) * inv), Byte(out)};
        }
}

Picture IconPicture(const Picture& base, const Picture& barrel) {
    // The tower laid out at full size; a square round the base and the gun ahead of it,
    // shrunk, fills the icon.
    const int size = std::max(base.width(), barrel.width());
    const Vec2 mid{size * 0.5f, size * 0.5f};
    Picture tower = Blank(size);
    art::Stamp(tower, base, mid);
    art::Stamp(tower, barrel, mid);
    constexpr float kSide = 150, kAhead = 12;
    const Vec2 from = mid + Vec2{-kSide * 0.5f, kAhead - kSide * 0.5f};
    const Picture small = Shrunk(tower, from, kSide, kIconPixels);
    // Under it a bold ink outline (its alpha spread kReach pixels each way, rows then columns)
    // that keeps it readable at this size, and under that its shadow.
    constexpr int kReach = 2;
    const int n = kIconPixels;
    std::vector<uint8_t> rows(static_cast<size_t>(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            uint8_t most = 0;
            for (int dx = std::max(-kReach, -x); dx <= std::min(kReach, n - 1 - x); ++dx)
                most = std::max(most, small.At(x + dx, y).a);
            rows[static_cast<size_t>(y) * n + x] = most;
        }
    Picture pic = Blank(n);
    const float scale = n / kSide;
    Canvas(pic).Shadow(Shape::Circle((mid - from) * scale + Vec2{3, -5}, 46 * scale), {0, 0}, 8,
                       art::kShadowColor.WithAlpha(0.65f));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            uint8_t most = 0;
            for (int dy = std::max(-kReach, -y); dy <= std::min(kReach, n - 1 - y); ++dy)
                most = std::max(most, rows[static_cast<size_t>(y + dy) * n + x]);
            Rgba8& px = pic.At(x, y);
            if (most) Blend(px, kInk, most / 255.0f);
            const Rgba8 top = small.At(x, y);
            if (top.a) Blend(px, top.ToColor(), 1);
        }
    return pic;
}

}  // namespace tf::fcart
