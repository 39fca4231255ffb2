// An enemy kind's base figures as the information board shows them. They are for display only:
// an enemy fights with the health and speed of its own template.
#pragma once

#include <string>

namespace tf {

struct InformationEnemy {
    int index = 0;  // kind number 1..18
    float heart = 0;
    float speedMove = 0;
    float timeBurn = 0;
    std::string name;  // display name, also the suffix of the kind's settings keys

    // Stores the figures under "heart", "speedMove", "timeBurn" and "enemyIndex" + name.
    InformationEnemy(std::string name, int index, float heart, float speedMove, float timeBurn);
    // Reads the figures stored under name; a kind never stored reads as zeros.
    explicit InformationEnemy(std::string name);

    // Stores the board figures of all 18 kinds. The Play scene's information table calls it at
    // its creation, so a changed figure reaches players with the next level they open.
    static void StoreAllKinds();
};

}  // namespace tf
