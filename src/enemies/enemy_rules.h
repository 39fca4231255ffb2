// The number rules of one enemy: how far it steps along its road per cycle, how long a slowed
// step lasts, its health after map and difficulty scaling, the burn damage a flame deals by the
// burning firecracker's level, and the point ahead that guns aim at. Whole parts truncate.
#pragma once

namespace tf {

// Speed is divided by this to give road positions per cycle.
inline constexpr float kSpeedDivisor = 2.3f;
// The game-time wait that closes every movement cycle (a cycle is one frame plus this wait).
inline constexpr float kCycleWaitSeconds = 0.001f;
// A boat waits this much longer before it moves.
inline constexpr float kBoatWaitSeconds = 1.68f;
// A slowed step lasts this divided by (speed x time scale) seconds.
inline constexpr float kSlowedStepPace = 0.09f;
// The health of a dead enemy: far below anything a target search would pick.
inline constexpr float kDeadHeart = -10000009.0f;
// Slowing never takes an enemy below this share of its own speed.
inline constexpr float kSlowestSpeedShare = 0.1f;
// Base burn damage per tick.
inline constexpr float kBurnDamageBase = 15.0f;

// Positions advanced per cycle: the whole part of speed x time scale x device factor / 2.3,
// and 1 when that is not positive, so an enemy never stands still on its index or walks back.
int StepSize(float speedMove, float timeScale, float deviceFactor);
// How far a frozen enemy's index is set back before the advance: the same whole part, never
// below 0, so that the advance brings it back to the same index whenever the part is at least 1.
int FrozenStepBack(float speedMove, float timeScale, float deviceFactor);

// Health at first activation: x2 on maps 24 and above, x3 x 0.5 on maps 12 to 23 (neither on the
// bonus map), x levelGcoin on hard (2) and very hard (3), then truncated to a whole number.
float ScaledHealth(float heart, int mapIndex, int levelGcoin);

// Burn damage per tick of a flame whose firecracker has upgrade level `levelIndex`: with
// b = whole part of (L x 1.5) + 1 and a = b^2 - 2b, base x 2a when a > 0, else base; x4 while
// that firecracker fires its hellfire.
float BurnDamage(float base, int levelIndex, bool isHellFiring);

// The index halfway from `index` to the end of a road of `count` positions, at most count - 1
// (0 on an empty road).
int AimIndex(int index, int count);

}  // namespace tf
