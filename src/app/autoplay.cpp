#include "app/autoplay.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "level/game_controller.h"
#include "level/game_data.h"
#include "level/level_rules.h"
#include "platform/engine.h"
#include "progress/game_state.h"
#include "progress/save_item.h"

namespace tf::app {

void AutoplayBot::Hook() {
    GameController* gc = GameController::instan.Get();
    if (!gc || hooked_) return;
    hooked_ = true;
    gcoinAtStart_ = SaveItem::GetCoin();
    startMoney_ = gc->GetMoney();
    // The end sequence names the outcome; whatever the scene wired there still runs.
    auto previous = gc->seams.buttonWinPauseFail;
    Handle<AutoplayBot> self(this);
    gc->seams.buttonWinPauseFail = [previous, self](const std::string& type) {
        if (previous) previous(type);
        if (AutoplayBot* bot = self.Get()) bot->result_ = type == "Win" ? "win" : "loss";
    };
}

void AutoplayBot::Update() {
    Hook();
    GameController* gc = GameController::instan.Get();
    if (!gc) return;
    if (!waveCalled_ && ++framesSeen_ >= callAfterFrames) {
        waveCalled_ = true;
        gc->CallNextWave();
    }
    if (!result_.empty() && !reported_) Report();
}

void AutoplayBot::Report() {
    reported_ = true;
    GameController& gc = *GameController::instan;
    const GameTime& t = gameObject()->world()->time();
    const bool won = result_ == "win";
    nlohmann::json line = {
        {"map", gc.mapIndex},
        {"difficulty", LevelMapName(GameData::GetLevelMap())},
        {"play", GameData::xGcoin == 1 ? "ordinary" : "gift"},
        {"result", result_},
        {"stars", won ? StarsForHearts(gc.GetHeart(), gc.helthDefault) : 0},
        {"hearts", gc.GetHeart()},
        {"heartsStart", gc.helthDefault},
        {"startMoney", startMoney_},
        {"moneyTotal", gc.GetMoneyTotal()},
        {"gcoinAwarded", SaveItem::GetCoin() - gcoinAtStart_},
        {"gcoinBalance", SaveItem::GetCoin()},
        {"mapMax", GameState::GetMapMax()},
        {"waves", gc.numberMaveInMap},
        {"frames", t.frameCount()},
        {"gameSeconds", t.time()},
    };
    std::cout << line.dump() << std::endl;
    if (Engine* e = Engine::CurrentOrNull()) e->RequestQuit();
}

}  // namespace tf::app
