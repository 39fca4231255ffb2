#include "app/autoplay.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "enemies/enemy_move_controller.h"
#include "firecrackers/firecracker_tables_loader.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "level/game_data.h"
#include "level/level_rules.h"
#include "platform/core/camera.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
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
    ++framesSeen_;
    if (idle && !waveCalled_ && framesSeen_ >= callAfterFrames) {
        waveCalled_ = true;
        gc->CallNextWave();
    }
    if (!idle && !GameController::isEndGame && framesSeen_ >= callAfterFrames &&
        gameObject()->world()->time().frameCount() >= nextBuyFrame_)
        BuyOne();
    if (!result_.empty() && !reported_) Report();
}

namespace {

// Firecrackers that deal damage, dearest first: the bot spends on firepower.
constexpr int kBuyOrder[] = {6, 5, 3, 4, 1};
constexpr int kFramesBetweenBuys = 40;
constexpr float kSpotTaken = 0.3f;

bool SpotIsFree(const GameObject& spot, const GameObject* placed) {
    if (!placed) return true;
    for (auto& fc : placed->children())
        if (Distance2D(fc->position(), spot.position()) < kSpotTaken) return false;
    return true;
}

Vec2 ScreenOf(World& w, const char* camera, Vec3 at) {
    GameObject* o = w.Find(camera);
    Camera* c = o ? o->GetComponent<Camera>() : nullptr;
    return c ? c->WorldToScreen(at) : Vec2{};
}

}  // namespace

void AutoplayBot::BuyOne() {
    World& w = *gameObject()->world();
    nextBuyFrame_ = w.time().frameCount() + kFramesBetweenBuys;
    const FireCrackerTables* tables = GameFireCrackerTables();
    EnemyMoveController* waves = EnemyMoveController::instan.Get();
    ButtonGame* buttons = ButtonGame::instan.Get();
    if (!tables || !waves || !buttons) return;
    const GameObject* placed = buttons->GetParentFC();
    GameObject* spot = nullptr;
    for (auto& marker : waves->landPutFireCracker)
        if (marker && marker->parent() && SpotIsFree(*marker->parent(), placed)) {
            spot = marker->parent();
            break;
        }
    if (!spot) return;
    const int money = GameController::instan->GetMoney();
    for (int kind : kBuyOrder) {
        const FireCrackerKindData* data = tables->Kind(kind);
        GameObject* button = w.Find("Button_BuyFireCreacker" + std::to_string(kind));
        if (!data || !button || data->price > money) continue;
        InputScript script;
        script.Drag(w.time().frameCount() + 1, ScreenOf(w, "cameraButtonFireCreacker1", button->position()),
                    ScreenOf(w, "Main Camera", spot->position()), 12);
        if (Input* input = Input::Current()) input->SetScript(script);
        return;
    }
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
        {"firecrackersPlaced", ButtonGame::instan && ButtonGame::instan->GetParentFC()
                                   ? ButtonGame::instan->GetParentFC()->childCount()
                                   : 0},
        {"frames", t.frameCount()},
        {"gameSeconds", t.time()},
    };
    std::cout << line.dump() << std::endl;
    if (Engine* e = Engine::CurrentOrNull()) e->RequestQuit();
}

}  // namespace tf::app
