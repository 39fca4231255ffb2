// Where the Play scene's interface stands over the field: the status plates and the shop button
// along the top, the buy bar along the bottom, the closed item bar's handle and the four control buttons in
// the corners. The HUD is built from these figures, and the content check keeps every map's build spots and
// roads out of the areas they cover.
//
// Positions are in the field camera's world units at its default, widest view: the interface
// cameras have the field camera's size, and the frame is letterboxed to the 854 x 480 design
// canvas at every aspect (4:3 to 21:9), so a point under a plate on the interface lies over the
// same point of the field.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace tf::hud {

// The status plates: money, hearts, the map title with the wave, the Gcoin balance.
inline constexpr float kTopRow = 2.1f;
inline constexpr float kSecondRow = 1.64f;  // the enemy counter and the countdown
inline constexpr float kMoneyX = -3.64f;
inline constexpr float kHeartsX = -2.4f;
inline constexpr float kGcoinX = 2.2f;
inline constexpr Vec2 kShopButtonAt{kGcoinX, kSecondRow};  // the shop button, under the Gcoin counter

// The buy bar: six firecracker cards, then the bomb and the air strike after a gap.
inline constexpr float kBuyButtonY = -1.98f;
inline constexpr float kCardScale = 0.82f;
inline constexpr float kCardSpacing = 0.62f;  // between card centres
inline constexpr float kItemGap = 0.16f;      // extra space before the bomb and air-strike cards
inline constexpr float kFirstCardX = -3.86f;  // the first card's centre
inline constexpr int kFirecrackerCards = 6;
inline constexpr int kItemCards = 2;

// The round control buttons.
inline constexpr Vec2 kPauseAt{3.24f, 2.06f};
inline constexpr Vec2 kSettingAt{3.9f, 2.06f};
inline constexpr Vec2 kFasterAt{3.02f, -1.96f};
inline constexpr Vec2 kWaveAt{3.8f, -1.9f};

// The centre of buy card `index` (0-based, the six kinds first).
float CardX(int index);

// The item bar slides in above the buy bar; closed, only its handle shows, at the left edge.
inline constexpr float kItemBarY = -1.08f;
inline constexpr float kItemHandleClosedX = -4.06f;
inline constexpr Vec2 kItemHandleSize{0.38f, 0.56f};

// A part of the screen the interface covers, with what covers it: a box, or for a round button
// the circle of `radius` inside it.
struct Cover {
    std::string what;
    Vec2 min;
    Vec2 max;
    float radius = 0;  // 0 for a box
};

// Every covered area: the plates, the buy bar, the item bar's handle and the buttons (the
// information button under the settings button among them), each as the
// box around it. The item bar itself covers the field only while the player holds it open.
std::vector<Cover> CoveredAreas();

}  // namespace tf::hud
