/*
 * Drives one session as a state machine that runs at most one step handler a frame. Menu, Board,
 * Play and BackOnBoard return without effect while their scene or object is missing and are asked
 * again next frame; Battle and WinPanel end the run as stuck instead. A handler acts through
 * screenshots and scripted taps, then calls Wait so that the game can answer before the next
 * handler runs. The steps share stage_, so it has to be 0 whenever a step that reads it begins.
 */
#include "app/session_bot.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "app/autoplay.h"
#include "app/autoplay_screen.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/input/input_script.h"
#include "progress/game_state.h"

namespace tf::app {

namespace {

constexpr int kSettleFrames = 90;  // a scene's curtain and opening slides
constexpr int kBoardOpenFrames = 120;
constexpr int kButtonFrames = 30;         // a tap and what it shows
constexpr int kEndPanelFrames = 60 * 12;  // the panel's stars and count-ups, in real time
constexpr int kBattleFirecrackers = 5;    // enough on the field for a picture of the battle

bool InScene(const World& w, const char* scene) {
    return w.activeScene() == scene;
}

}  // namespace

long long SessionBot::Now() const {
    return gameObject()->world()->time().frameCount();
}

void SessionBot::Update() {
    if (step_ == Step::Done) return;
    // Checked before the wait, so a long delay cannot postpone it. It compares the world's whole
    // frame count: with the default 60 * 60 * 12 = 43200, frame 43201 ends the run.
    if (Now() > giveUpFrames) {
        Finish("stuck");
        return;
    }
    // Wait(30) called on frame 100 sets 130: frames 101 to 129 do nothing and frame 130 runs the
    // handler.
    if (Now() < waitUntil_) return;
    switch (step_) {
        case Step::Menu:
            Menu();
            break;
        case Step::Board:
            Board();
            break;
        case Step::Play:
            Play();
            break;
        case Step::Battle:
            Battle();
            break;
        case Step::WinPanel:
            WinPanel();
            break;
        case Step::BackOnBoard:
            BackOnBoard();
            break;
        case Step::Done:
            break;
    }
}

bool SessionBot::TapNamed(const std::string& name) {
    World& w = *gameObject()->world();
    const GameObject* target = w.Find(name);
    if (!target) return false;
    // The tap is scheduled for the next frame, so true means a tap was handed over, not that
    // anything answered it.
    PlayScript(InputScript().Tap(Now() + 1, ScreenOf(*target)));
    return true;
}

void SessionBot::Shot(const std::string& name) const {
    Engine* engine = Engine::CurrentOrNull();
    const std::string path = shotFolder + "/" + name;
    if (!engine || !engine->SaveScreenshot(path)) log::Error("SessionBot: could not save " + path);
}

void SessionBot::Menu() {
    if (!InScene(*gameObject()->world(), "Menu") || !gameObject()->world()->Find("ButtonPlay")) return;
    if (stage_++ == 0) {
        Wait(kSettleFrames);
        return;
    }
    Shot("01-menu.png");
    TapNamed("ButtonPlay");
    Wait(kBoardOpenFrames);
    step_ = Step::Board;
    stage_ = 0;
}

void SessionBot::Board() {
    Shot("02-board.png");
    if (!TapNamed("1")) return;  // map 1's button
    Wait(kButtonFrames);
    step_ = Step::Play;
}

// Fast-forward and pause are tried before the autoplay bot takes over the building.
void SessionBot::Play() {
    World& w = *gameObject()->world();
    ButtonGame* controls = ButtonGame::instance.Get();
    if (!InScene(w, "GamePlay") || !GameController::instance || !controls) return;
    const std::string faster = controls->buttonFaster ? controls->buttonFaster->name() : "";
    const std::string pause = controls->buttonPause ? controls->buttonPause->name() : "";
    // Each visit takes one case, and the guard above returns before the count moves. Case 0 only
    // lets the scene settle; cases 1 to 3 follow 30 frames apart, and the fifth visit reaches
    // default.
    switch (stage_++) {
        case 0:
            Wait(kSettleFrames);
            return;
        case 1:
            Shot("03-play.png");
            TapNamed(faster);
            break;
        case 2:
            TapNamed(pause);
            break;
        case 3:
            Shot("04-paused.png");
            TapNamed(pause);
            break;
        default: {
            GameObject* holder = w.CreateObject("AutoplayBot");
            auto* bot = holder->AddComponent<AutoplayBot>();
            bot->idle = false;
            bot->reportAndQuit = false;
            bot_ = bot;
            step_ = Step::Battle;
            stage_ = 0;
            return;
        }
    }
    Wait(kButtonFrames);
}

void SessionBot::Battle() {
    const AutoplayBot* bot = bot_.Get();
    if (!bot) {
        Finish("stuck");
        return;
    }
    const ButtonGame* controls = ButtonGame::instance.Get();
    const GameObject* placed = controls ? controls->GetParentFC() : nullptr;
    // Moving stage_ to 1 keeps this to one picture. A battle that ends with fewer than five
    // children there leaves no 05-battle.png.
    if (stage_ == 0 && placed && placed->childCount() >= kBattleFirecrackers) {
        Shot("05-battle.png");
        stage_ = 1;
    }
    if (bot->result().empty()) return;
    result_ = bot->result();
    Wait(kEndPanelFrames);
    step_ = Step::WinPanel;
}

void SessionBot::WinPanel() {
    Shot("06-end-panel.png");
    if (!TapNamed("Back To Map")) {
        Finish("stuck");
        return;
    }
    Wait(kButtonFrames);
    step_ = Step::BackOnBoard;
    // Battle may have left stage_ at 1, and BackOnBoard would then skip its settling wait.
    stage_ = 0;
}

void SessionBot::BackOnBoard() {
    if (!InScene(*gameObject()->world(), "Menu")) return;
    if (stage_++ == 0) {
        Wait(kBoardOpenFrames + kSettleFrames);
        return;
    }
    Shot("07-board-after.png");
    Finish("done");
}

void SessionBot::Finish(const char* how) {
    // Indexed by the value of Step, so the names have to stay in the enum's order. step_ is read
    // before it becomes Done, so a stuck run names the step it was stuck in.
    const char* steps[] = {"menu", "board", "play", "battle", "end panel", "back on board", "done"};
    nlohmann::json line = {
        {"session", how},
        {"step", steps[static_cast<int>(step_)]},
        {"result", result_},
        {"map1Stars", GameState::GetStar(1)},
        {"mapMax", GameState::GetMapMax()},
    };
    std::cout << line.dump() << std::endl;
    step_ = Step::Done;
    if (Engine* e = Engine::CurrentOrNull()) e->RequestQuit();
}

}  // namespace tf::app
