// Enemy templates from plain data. One template per enemy kind (and per boat): the body picture
// with its contact circle on the layer "Enemy" (8), tag "Enemy", the Enemy behaviour, and as
// children the health bar "HealthBar" (upright above the enemy, its fill "Heart" hidden until the
// first hit, a back plate "Back" behind it), the shadow "Shadow" and the hit,
// slow, burn and death effects. Pictures are named in PictureLibrary::Shared(), so the looks
// plug in whenever they are registered (an unknown name draws the placeholder, with one error).
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/world.h"

namespace tf {

struct EnemySpec {
    std::string name;  // the template's name, e.g. "Enemy1"
    int kind = 0;      // 1..18: entry kind - 1 of the enemy kinds
    float speedMove = 6;
    float speedRotation = 8;
    float timeWaitBoat = 0;
    float heart = 60;
    bool isBoat = false;
    int getMoney = 10;
    float timeBurn = 5;
    float radius = 0.2f;  // contact circle, world units
    std::string look;     // body picture
    std::string healthBarLook = "Enemy.healthBar";
    std::string healthBarBackLook = "enemy.healthbar.back";
    std::string shadowLook = "Enemy.shadow";
    Vec3 healthBarOffset{0, 0.3f, 0};  // the fill's left end from the enemy's centre, upright
    Vec3 posShadow{-0.04f, 0.04f, 0};
    std::string clipEnemyDie = "Enemy.clipEnemyDie";  // a clip list of the game's clips
    int straightEffects = 3;                          // bullet hit effects used in turn
};

// What is wrong with the figures, one line each naming the field and its value; empty if sound.
std::vector<std::string> EnemySpecProblems(const EnemySpec& layout);

// Registers the template layout.name in `world` (built on first use) and names layer 8 "Enemy".
// Figures with problems are not registered: each problem is logged and false returned.
bool RegisterEnemyTemplate(World& world, const EnemySpec& layout);

}  // namespace tf
