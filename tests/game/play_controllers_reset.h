// The single instances and flags of the Play scene's controllers back at their start values, so
// that a test never meets what an earlier one left behind.
#pragma once

#include "enemies/enemy_move_controller.h"
#include "firecrackers/menu_button_parameter.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "level/wave_controller_base.h"

namespace tf {

inline void ResetPlayControllers() {
    ButtonGame::instance = nullptr;
    ButtonGame::isClickWave = false;
    GameController::instance = nullptr;
    GameController::isEndGame = false;
    EnemyMoveController::instance = nullptr;
    WaveControllerBase::instance = nullptr;
    MenuButtonParameter::instance = nullptr;
}

}  // namespace tf
