// The pedestals the turrets stand on, seen from above with the light from the top left. Each
// level is wider and adds to the one before: a round plinth with four bolts (0); an
// eight-sided skirt, eight bolts and a plaque at the front edge with one gold pip per level
// (1); four feet with coloured caps and hazard notches in the colour band (2); a twelve-sided
// armoured skirt and coloured plates on it (3); four more feet, a gold trim and running
// lights (4). The kind's colour runs round the deck.
#include <cmath>
#include <vector>

#include "firecrackers/art_parts.h"

namespace tf::fcart {

using namespace art;
using namespace art::palette;

namespace {

constexpr float kRadius[kLevels] = {46, 49.5f, 53, 56.5f, 60};
constexpr float kDeck = 0.7f;         // deck edge, share of the radius
constexpr float kBandWidth = 0.085f;  // colour band outside the deck
constexpr float kPlaque = 0.89f;      // where the plaque and the bolts run

Vec2 Polar(float deg, float r) {
    return {std::cos(deg * kDeg2Rad) * r, std::sin(deg * kDeg2Rad) * r};
}

// Lit from the top left across a part of radius r.
Paint Lit(const Pen& s, float r, Color c, float light = 0.28f, float dark = 0.32f) {
    return s.Linear({-r * 0.7f, r * 0.7f}, Lighter(c, light), {r * 0.7f, -r * 0.7f}, Darker(c, dark));
}

void LitBody(Pen& s, const Shape& shape, float r, Color c, float outline = kOutline) {
    s.Outlined(shape, Lit(s, r, c), outline);
}

void LitBody(Pen& s, const std::vector<Vec2>& convex, float r, Color c, float outline = kOutline) {
    s.OutlinedConvex(convex, Lit(s, r, c), outline);
}

// An arc band, visiting only the pixels near it.
void ArcBand(Pen& s, float radius, float from, float to, float width, const Paint& paint, float outline = 0) {
    s.OutlinedArc({0, 0}, radius, from, to, width, paint, outline);
}

void Bolt(Pen& s, Vec2 at, float r) {
    s.InkFlat(Shape::Circle(at, r), Darker(kSteel, 0.1f), 1.1f);
    s.Fill(Shape::Circle(at + Vec2{-r * 0.3f, r * 0.3f}, r * 0.42f), Lighter(kSteel, 0.55f));
}

// A foot reaching out at `deg` from `inner` to `outer`, `half` degrees wide at its root.
std::vector<Vec2> Foot(float deg, float inner, float outer, float half) {
    return {Polar(deg - half, inner), Polar(deg - half * 0.55f, outer), Polar(deg + half * 0.55f, outer),
            Polar(deg + half, inner)};
}

// A regular polygon of `corners` round the centre, one corner at `firstDeg`.
std::vector<Vec2> Regular(int corners, float r, float firstDeg) {
    std::vector<Vec2> pts;
    for (int i = 0; i < corners; ++i) pts.push_back(Polar(firstDeg + i * 360.0f / corners, r));
    return pts;
}

// The light catching the top-left rim and the shade on the bottom right of a round edge.
void RimLight(Pen& s, float r, float width) {
    ArcBand(s, r, 100, 180, width, Lighter(kSteel, 0.5f).WithAlpha(0.75f));
    ArcBand(s, r, 280, 350, width, kInk.WithAlpha(0.28f));
}

// The pedestal without the kind's parts.
Picture PlainPedestal(int level) {
    Picture pic = Blank(kBasePixels);
    Pen s(pic);
    const float R = kRadius[level];
    const Color plate = Lighter(kGunmetal, 0.05f);

    if (level >= 4)  // small feet between the big ones
        for (int i = 0; i < 4; ++i)
            LitBody(s, Foot(i * 90.0f, R * 0.75f, R * 1.06f, 11), R, Darker(plate, 0.1f));
    if (level >= 2)
        for (int i = 0; i < 4; ++i)
            LitBody(s, Foot(45 + i * 90.0f, R * 0.7f, R * 1.16f, 17), R, Darker(plate, 0.05f));

    if (level == 0)
        LitBody(s, Shape::Circle({0, 0}, R), R, plate);
    else
        LitBody(s, level < 3 ? Regular(8, R, 22.5f) : Regular(12, R, 15), R, plate);
    if (level >= 1) {
        const Shape plinth = Shape::Circle({0, 0}, R * 0.94f);
        LitBody(s, plinth, R, Lighter(plate, 0.06f), 2);
    }
    RimLight(s, R * (level >= 1 ? 0.9f : 0.95f), 2.2f);
    if (level >= 3)  // armour plates between the bolts, seams across them
        for (int i = 0; i < 8; ++i) {
            const float a = 22.5f + i * 45.0f;
            if (std::fabs(a - 270) < 30) continue;  // the plaque's place
            s.Fill(Shape::Line(Polar(a, R * 0.8f), Polar(a, R * 0.94f), kDetail), Darker(plate, 0.45f));
        }

    // Bolts round the plinth, none where the plaque sits; bigger from level 3.
    const int bolts = level == 0 ? 4 : 8;
    for (int i = 0; i < bolts; ++i) {
        const float a = 45.0f + i * 360.0f / bolts;
        if (std::fabs(a - 270) < 5) continue;
        Bolt(s, Polar(a, R * kPlaque), level >= 3 ? 2.6f : 2.3f);
    }

    // The deck: a lighter disc with panel seams; the turret covers its middle.
    const float D = R * kDeck;
    const Shape deck = Shape::Circle({0, 0}, D);
    s.Outlined(deck, Lit(s, D, Lighter(kSteel, 0.05f), 0.3f, 0.25f), 2);
    for (int i = 0; i < 8; ++i) {
        const float a = 22.5f + i * 45.0f;
        s.Fill(Shape::Line(Polar(a, D * 0.55f), Polar(a, D * 0.98f), kDetail), Darker(kSteel, 0.35f));
    }
    s.Stroke(Shape::Circle({0, 0}, D * 0.55f), kDetail, Darker(kSteel, 0.3f));
    s.Stroke(deck, 2, kInk);  // again, over the seams' ends

    if (level >= 4) {  // gold trim round the plinth, studs on it
        s.Fill(Shape::Ring({0, 0}, R * 0.955f, R * 0.985f), Lit(s, R, kGold, 0.35f, 0.25f));
        for (int i = 0; i < 16; ++i) s.Fill(Shape::Circle(Polar(11.25f + i * 22.5f, R * 1.0f), 1.2f), kGold);
    }

    // The level plaque at the front edge.
    if (level >= 1) {
        const float span = 5.5f + 5.5f * static_cast<float>(level);
        ArcBand(s, R * kPlaque, 270 - span, 270 + span, 9, Darker(kInk, 0.1f), 1.6f);
        for (int i = 0; i < level; ++i) {
            const float a = 270 + (static_cast<float>(i) - (level - 1) * 0.5f) * 11.0f;
            const Vec2 at = Polar(a, R * kPlaque);
            s.InkFlat(Shape::Circle(at, 2.7f), level >= 4 ? Lighter(kGold, 0.2f) : kGold, 1.0f);
            s.Fill(Shape::Circle(at + Vec2{-0.8f, 0.8f}, 1.0f), Lighter(kGold, 0.7f));
        }
    }
    return pic;
}

// The parts in the kind's colour, painted in `band`: every colour they use is that colour
// lightened or darkened, so what they paint is affine in it, channel by channel.
void BandParts(Picture& pic, int level, Color band) {
    Pen s(pic);
    const float R = kRadius[level];
    const float D = R * kDeck;
    s.Fill(Shape::Ring({0, 0}, D, D + R * kBandWidth), Lit(s, D, band, 0.3f, 0.3f));
    s.Stroke(Shape::Circle({0, 0}, D + R * kBandWidth), 1.4f, kInk);
    s.Stroke(Shape::Circle({0, 0}, D), 1.6f, kInk);
    if (level >= 2) {
        for (int i = 0; i < 12; ++i) {  // hazard notches across the band
            const float a = 15 + i * 30.0f;
            s.Fill(Shape::Line(Polar(a, D + 1), Polar(a + 5, D + R * kBandWidth - 1), 1.6f),
                   Darker(band, 0.45f));
        }
        for (int i = 0; i < 4; ++i)
            s.OutlinedConvex(Foot(45 + i * 90.0f, R * 1.03f, R * 1.16f, 9.6f), band, 1.4f);
    }
    if (level >= 3)  // plates on the skirt to each side and behind
        for (float a : {0.0f, 90.0f, 180.0f}) ArcBand(s, R * 0.87f, a - 9, a + 9, 5.5f, band, 1.2f);
}

}  // namespace

BandedPedestal PedestalPicture(int level) {
    BandedPedestal p{PlainPedestal(level), {}};
    p.black = p.white;
    BandParts(p.white, level, Color::White());
    BandParts(p.black, level, Color::Black());
    return p;
}

Picture BasePicture(const BandedPedestal& pedestal, int kind, int level) {
    const KindLook& look = LookOf(kind);
    // Both ends of the band colour are drawn: the kind's colour lies between them.
    Picture pic = pedestal.white;
    const float band[3] = {look.band.r, look.band.g, look.band.b};
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) {
            Rgba8& w = pic.At(x, y);
            const Rgba8 k = pedestal.black.At(x, y);
            if (w.r == k.r && w.g == k.g && w.b == k.b) continue;
            auto mix = [](uint8_t lo, uint8_t hi, float t) {
                return static_cast<uint8_t>(lo + (hi - lo) * t + 0.5f);
            };
            w = {mix(k.r, w.r, band[0]), mix(k.g, w.g, band[1]), mix(k.b, w.b, band[2]), w.a};
        }
    if (level >= 4) {  // running lights on the feet
        Pen s(pic);
        const float R = kRadius[level];
        for (int i = 0; i < 4; ++i) {
            const Vec2 at = Polar(45 + i * 90.0f, R * 0.98f);
            s.Glow(at, 7, look.glow.WithAlpha(0.85f));
            s.InkFlat(Shape::Circle(at, 2.4f), Lighter(look.glow, 0.5f), 1.0f);
        }
    }
    return pic;
}

}  // namespace tf::fcart
