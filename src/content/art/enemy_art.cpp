/*
 * Turns a kind number into its body picture through a table of builders, and paints the shadow and
 * health bar that the kinds share. EnemyShadowFor fits the shadow from the declared picture sizes,
 * not from a painted body, so those sizes must follow the builders.
 */
#include "content/art/enemy_art.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/art/enemy_kinds.h"
#include "content/art/sketch.h"

namespace tf::art {

using namespace palette;

namespace {

constexpr Vec2 kBarFill{88, 10};
constexpr float kBarBorder = 4;
constexpr float kGroundHeight = 0.05f;  // world units: shadows of ground vehicles
constexpr float kFlyingHeight = 0.3f;

Picture Blank(int width, int height) {
    Picture pic(width, height);
    pic.pixelsPerUnit = kPixelsPerUnit;
    return pic;
}

}  // namespace

Picture EnemyPicture(int kind) {
    using Builder = Picture (*)();
    // Entry i paints kind i + 1, so the order matters. A table one builder short would still
    // compile, with a null pointer at its end.
    static constexpr Builder kBuilders[kEnemyKinds] = {
        RobotSoldier,    MilitaryRobot, ApcCarrier,   Bronetransporter, ScorpionTank, AirMonster,
        BigTransport,    BattleTank,    LaserAvenger, KingTank,         MegaTank,     BulldozerDestroy,
        BulldozerReaper, DevilTank,     XHeadquarter, MegaDestroy,      ShipGuard,    UltraCarrier,
    };
    if (kind < 1 || kind > kEnemyKinds) throw std::out_of_range("no enemy kind " + std::to_string(kind));
    return kBuilders[kind - 1]();
}

Picture EnemyShadowPicture() {
    Picture pic = Blank(100, 88);
    Canvas(pic).Shadow(Shape::Ellipse({50, 44}, {34, 30}), {0, 0}, 22, kShadowColor.WithAlpha(0.5f));
    return pic;
}

Picture HealthBarBackPicture() {
    Picture pic =
        Blank(static_cast<int>(kBarFill.x + 2 * kBarBorder), static_cast<int>(kBarFill.y + 2 * kBarBorder));
    // 4 / 96 of the width, just past the border, so the fill placed at the same point sits inside
    // the frame.
    pic.pivot = {kBarBorder / pic.width(), 0.5f};
    Sketch s(pic, {0, 0});
    Shape back = Shape::RoundedRect({2, 2}, {pic.width() - 2.0f, pic.height() - 2.0f}, 5);
    s.Fill(back, kInk.WithAlpha(0.85f));
    s.Stroke(back, 1.5f, Lighter(kInk, 0.35f));
    return pic;
}

Picture HealthBarFillPicture() {
    Picture pic = Blank(static_cast<int>(kBarFill.x), static_cast<int>(kBarFill.y));
    pic.pivot = {0, 0.5f};
    // With the origin at the corner, coordinates here run from 0 to kBarFill.
    Sketch s(pic, {0, 0});
    s.Fill(Shape::Rect({0, 0}, kBarFill),
           s.Linear({0, kBarFill.y}, Lighter(kLime, 0.3f), {0, 0}, Darker(kLime, 0.2f)));
    s.Fill(Shape::Rect({0, kBarFill.y - 3}, {kBarFill.x, kBarFill.y - 2}), Lighter(kLime, 0.6f));
    return pic;
}

EnemyShadowLook EnemyShadowFor(int kind) {
    // An unknown kind gets scale 1 and no offset, where EnemyPicture throws.
    if (kind < 1 || kind > kEnemyKinds) return {};
    auto size = kEnemyPictureSizes[static_cast<size_t>(kind - 1)];
    // The body turns over an unturned shadow, so the shadow is as wide as the body's mean span.
    float span = (size[0] + size[1]) * 0.5f / kPixelsPerUnit;
    // Kind 6 is 124 x 92 pixels, a mean span of 0.54 units, so its scale is 0.54 / 0.4 * 0.7 =
    // 0.945.
    bool flying = kind == kAirKind;
    // The shadow picture's ellipse looks about 0.4 world units across at scale 1.
    return {span / 0.4f * (flying ? 0.7f : 0.85f),
            kShadowPerHeight * (flying ? kFlyingHeight : kGroundHeight)};
}

}  // namespace tf::art
