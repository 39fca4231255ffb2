// The one look of the game's procedural art: palette, line widths, light and shadow rules.
// Every picture builder takes its colours and widths from here, so enemies, maps and the
// interface read as one game.
//
// Pictures are drawn at twice their size on the 854 x 480 design canvas, so that they stay
// crisp on a full-HD screen: kPixelsPerUnit picture pixels make one world unit (100 canvas
// pixels).
#pragma once

#include "platform/core/math.h"

namespace tf::art {

inline constexpr float kPixelsPerUnit = 200;

// Pixels of `worldUnits` at kPixelsPerUnit.
constexpr float Px(float worldUnits) {
    return worldUnits * kPixelsPerUnit;
}

// Line widths in picture pixels at kPixelsPerUnit.
inline constexpr float kOutline = 3.0f;  // around every body and part
inline constexpr float kDetail = 1.6f;   // panel seams, vents, small marks

// Light falls from the top left of the screen. Things standing `height` world units off the
// ground cast a soft shadow moved by kShadowPerHeight * height, blurred by kShadowBlur, in
// kShadowColor. Enemies turn with the road, so their bodies carry no shadow of their own: the
// separate "enemy.shadow" picture lies under them, unturned.
inline constexpr Vec2 kShadowPerHeight{0.45f, -0.6f};
inline constexpr float kShadowBlur = 0.03f;  // world units
inline constexpr Color kShadowColor{0.05f, 0.07f, 0.1f, 0.38f};

namespace palette {

// Outlines and the darkest shade.
inline constexpr Color kInk = Color::Hex(0x1b2130);

// Enemy metals and paints.
inline constexpr Color kSteel = Color::Hex(0x76839a);
inline constexpr Color kGunmetal = Color::Hex(0x4a5366);
inline constexpr Color kOlive = Color::Hex(0x74804a);
inline constexpr Color kSand = Color::Hex(0xbfa268);
inline constexpr Color kRust = Color::Hex(0x8f5b3c);
inline constexpr Color kBone = Color::Hex(0xd9d2bf);
inline constexpr Color kRubber = Color::Hex(0x2b2f38);
inline constexpr Color kGlass = Color::Hex(0xbdf2ff);
inline constexpr Color kHull = Color::Hex(0x8c98a8);  // boats

// Accents: each enemy kind wears one, so kinds part at a glance.
inline constexpr Color kRed = Color::Hex(0xe2453a);
inline constexpr Color kOrange = Color::Hex(0xf28c28);
inline constexpr Color kYellow = Color::Hex(0xf5c631);
inline constexpr Color kLime = Color::Hex(0x8fd43f);
inline constexpr Color kCyan = Color::Hex(0x38d3ea);
inline constexpr Color kBlue = Color::Hex(0x3f7fe0);
inline constexpr Color kPurple = Color::Hex(0x9b5ce0);
inline constexpr Color kMagenta = Color::Hex(0xe3509e);
inline constexpr Color kGold = Color::Hex(0xf0bd3c);

// Interface.
inline constexpr Color kHeart = Color::Hex(0xe83a4c);
inline constexpr Color kCoin = Color::Hex(0xf6c343);
inline constexpr Color kCoinDark = Color::Hex(0xb87a1c);
inline constexpr Color kGem = Color::Hex(0x3fd08c);
inline constexpr Color kGemDark = Color::Hex(0x15845a);
inline constexpr Color kStar = Color::Hex(0xffd23c);
inline constexpr Color kPanel = Color::Hex(0x2b3d57);
inline constexpr Color kPanelRim = Color::Hex(0xa9bcd6);
inline constexpr Color kButton = Color::Hex(0x4cb648);
inline constexpr Color kWhite = Color::Hex(0xfbfbf4);

}  // namespace palette

// `c` moved towards white or black by `t` (0..1); alpha kept.
inline Color Lighter(Color c, float t) {
    return Lerp(c, Color(1, 1, 1, c.a), t);
}
inline Color Darker(Color c, float t) {
    return Lerp(c, Color(0, 0, 0, c.a), t);
}

}  // namespace tf::art
