/*
 * Switches one shared panel between closed and three fillings, and animates the rewards on it.
 * ButtonWinPauseFail is the way in: it closes an active panel, or else calls OpenWin, OpenFail or
 * OpenSettings, which refill the same buttons and board. A win continues as a chain of coroutines:
 * WinPanel shows the panel after a delay, StarWin shows the stars and awaits GCoin for each,
 * CountBalance runs the saved balance up, and the outro may follow. The chain shares the level
 * controller's totalGcoinEndGame and looks the level up again after its waits, because it may be
 * gone by then.
 */
#include "play/end_level_panel.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "content/art/ui_style.h"
#include "content/scene_names.h"
#include "firecrackers/menu_button_parameter.h"
#include "level/button_game.h"
#include "level/end_level_rules.h"
#include "level/game_data.h"
#include "level/level_rules.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "play/mission_popup.h"
#include "presentation/shown.h"
#include "presentation/ui_game.h"
#include "progress/game_state.h"
#include "progress/save_item.h"

namespace tf {
namespace {

constexpr int kButtonGroup = 0, kSecondGroup = 1;
constexpr float kPulseScale = 2, kPulseSpeed = 0.2f;

// The handle is resolved on each call, so a count whose label has gone carries on without drawing.
void ShowNumber(const Handle<TextRenderer>& label, int value) {
    if (TextRenderer* t = label.Get()) t->text = std::to_string(value);
}

void Bounce(const Handle<TextRenderer>& label) {
    UiGame* ui = UiGame::instance.Get();
    if (GameObject* o = ObjectOf(label); ui && o)
        ui->SpringyObj(o, {kPulseScale, kPulseScale, 1}, kPulseSpeed);
}

// `value` moved towards `target` by `by` (at least 1, so a count always ends), never past it.
int MoveTowards(int value, int target, int by) {
    by = std::max(1, std::abs(by));
    // The clamp shortens the last step where needed: from 95 to 100 by 3 gives 98, then min(100,
    // 101) = 100. A value already at the target stays there, because max(target, value - by) is
    // the target.
    return value < target ? std::min(target, value + by) : std::max(target, value - by);
}

// The mission pop-up must not stop the level's end: whatever it throws is logged and dropped.
template <class Call>
void CallMissionPopup(const char* what, Call&& call) {
    // Two handlers are needed: the first has a message to log, the second catches thrown values
    // that do not derive from std::exception. OpenWin then goes on to its buttons and heading.
    try {
        call();
    } catch (const std::exception& e) {
        log::Warning(std::string("EndLevelPanel: the mission pop-up's ") + what + " failed (" + e.what() +
                     ")");
    } catch (...) {
        log::Warning(std::string("EndLevelPanel: the mission pop-up's ") + what + " failed");
    }
}

}  // namespace

void EndLevelPanel::Awake() {
    ClaimInstance(instance, this);
}

// --- The panel sequence.

void EndLevelPanel::ButtonWinPauseFail(const std::string& type) {
    GameController* gc = level.Get();
    GameObject* panel = gc ? gc->youLose.Get() : nullptr;
    if (!panel) {
        log::Warning("EndLevelPanel: no level controller with a panel; \"" + type + "\" is not shown");
        return;
    }
    const ButtonGame* buttons = ButtonGame::instance.Get();
    // This runs before the choice between closing and opening, so with isBuyOnce set the line
    // returns to its normal colour in both cases.
    if (buttons && buttons->isBuyOnce) TextGetHeartsNormal();
    // The panel's own active state decides; `type` plays no part in closing, so a call with "Win"
    // or "Fail" also closes a panel that is open.
    if (panel->activeSelf()) {
        gc->isButtonYouLose = false;
        SetVideoHintState("clickOffSetting");
        gc->isUseItem = true;
        panel->SetActive(false);
        // shownPanel_ still holds the name stored at opening, which the type of the closing call
        // need not match.
        TF_TRACE("panel", {"name", shownPanel_}, {"open", false});
        return;
    }
    // The two flags move as a pair and stay this way until the closing branch reverses them. For a
    // win they change at once, although WinPanel shows the panel only kWinPanelSeconds later.
    gc->isUseItem = false;
    gc->isButtonYouLose = true;
    shownPanel_ = type == "Win" ? "win" : type == "Fail" ? "loss" : "settings";
    TF_TRACE("panel", {"name", shownPanel_}, {"open", true});
    if (type == "Win")
        OpenWin(*gc);
    else if (type == "Fail")
        OpenFail(*gc);
    else
        OpenSettings(*gc);
}

void EndLevelPanel::PauseGameToSetting() {
    ButtonWinPauseFail("Pause");
}

void EndLevelPanel::OpenWin(GameController& gc) {
    if (ButtonGame* buttons = ButtonGame::instance.Get()) buttons->OffObjPictureWatchVideo();
    // A play whose Gcoin factor is not 1 stores neither stars nor a new map below, and its win
    // cannot lead to the outro.
    ordinaryWin_ = CurrentPlay::xGcoin == 1;
    if (ordinaryWin_) {
        const int stars = gc.GetStarMap();
        // Only a better result is stored: with 2 stars saved, a win with 3 replaces them and a win
        // with 1 leaves them alone.
        if (GameState::GetStar(gc.mapIndex) < stars) GameState::SetStar(gc.mapIndex, stars);
        CallMissionPopup("SetAddMap", [&] {
            if (MissionPopup* missionPopup = MissionPopup::instance.Get()) {
                missionPopup->numberMapTemplates = static_cast<int>(gc.objectMap.size());
                missionPopup->SetAddMap(gc.mapIndex);
            } else {
                log::Warning("EndLevelPanel: no mission pop-up; map " + std::to_string(gc.mapIndex) +
                             " won without a look at the next map");
            }
        });
    }
    EndPanelPlay play;
    play.ordinary = ordinaryWin_;
    // The highest map is read after SetAddMap, so a map unlocked by this very win already counts.
    // With map 5 won and the maximum now 6, 5 < 6 marks the next map as open.
    play.nextMapOpen = gc.mapIndex < GameState::GetMapMax();
    FixButtonEndGame(EndPanelButtons(EndPanelKind::win, play), Child(kButtonGroup), false);
    ShowHeading(WinHeading(gc.mapIndex), art::ui::kTextTitle);
    StartCoroutine(WinPanel());
}

Task EndLevelPanel::WinPanel() {
    // The panel object stays inactive during this wait; OpenWin has already set its buttons and
    // heading.
    co_await WaitRealSeconds(kWinPanelSeconds);
    GameController* gc = level.Get();
    if (!gc) co_return;
    SetShown(ObjectOf(gc->tex_GCoin), true);
    SetShown(gc->youLose.Get(), true);
    PlaySound(gc->clipWin);
    SetBoard(gc->spriteWin);
    SetShown(Child(kSecondGroup), false);
    co_await StarWin(StarGroup());
}

void EndLevelPanel::OpenFail(GameController& gc) {
    SetShown(ObjectOf(gc.tex_GCoin), false);
    TextGetHeartsNormal();
    SetShown(gc.youLose.Get(), true);
    PlaySound(gc.clipFalse);
    SetBoard(gc.spriteYouLose);
    // This writes the first button's name into its label, so it must come before the text below
    // that replaces it. The next opening writes the name again, so the loss text does not linger.
    FixButtonEndGame(EndPanelButtons(EndPanelKind::fail, {}), Child(kButtonGroup), false);
    ShowHeading(kLossHeading, art::ui::kTextDefeat);
    // The button keeps its name, so it restarts as ever; it only says plainly what it offers.
    if (GameObject* group = Child(kButtonGroup))
        if (GameObject* first = group->GetChild(0))
            if (auto* text = first->GetComponentInChildren<TextRenderer>()) text->text = kTryAgain;
}

void EndLevelPanel::OpenSettings(GameController& gc) {
    SetShown(ObjectOf(gc.tex_GCoin), false);
    ButtonGame* buttons = ButtonGame::instance.Get();
    // A video service that cannot answer is taken as ready: the offer stays visible.
    auto ready = [buttons](const std::function<bool()> OnlineServices::*query) {
        try {
            // The pointer to member lets one lambda serve both video queries. A missing ButtonGame
            // or an unset function gives false; only a query that throws gives true.
            const std::function<bool()>* ask = buttons ? &(buttons->services.*query) : nullptr;
            return ask && *ask && (*ask)();
        } catch (...) {
            return true;
        }
    };
    const bool videoReady = ready(&OnlineServices::isRewardedVideoReady);
    // isBuyOnce outranks the video: the line keeps its normal colour even while a video is ready.
    if (buttons && buttons->isBuyOnce)
        TextGetHeartsNormal();
    else if (videoReady)
        TextGetHeartsCanChoose();
    else
        TextGetHeartsNormal();
    SetVideoHintState("clickOnSetting");
    SetShown(gc.youLose.Get(), true);
    SetBoard(gc.spritePause);
    // An earlier win or loss may have left the heading visible, since ShowHeading switches it on.
    SetShown(ObjectOf(heading), false);
    EndPanelPlay play;
    play.ordinary = CurrentPlay::xGcoin == 1;
    play.giftVideoReady = ready(&OnlineServices::isGiftVideoReady);
    FixButtonEndGame(EndPanelButtons(EndPanelKind::settings, play), Child(kButtonGroup), false);
}

std::string EndLevelPanel::WinHeading(int map) {
    return "VICTORY \u00b7 MAP " + std::to_string(map);
}

void EndLevelPanel::ShowHeading(const std::string& text, Color colour) const {
    TextRenderer* t = heading.Get();
    if (!t) return;
    t->text = text;
    t->color = colour;
    t->gameObject()->SetActive(true);
}

// Without isText, the buttons after the first change only their object names and keep the label
// text they already have.
void EndLevelPanel::FixButtonEndGame(const std::vector<std::string>& nameButton,
                                     GameObject* parentButtonEndGame, bool isText) {
    if (!parentButtonEndGame || nameButton.empty()) return;
    if (GameObject* first = parentButtonEndGame->GetChild(0))
        if (auto* text = first->GetComponentInChildren<TextRenderer>()) text->text = nameButton[0];
    for (size_t i = 0; i < nameButton.size(); ++i) {
        GameObject* button = parentButtonEndGame->GetChild(static_cast<int>(i));
        // Surplus names are dropped at the first missing child; surplus children keep the names
        // they had.
        if (!button) break;
        button->SetName(nameButton[i]);
        if (!isText) continue;
        if (auto* text = button->GetComponentInChildren<TextRenderer>()) text->text = nameButton[i];
    }
}

void EndLevelPanel::OnOffYouLose(bool isOn) {
    GameController* gc = level.Get();
    // Hiding the panel here leaves isButtonYouLose set, so a later call with true can bring it
    // back. Only the closing branch of ButtonWinPauseFail clears the flag.
    if (gc && gc->isButtonYouLose) SetShown(gc->youLose.Get(), isOn);
}

// --- Count-ups.

void EndLevelPanel::DisplayStarWin(Handle<GameObject> starGroup) {
    StartCoroutine(StarWin(std::move(starGroup)));
}

// Each star's coin count is awaited before the next star appears, so two counts never write to the
// Gcoin label at once. With 2 stars the order is star 0, GCoin(1), star 1, GCoin(2), then the
// balance. With none, only the waits and the balance remain.
Task EndLevelPanel::StarWin(Handle<GameObject> starGroup) {
    co_await WaitRealSeconds(kFirstStarSeconds);
    GameController* gc = level.Get();
    const int stars = gc ? gc->GetStarMap() : 0;
    for (int i = 0; i < stars; ++i) {
        GameObject* group = starGroup.Get();
        SetShown(group ? group->GetChild(i) : nullptr, true);
        if ((gc = level.Get())) PlaySound(gc->clipStarWin);
        co_await WaitRealSeconds(kStarSeconds);
        co_await GCoin(i + 1);
    }
    co_await CountBalance();
    co_await WaitRealSeconds(kBeforeResetSeconds);
    CurrentPlay::xGcoin = 1;
    co_await WaitRealSeconds(kAfterResetSeconds);

    if (!(gc = level.Get())) co_return;
    const int mapMax = GameState::GetMapMax();
    const int lastRegular = LastRegularMap();
    log::Info("EndLevelPanel: map " + std::to_string(gc->mapIndex) + ", highest unlocked map " +
              std::to_string(mapMax) + ", last regular map " + std::to_string(lastRegular));
    if (ordinaryWin_ && LeadsToOutro(gc->mapIndex, mapMax, lastRegular)) {
        if (ButtonGame* buttons = ButtonGame::instance.Get())
            buttons->LoadSceneMenu(kOutroScene);
        else
            log::Warning("EndLevelPanel: no Play-scene controls to open the outro");
    }
}

// The saved balance (already credited at the win) counts up by the panel's total in 40 steps.
Task EndLevelPanel::CountBalance() {
    GameController* gc = level.Get();
    if (!gc) co_return;
    const int target = SaveItem::GetCoin();
    // Whole-number division makes the number of steps vary: a total of 1000 gives 25 a step and 40
    // steps, 100 gives 2 and 50 steps, and 30 gives 0, which MoveTowards raises to 1 for 30 steps.
    const int step = gc->totalGcoinEndGame / kBalanceSteps;
    // The winnings are already in the saved balance, so the start is found by taking them off: 500
    // saved with a total of 100 counts from 400 to 500. A total of 0 skips the loop.
    int current = target - gc->totalGcoinEndGame;
    while (current != target) {
        current = MoveTowards(current, target, step);
        if (!(gc = level.Get())) co_return;
        gc->DisplayTextGcoin(current);
        PlaySound(gc->clipGCoinWin);
        co_await WaitRealSeconds(kBalanceStepSeconds);
    }
}

// Counts one star's coins on top of those from earlier stars. With 10 already counted and 15 for
// this star, the label runs from 10 to 25.
Task EndLevelPanel::GCoin(int numberStar) {
    GameController* gc = level.Get();
    if (!gc) co_return;
    const int gcoin = gc->GetGcoinNumberStar(numberStar);
    const int from = gc->totalGcoinEndGame;
    co_await GCoinToCoin(from + gcoin, from, gc->stepCoin, true, gc->tex_GCoin);
    // The total is raised only once the count has ended; the next star starts from it and
    // CountBalance takes it as the whole winnings.
    if ((gc = level.Get())) gc->totalGcoinEndGame += gcoin;
}

Coroutine EndLevelPanel::DisplayGCoinToCoin(int coinTarget, int gcoinCurrent, int step, bool isScale,
                                            Handle<TextRenderer> label) {
    return StartCoroutine(GCoinToCoin(coinTarget, gcoinCurrent, step, isScale, std::move(label)));
}

Task EndLevelPanel::GCoinToCoin(int coinTarget, int gcoinCurrent, int step, bool isScale,
                                Handle<TextRenderer> label) {
    if (!label)
        if (const GameController* gc = level.Get()) label = gc->labelGcoin;
    // `step` is the wanted number of steps and `by` the amount for each. From 0 to 100 in 30
    // steps, by is 3, so the count takes 34 moves: 33 reach 99 and the last is cut to 1. A zero
    // `step` skips the division and leaves MoveTowards its minimum of 1. A falling count gives a
    // negative amount, whose sign MoveTowards drops.
    const int by = step != 0 ? (coinTarget - gcoinCurrent) / step : 0;
    int shown = gcoinCurrent;
    // The test stands at the end, so a count that begins at its target still shows the number,
    // plays the sound and waits once.
    while (true) {
        ShowNumber(label, shown);
        if (isScale) Bounce(label);
        if (const GameController* gc = level.Get()) PlaySound(gc->clipGCoinWin);
        shown = MoveTowards(shown, coinTarget, by);
        co_await WaitRealSeconds(kGcoinStepSeconds);
        if (shown == coinTarget) break;
    }
    // The loop ends before drawing the value it has just reached, so the target is written here,
    // without a bounce or a sound.
    ShowNumber(label, shown);
}

Coroutine EndLevelPanel::DisplayMoneyToMoney(int moneyTarget, int moneyCurrent, int step) {
    return StartCoroutine(MoneyToMoney(moneyTarget, moneyCurrent, step));
}

// Here `step` is the amount added each time, not the number of steps as in GCoinToCoin. From 100
// to 130 by 10, the loop shows 100, 110 and 120, and the line after it shows 130.
Task EndLevelPanel::MoneyToMoney(int moneyTarget, int moneyCurrent, int step) {
    GameController* gc = level.Get();
    if (!gc) co_return;
    const Handle<TextRenderer> label = gc->labelMoney;
    step = std::max(1, step);  // a count that could never reach its target would never end
    int shown = moneyCurrent;
    while (true) {
        ShowNumber(label, shown);
        Bounce(label);
        if ((gc = level.Get())) PlaySound(gc->clipGCoinWin);
        shown += step;
        co_await WaitRealSeconds(kGcoinStepSeconds);
        if (shown >= moneyTarget) break;
    }
    ShowNumber(label, shown);
}

// --- The hearts-for-video line: the action menu's two label colours.

void EndLevelPanel::TextGetHeartsNormal() {
    const GameController* gc = level.Get();
    if (const MenuButtonParameter* menu = MenuButtonParameter::instance.Get(); menu && gc)
        menu->PaintColorTextNormal(gc->textGetHearts);
}

void EndLevelPanel::TextGetHeartsCanChoose() {
    const GameController* gc = level.Get();
    if (const MenuButtonParameter* menu = MenuButtonParameter::instance.Get(); menu && gc)
        menu->PaintColorTextCanChoose(gc->textGetHearts);
}

// --- Helpers.

GameObject* EndLevelPanel::Board() const {
    // A missing level or panel gives null, which Child and SetBoard test for before they go
    // further.
    const GameController* gc = level.Get();
    GameObject* panel = gc ? gc->youLose.Get() : nullptr;
    return panel ? panel->GetChild(0) : nullptr;
}

GameObject* EndLevelPanel::Child(int boardChild) const {
    GameObject* board = Board();
    return board ? board->GetChild(boardChild) : nullptr;
}

// The stars hang on the panel beside the board, not under it, so Child, which looks among the
// board's children, cannot reach them.
GameObject* EndLevelPanel::StarGroup() const {
    const GameController* gc = level.Get();
    GameObject* panel = gc ? gc->youLose.Get() : nullptr;
    return panel ? panel->GetChild(1) : nullptr;
}

void EndLevelPanel::SetBoard(const std::shared_ptr<const Picture>& picture) const {
    if (GameObject* board = Board())
        if (auto* sprite = board->GetComponent<SpriteRenderer>()) sprite->picture = picture;
}

void EndLevelPanel::SetVideoHintState(const std::string& state) const {
    const ButtonGame* buttons = ButtonGame::instance.Get();
    if (buttons && buttons->seams.setVideoHintState) buttons->seams.setVideoHintState(state);
}

void EndLevelPanel::PlaySound(const GameController::Clip& clip) const {
    if (GameController* gc = level.Get(); gc && clip) gc->CallSoundSingle(clip);
}

int EndLevelPanel::LastRegularMap() const {
    const GameController* gc = level.Get();
    // The tf:: is needed: inside the class the bare name finds this member, which takes no
    // argument. Without a level the rule is given a map count of 0.
    return tf::LastRegularMap(gc ? static_cast<int>(gc->objectMap.size()) : 0);
}

}  // namespace tf
