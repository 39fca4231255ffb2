/*
 * Keeps the board figures of enemy kinds in the settings store, one set of keys per display name.
 * The five-argument constructor writes its figures as it is built, and the one-argument
 * constructor reads them back, so an object and its stored entries share nothing but the name.
 * StoreAllKinds fills the store from a fixed table by building one object per kind.
 */
#include "level/information_enemy.h"

#include <array>

#include "level/name_enemy_firecracker.h"
#include "progress/settings_access.h"

namespace tf {

InformationEnemy::InformationEnemy(std::string name_, int index_, float heart_, float speedMove_,
                                   float timeBurn_)
    : index(index_), heart(heart_), speedMove(speedMove_), timeBurn(timeBurn_), name(std::move(name_)) {
    // The keys use the member name because the parameter name_ has already been moved from here.
    WriteSetting(keys::EnemyHeart(name), heart);
    WriteSetting(keys::EnemySpeedMove(name), speedMove);
    WriteSetting(keys::EnemyTimeBurn(name), timeBurn);
    WriteSetting(keys::EnemyIndex(name), index);
}

// Members are initialized in the order the struct declares them, and name is declared last, so the
// four reads still see name_ intact. Declaring name earlier would build the keys from a moved-from
// string.
InformationEnemy::InformationEnemy(std::string name_)
    : index(ReadSetting(keys::EnemyIndex(name_))),
      heart(ReadSetting(keys::EnemyHeart(name_))),
      speedMove(ReadSetting(keys::EnemySpeedMove(name_))),
      timeBurn(ReadSetting(keys::EnemyTimeBurn(name_))),
      name(std::move(name_)) {}

void InformationEnemy::StoreAllKinds() {
    struct Figures {
        float heart, speedMove, timeBurn;
    };
    // Indexed by kind number - 1. The two boats (17, 18) show no burn figure.
    static constexpr std::array<Figures, 18> kFigures = {{{60, 6, 15},
                                                          {345, 6, 15},
                                                          {678, 6, 30},
                                                          {1000, 6, 28},
                                                          {1886, 6, 22},
                                                          {888, 8, 48},
                                                          {4000, 6, 45},
                                                          {8000, 6, 26},
                                                          {12000, 6, 19},
                                                          {20000, 6, 22},
                                                          {30000, 6, 28},
                                                          {45000, 6, 56},
                                                          {68000, 6, 68},
                                                          {100000, 6, 30},
                                                          {150000, 6, 50},
                                                          {200000, 6, 30},
                                                          {4000, 6, 0},
                                                          {68000, 6, 0}}};
    for (size_t i = 0; i < kFigures.size(); ++i) {
        const Figures& f = kFigures[i];
        // The temporary is dropped at once; its constructor has done the writing. Row 0 is stored
        // as kind 1, "ROBOT SOLDIER", with heart 60. The table must not outgrow enemyNames, which
        // is indexed by the same i.
        InformationEnemy(NameEnemyFirecracker::enemyNames[i], static_cast<int>(i) + 1, f.heart, f.speedMove,
                         f.timeBurn);
    }
}

}  // namespace tf
