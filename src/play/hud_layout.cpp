/*
 * Works out where the Play scene's interface hides the field, in world units at the default view.
 * CoveredAreas builds a fresh list on each call from the layout figures and the art sizes, with
 * Around for plates and Button for round controls. The buy bar takes its span from CardX, so
 * moving the cards moves its covered box too.
 */
#include "play/hud_layout.h"

#include "content/art/hud_art.h"
#include "play/board_art.h"
#include "play/board_scene.h"
#include "play/play_scene_hud.h"
#include "play/shop_art.h"

namespace tf::hud {

namespace {

Cover Around(std::string what, Vec2 centre, Vec2 size) {
    return {std::move(what), centre - size * 0.5f, centre + size * 0.5f};
}

// Keeps the square box as well as the circle, so an overlap test can reject on the box before it
// measures a distance.
Cover Button(std::string what, Vec2 centre, float diameter) {
    Cover round = Around(std::move(what), centre, {diameter, diameter});
    round.radius = diameter * 0.5f;
    return round;
}

}  // namespace

// Card 5 stands at -3.86 + 5 * 0.62 = -0.76; card 6 would be at -0.14 and the gap moves it to
// 0.02.
float CardX(int index) {
    const float x = kFirstCardX + kCardSpacing * static_cast<float>(index);
    return index >= kFirecrackerCards ? x + kItemGap : x;
}

std::vector<Cover> CoveredAreas() {
    const Vec2 card = kHudCardSize * kCardScale;
    // Index 7: six firecracker cards, then two item cards.
    const int lastCard = kFirecrackerCards + kItemCards - 1;
    return {
        Around("the money counter", {kMoneyX, kTopRow}, kHudCounterPlateSize),
        Around("the hearts counter", {kHeartsX, kTopRow}, kHudCounterPlateSize),
        Around("the map and wave bar", {0, kTopRow}, kHudWavePlateSize),
        Around("the enemy counter", {0, kSecondRow}, kHudEnemiesPlateSize),
        Around("the Gcoin counter", {kGcoinX, kTopRow}, kHudCounterPlateSize),
        Around("the shop button", kShopButtonAt, art::kHudShopButtonSize),
        Button("the pause button", kPauseAt, kHudButtonDiameter),
        Button("the settings button", kSettingAt, kHudButtonDiameter),
        Button("the information button", (kInfoButtonPosition - kPanelCameraPosition).xy(),
               art::kHudInfoButtonSize),
        {"the buy bar",
         {CardX(0) - card.x * 0.5f, kBuyButtonY - card.y * 0.5f},
         {CardX(lastCard) + card.x * 0.5f, kBuyButtonY + card.y * 0.5f}},
        Around("the item bar's handle", {kItemHandleClosedX, kItemBarY}, kItemHandleSize),
        Button("the fast-forward button", kFasterAt, kHudButtonDiameter),
        Button("the wave button", kWaveAt, kHudWaveButtonDiameter),
    };
}

}  // namespace tf::hud
