// The one look of the Play scene's interface: HUD, buy buttons, control buttons and the panels.
// Every interface builder (pictures and text objects alike) takes its colours, text outlines and
// shadows, font sizes and drawing orders from here, so the HUD and the settings and end panels read
// as one game. Picture colours come from the art palette (art_style.h); this adds what text and
// layout need on top of it.
//
// Text is rasterised at the size it covers on screen, so font sizes are in design pixels of the
// 854 x 480 canvas (at characterSize 0.01 one font pixel is 0.01 world units) and stay sharp at
// full HD.
#pragma once

#include "content/art/art_style.h"

namespace tf::art::ui {

// --- Text: light cream on a dark ink outline with a soft drop shadow, readable on any map.
inline constexpr Color kText = Color::Hex(0xfff4d6);
inline constexpr Color kTextOutline = Color::Hex(0x1b2130);  // palette::kInk
inline constexpr float kTextOutlineWidth = 2.5f;             // font pixels
inline constexpr Color kTextShadow{0.05f, 0.07f, 0.1f, 0.55f};
inline constexpr Vec2 kTextShadowOffset{1.5f, -2.0f};  // font pixels, light from the top left
// Accents on text: warnings (countdown, alarms) and the title of a panel.
inline constexpr Color kTextWarning = Color::Hex(0xffb43a);
inline constexpr Color kTextTitle = Color::Hex(0xffd23c);  // palette::kStar
inline constexpr Color kTextMuted = Color::Hex(0xb9c6d8);
inline constexpr Color kTextDefeat = Color::Hex(0xff6a58);  // the loss panel's heading

// --- Font sizes, design pixels.
inline constexpr int kFontHud = 22;       // money, hearts, Gcoin
inline constexpr int kFontHudLarge = 24;  // the wave label
inline constexpr int kFontHudSmall = 17;  // map title, enemy counter, countdown
inline constexpr int kFontPrice = 17;     // prices under the buy buttons
inline constexpr int kFontButton = 20;    // labels on panel buttons

// --- Tints.
// A buy button (and its price) the player cannot afford or use yet: its colour, with alpha 1.
inline constexpr Color kNotAvailable = Color::Hex(0x6f7480);
inline constexpr Color kPressFlash = Color::Hex(0xffe08a);  // a pressed panel button
// The half-dark veil behind a panel and the curtain of a scene change.
inline constexpr Color kVeil{0.04f, 0.06f, 0.1f, 0.6f};
inline constexpr Color kCurtain = Color::Hex(0x0e1521);

// --- Drawing order (sortingOrder) inside the interface cameras, back to front.
inline constexpr int kOrderPlate = 100;    // plates behind HUD groups, buy-button frames
inline constexpr int kOrderIcon = 102;     // icons on plates and buttons
inline constexpr int kOrderText = 104;     // labels
inline constexpr int kOrderOverlay = 106;  // lock overlays, alarms
inline constexpr int kOrderPanel = 200;    // the settings / end panel and its contents (200..299)
inline constexpr int kOrderCurtain = 400;  // the curtain covers everything

}  // namespace tf::art::ui
