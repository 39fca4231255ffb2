// Firecracker templates built from the firecracker tables: per level a body, a turning barrel (a
// direct child of the root) and a shadow; the range ring, the hellfire pictures, the upgrade
// effect and label; a 2D collider on the layer "FireCreacker". The shooting kinds add their burst
// tables, the rocket its missile pool with trails.
#pragma once

#include <string>

#include "firecrackers/firecracker_tables.h"
#include "firecrackers/parent_fire_creacker.h"
#include "platform/core/world.h"

namespace tf {

inline constexpr int kFireCreackerLayer = 9;
inline constexpr const char* kFireCreackerLayerName = "FireCreacker";
inline constexpr int kRocketMissiles = 6;

// "FireCracker<kind>".
std::string FireCrackerTemplateName(int kind);

// A short particle burst under `parent`, hidden until shown (showing it plays the burst).
struct BurstLook {
    int count;
    float lifetime, size, speedMin, speedMax;
    uint32_t rgb;
    int sortingOrder;
};
Handle<GameObject> AddBurstEffect(World& world, GameObject& parent, const std::string& name,
                                  const BurstLook& look);

// The parts every kind shares, and the scene-set figures of `fc` from `data`.
void BuildFireCrackerParts(World& world, GameObject& root, ParentFireCreacker& fc,
                           const FireCrackerKindData& data);

// The template of kind 1 (minigun) or 4 (rocket) from its figures; false for another kind or
// figures without a burst table.
bool RegisterShootingFireCrackerTemplate(World& world, const FireCrackerKindData& data);
// The minigun and rocket templates of the game's tables.
void RegisterShootingFireCrackerTemplates(World& world, const FireCrackerTables& tables);

}  // namespace tf
