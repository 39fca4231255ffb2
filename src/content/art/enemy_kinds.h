// Internal to the enemy art: one builder per enemy kind, grouped by family. Each draws the
// kind seen from above, front at +y, at kPixelsPerUnit, pivot at the centre.
#pragma once

#include "platform/render/picture.h"

namespace tf::art {

// Robots (enemy_robots.cpp).
Picture RobotSoldier();   // 1
Picture MilitaryRobot();  // 2
Picture LaserAvenger();   // 9, the shielded one
// Wheeled carriers (enemy_wheeled.cpp).
Picture ApcCarrier();        // 3
Picture Bronetransporter();  // 4
Picture BigTransport();      // 7
Picture XHeadquarter();      // 15
// Tracked (enemy_tanks.cpp, enemy_dozers.cpp).
Picture ScorpionTank();      // 5
Picture BattleTank();        // 8
Picture KingTank();          // 10
Picture MegaTank();          // 11
Picture BulldozerDestroy();  // 12
Picture BulldozerReaper();   // 13
Picture DevilTank();         // 14
Picture MegaDestroy();       // 16
// Air and sea (enemy_air_sea.cpp).
Picture AirMonster();    // 6
Picture ShipGuard();     // 17
Picture UltraCarrier();  // 18

}  // namespace tf::art
