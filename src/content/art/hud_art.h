// The Play scene's HUD pictures, in the interface style of ui_style.h, at 200 px/unit with their
// drop shadow drawn in (sizes in world units at scale 1):
//
//   hud.plate.counter   1.16 x 0.46   backing of the money, hearts and Gcoin counters
//   hud.plate.wave      2.36 x 0.50   backing of the map title and the wave label
//   hud.plate.enemies   1.24 x 0.38   backing of the enemy counter, a skull at its left end
//   hud.card            0.72 x 0.92   a buy button: 0.68 x 0.86 card, icon well, price strip
//   hud.card.lock       0.72 x 0.92   the lock overlay of a buy button
//   hud.badge           0.24 x 0.24   the count badge of the bomb button
//   hud.icon.bomb       0.52 x 0.52   the bomb button's icon
//   hud.icon.airstrike  0.52 x 0.52   the air-strike button's icon
//   hud.button.<name>   0.70 x 0.70   round control buttons (the wave button 0.86 x 0.86):
//                       pause, resume, faster.1x, faster.2x, wave.on, wave.off, setting.on,
//                       setting.off
//   hud.alarm.edge      8.54 x 4.80   a red glow along the screen's edges, at 20 px/unit
//   hud.curtain         4.40 x 4.80   one door of the scene-change curtain, its seam on the
//                                     right (mirror it for the right door), at 100 px/unit
//   hud.veil            1.00 x 1.00   a plain white square at 4 px/unit, tinted and stretched to
//                                     dim the field
#pragma once

#include <string>

#include "platform/render/picture.h"

namespace tf {

namespace art {

Picture CounterPlatePicture();
Picture WavePlatePicture();
Picture EnemiesPlatePicture();
Picture CardPicture();
Picture CardLockPicture();
Picture BadgePicture();
Picture BombIconPicture();
Picture AirStrikeIconPicture();
Picture AlarmEdgePicture();
Picture CurtainPicture();
Picture VeilPicture();

enum class HudButton { pause, resume, faster1x, faster2x, waveOn, waveOff, settingOn, settingOff };
Picture HudButtonPicture(HudButton button);

}  // namespace art

// The world size of the card's body and of the round control buttons, where colliders go.
inline constexpr Vec2 kHudCardSize{0.68f, 0.86f};
inline constexpr float kHudButtonDiameter = 0.6f;
inline constexpr float kHudWaveButtonDiameter = 0.74f;
// The world size of the status plates.
inline constexpr Vec2 kHudCounterPlateSize{1.16f, 0.46f};
inline constexpr Vec2 kHudWavePlateSize{2.36f, 0.5f};
inline constexpr Vec2 kHudEnemiesPlateSize{1.24f, 0.38f};

// "hud.button.pause", ... as listed above.
std::string HudButtonPictureName(art::HudButton button);

// Registers every name above (a name already registered is left as it is).
void RegisterHudArt();

}  // namespace tf
