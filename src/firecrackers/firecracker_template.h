// Firecracker templates built from the firecracker tables: per level a body, a turning barrel (a
// direct child of the root) and a shadow; the range ring, the hellfire pictures, the upgrade
// effect and label; a 2D collider on the layer "FireCreacker". The shooting kinds add their burst
// tables, the rocket its missile pool with trails.
#pragma once

#include <string>

#include "firecrackers/firecracker.h"
#include "firecrackers/firecracker_tables.h"
#include "platform/core/world.h"

namespace tf {

inline constexpr int kFirecrackerLayer = 9;
inline constexpr const char* kFirecrackerLayerName = "FireCreacker";
inline constexpr int kRocketMissiles = 6;

// "FireCracker<kind>".
std::string FirecrackerTemplateName(int kind);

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
void BuildFirecrackerParts(World& world, GameObject& root, Firecracker& fc, const FirecrackerKindData& data);

// The template of kind 1 (minigun) or 4 (rocket) from its figures; false for another kind or
// figures without a burst table.
bool RegisterShootingFirecrackerTemplate(World& world, const FirecrackerKindData& data);
// The minigun and rocket templates of the game's tables.
void RegisterShootingFirecrackerTemplates(World& world, const FirecrackerTables& tables);

}  // namespace tf
