// Enemy pictures, all at kPixelsPerUnit (200), seen from above with the front at +y: a body
// turned to (road heading - 90) degrees faces along the road.
//
//   enemy.1 .. enemy.18    bodies, pivot at the centre (sizes in kEnemyPictureSizes)
//   enemy.shadow           100 x 88, a soft ellipse; scale and offset per kind: EnemyShadowFor
//   enemy.healthbar.back   96 x 18, pivot (4/96, 0.5): the left end of the fill
//   enemy.healthbar.fill   88 x 10, pivot (0, 0.5): its left end, so an x scale of f shows f
//
// The health bar: both pictures go at the same point, the bar's left end (e.g. x = -0.22 for
// the whole 0.44-unit fill centred on the enemy); the fill's x scale is the health fraction.
#pragma once

#include <array>

#include "platform/render/picture.h"

namespace tf::art {

inline constexpr int kEnemyKinds = 18;
inline constexpr int kAirKind = 6;  // the flyer; 17 and 18 are the boats

// Pixel width and height of "enemy.<kind>", kind 1 first.
inline constexpr std::array<std::array<int, 2>, kEnemyKinds> kEnemyPictureSizes{{
    {64, 64},    // 1 robot soldier
    {84, 80},    // 2 military robot
    {60, 92},    // 3 APC carrier
    {68, 108},   // 4 bronetransporter
    {80, 100},   // 5 scorpion tank
    {124, 92},   // 6 air monster
    {72, 128},   // 7 big transport
    {80, 120},   // 8 battle tank
    {96, 88},    // 9 laser avenger
    {92, 128},   // 10 king tank
    {120, 124},  // 11 megatank
    {92, 116},   // 12 bulldozer destroy
    {100, 124},  // 13 bulldozer reaper
    {108, 132},  // 14 devil tank
    {100, 144},  // 15 X headquarter
    {120, 140},  // 16 B megadestroy
    {60, 104},   // 17 ship guard
    {92, 144},   // 18 ultra carrier
}};

// The body of kind 1..18; any other kind throws std::out_of_range.
Picture EnemyPicture(int kind);
Picture EnemyShadowPicture();
Picture HealthBarBackPicture();
Picture HealthBarFillPicture();

// Where the shared shadow goes under a kind: its uniform scale, and its offset from the enemy
// in world units (the enemy's shadow offset, subtracted from its position, is -offset). The
// air monster's shadow lies far off and small, as it flies high.
struct EnemyShadowLook {
    float scale = 1;
    Vec2 offset{};
};
EnemyShadowLook EnemyShadowFor(int kind);

}  // namespace tf::art
