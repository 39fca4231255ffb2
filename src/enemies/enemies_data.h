// The enemy kinds from data/enemies.json, one template each:
//
//   {"healthBarLook": "enemy.healthbar.fill", "shadowLook": "enemy.shadow",
//    "healthBarOffset": [-0.22, 0.32],
//    "kinds": [{"name": "Enemy1", "look": "enemy.1", "heart": 60, "speedMove": 6,
//               "speedRotation": 8, "getMoney": 6, "timeBurn": 3, "radius": 0.16,
//               "timeWaitBoat": 0, "isBoat": false, "posShadow": [0.02, -0.03]}, ...]}
//
// Entry k - 1 is kind k. The land kinds come first: they are the wave controller's templates
// (kind k of a wave table is entry k - 1); the boats follow, the first the ordinary boat.
#pragma once

#include <string>
#include <vector>

#include "content/maps/map_rules.h"
#include "enemies/enemy_template.h"
#include "platform/core/world.h"

namespace tf {

struct EnemyData {
    std::vector<EnemySpec> kinds;
    std::vector<std::string> problems;  // "<JSON path>: <reason>"; the kinds are unusable unless empty

    EnemyKinds Counts() const;
    std::vector<std::string> LandTemplateNames() const;  // gameObjectMove
    std::vector<std::string> BoatTemplateNames() const;  // obj_Sea
};

std::string EnemiesDataPath(const std::string& dataDir);
// The file's kinds, checked against the format and the rules above.
EnemyData ReadEnemiesFile(const std::string& file);
// Registers every kind's template that `world` does not have yet (those it has stay, so the
// templates already copied into map templates remain the ones in use).
void RegisterEnemies(World& world, const EnemyData& data);

}  // namespace tf
