// Shared by the game-data and progress tests: a fresh in-memory settings store as the current
// one, the static game state back at its launch values, and the log captured.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level/game_data.h"
#include "platform/core/log.h"
#include "platform/settings/settings_store.h"
#include "progress/game_state.h"

namespace tf::progress_testing {

inline void ResetGameStatics() {
    GameData::tex_ObjChosenInformation = nullptr;
    GameData::isBonus = true;
    CurrentPlay::xGcoin = 1;
    CurrentPlay::levelGcoin = 1;
    GameData::isSetSelectLevelMap = false;
    GameData::objPutFirecracker = nullptr;
    GameData::indexChooseFC = 1;
    GameState::userSprite.reset();
    GameState::lisObjFriend.clear();
    GameState::actionSetTarget = nullptr;
}

class ProgressTest : public ::testing::Test {
  protected:
    ProgressTest() : store_(MakeMemorySettings()) {
        SettingsStore::SetCurrent(store_.get());
        ResetGameStatics();
        log::ClearCaptured();
        log::CaptureForTests(true);
        log::SetQuiet(true);
    }
    ~ProgressTest() override {
        ResetGameStatics();
        log::CaptureForTests(false);
        log::SetQuiet(false);
        log::ClearCaptured();
        SettingsStore::SetCurrent(nullptr);
    }

    SettingsStore& store() { return *store_; }
    static const std::string& logText() { return log::Captured(); }

    std::unique_ptr<SettingsStore> store_;
};

}  // namespace tf::progress_testing
