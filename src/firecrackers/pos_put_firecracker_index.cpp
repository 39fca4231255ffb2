/*
 * Walks the tutorial positions in list order, asks physics whether a circle around each touches
 * the level's firecracker layer, and stops at the first one that is free.
 */
#include "firecrackers/pos_put_firecracker_index.h"

#include <string>

#include "firecrackers/firecracker_template.h"
#include "level/game_controller.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace tf {

namespace {
constexpr float kTestRadius = 1;
}  // namespace

int PosPutFirecrackerIndex(const GameController& level) {
    Physics* physics = Physics::Current();
    const int layer = level.gameObject()->world()->layers().NameToLayer(kFirecrackerLayerName);
    int found = -1;
    for (size_t i = 0; i < level.lis_PosTutorialPut.size() && found < 0; ++i) {
        log::Info("LayerMask: " + std::to_string(layer));
        // Without a physics world nothing counts as taken, so the first position is chosen.
        const bool taken = physics && physics->OverlapCircle(level.lis_PosTutorialPut[i].xy(), kTestRadius,
                                                             level.layerFirecracker);
        // With index 0 taken and index 1 free this stores 2, which also ends the loop.
        if (!taken) found = static_cast<int>(i) + 1;
    }
    log::Info("CheckPos1: " + std::to_string(found));
    return found;
}

}  // namespace tf
