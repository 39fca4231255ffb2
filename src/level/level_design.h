// The level controller's designer values, read from data/level.json:
//
//   {"hearts": 30, "timeEndGame": 2, "stepCoin": 10,
//    "colorButtonFireNotMoney": {"r": 0.6, "g": 0.3, "b": 0.3, "a": 1}}
//
// Every key may be left out (its default below stays); an unknown key is an error. A map's start
// money is no value of the level: each map file holds its own.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace tf {

class GameController;

struct LevelDesign {
    int hearts = 30;  // hearts at level start
    float timeEndGame = 2;
    int stepCoin = 10;
    Color colorButtonFireNotMoney{0.6f, 0.3f, 0.3f, 1};

    // Puts these values on a controller that has not woken yet.
    void ApplyTo(GameController& controller) const;
};

std::string LevelDesignPath();
// The design in `path`. A file that cannot be read or holds a bad value gives one error line
// naming the file, the key and the value, and the defaults.
LevelDesign LoadLevelDesign(const std::string& path = LevelDesignPath());
// What refuses the file, or empty when it is sound (the content check).
std::string LevelDesignProblem(const std::string& path = LevelDesignPath());

}  // namespace tf
