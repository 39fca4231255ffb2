// A placed firecracker's live figures per upgrade level: its kind's table scaled by the kind's
// permanent multiplier (and, for damage, the permanent damage bonus). Products are taken in
// single precision, then the nearest integer with halves to even, divided by 100.
#pragma once

#include <array>

#include "firecrackers/firecracker_records.h"

namespace tf {

using LevelFigures = std::array<float, kFirecrackerLevels>;

struct FirecrackerLevelFigures {
    LevelFigures damagePerLevel{};     // damage per hit or beam tick
    LevelFigures sphereGunPerLevel{};  // range radius in world units
};

// From a table and explicit multipliers: `multiplier` is the permanent level multiplier,
// `damageBonus` the permanent damage bonus.
FirecrackerLevelFigures ComputeLevelFigures(const InformationFirecracker& table, float multiplier,
                                            float damageBonus);
// For kind indexFC as the player has upgraded it (GameData's stored multiplier and bonus).
FirecrackerLevelFigures LevelFiguresFC(int indexFC);

}  // namespace tf
