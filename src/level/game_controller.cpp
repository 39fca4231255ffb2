/*
 * Runs one level from set-up to its end panel. Awake picks the map, places it and fills the
 * labels; afterwards other code reports money, hearts, enemies and waves through the public
 * methods, which keep the fields and labels. The outcome leaves playing once, by the hearts
 * running out, YouLose or YouWin. The first and last of these schedule the end sequence by name
 * after timeEndGame, and BeginEndSequence checks the outcome again before it runs. Pause, panels
 * and pop-ups are seams, skipped when unset.
 */
#include "level/game_controller.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "level/game_data.h"
#include "level/level_rules.h"
#include "level/pause_type.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/render/animator.h"
#include "presentation/shown.h"
#include "presentation/ui_game.h"
#include "progress/gcoin_win.h"
#include "progress/saturating_int.h"
#include "progress/save_item.h"
#include "progress/settings_access.h"
#include "sound/sound_manager.h"
#include "sound/sound_switches.h"

namespace tf {
namespace {

constexpr float kAlarmSeconds = 1.86f;
constexpr int kSavedGcoin = -10;  // DisplayTextGcoin's stand-in for the saved balance
constexpr int kHeartsForOffer = 19;
constexpr int kRateNoteShows = 20;
constexpr const char* kWaveControllerChild = "EnemyMoveController";

// The springy bounce of a label, when the tweens are there to run it.
void Pulse(const Handle<TextRenderer>& label, float peak, float speed) {
    UiGame* ui = UiGame::instance.Get();
    TextRenderer* text = label.Get();
    if (ui && text) ui->SpringyObj(Handle<GameObject>(text->gameObject()), {peak, peak, 1}, speed);
}

// Seams are optional: an unset one is passed over, so the level also runs without the panels and
// pop-ups behind them.
template <class Seam, class... Args>
void Run(const Seam& seam, Args&&... args) {
    if (seam) seam(std::forward<Args>(args)...);
}

}  // namespace

void GameController::Awake() {
    // Invoke finds its target by these names, so they must match the strings used in AddHearts,
    // YouWin and Alarm.
    BindMethod("YouLose", &GameController::YouLose);
    BindMethod("DelayYouWin", &GameController::DelayYouWin);
    BindMethod("OffAlarm", &GameController::OffAlarm);

    SetMap();
    SetShown(objNoteRateGame, false);
    // Static, so it still holds the previous level's value until it is cleared here.
    isEndGame = false;
    // Before the map is placed, so that the map's own behaviours find the controller as they wake.
    if (!instance) instance = Handle<GameController>(this);
    PlaceMap();
    numberFirecracker = 0;
    // Taken before play changes the hearts, since StarsForHearts compares the hearts left with
    // this number.
    heartsAtStart = hearts;
    DisplayMoneyEnoughBuyFire(money);
    ShowLabel(labelMap, CurrentPlay::xGcoin == 1 ? "MAP " + std::to_string(mapIndex) : "GIFT");
    DisplayTextGcoin(kSavedGcoin);
    CallMissionPopup("DisplayPobupMission", seams.displayMissionPopup);
    // Read after PlaceMap, which finds the wave controller; a map without one is traced with 0
    // waves.
    const WaveControllerBase* waves = enemyMoveControllerScript.Get();
    TF_TRACE("levelStart", {"map", mapIndex}, {"difficulty", LevelMapName(GameData::GetLevelMap())},
             {"money", money}, {"hearts", hearts}, {"waves", waves ? waves->WaveCount() : 0});
}

void GameController::SetMap() {
    mapIndex = ReadSetting(keys::Map());
    const int maps = static_cast<int>(objectMap.size());
    // With 10 templates, a saved map 12 is played as map 10, and the start money below follows the
    // lowered number. The saved setting itself is not changed.
    if (maps > 0 && mapIndex > maps) {
        log::Info("GameController: map " + std::to_string(mapIndex) + " is beyond the " +
                  std::to_string(maps) + " map templates; playing map " + std::to_string(maps));
        mapIndex = maps;
    }
    money = StartMoney(mapIndex, setMoney, CurrentPlay::xGcoin, CurrentPlay::levelGcoin);
}

void GameController::PlaceMap() {
    const std::string map = "map " + std::to_string(mapIndex);
    if (objectMap.empty()) {
        log::Error("GameController: objectMap lists no map templates; " + map + " has nothing to place");
        return;
    }
    World* world = gameObject()->world();
    const std::string& name = objectMap[static_cast<size_t>(mapIndex - 1)];
    const GameObject* source = world->Template(name);
    if (!source) {
        log::Error("GameController: " + map + ": there is no template named \"" + name + "\"");
        return;
    }
    GameObject* placed = world->Instantiate(*source, source->position());
    placed->SetRotation(0);
    GameObject* child = placed->FindChild(kWaveControllerChild);
    enemyMoveControllerScript = child ? child->GetComponent<WaveControllerBase>() : nullptr;
    if (!enemyMoveControllerScript)
        log::Error("GameController: map template \"" + name + "\" has no child \"" + kWaveControllerChild +
                   "\" with a wave controller");
}

// --- Money and hearts.

void GameController::AddMoney(int m, bool isDisplayText) {
    // Money saturates at the limits of int instead of wrapping. From 100, a change of -30 gives 70
    // and leaves moneyTotal alone; a further +20 gives 90 and adds 20 to moneyTotal.
    money = SaturatingAdd(money, m, "level money");
    if (m > 0) moneyTotal = SaturatingAdd(moneyTotal, m, "level money gained");
    // Without the display flag the labels and button tints keep their old values until a later
    // call refreshes them.
    if (!isDisplayText) return;
    Pulse(labelMoney, 1.4f, 0.1f);
    DisplayText();
    DisplayMoneyEnoughBuyFire(money);
}

void GameController::AddHearts(int h) {
    hearts = SaturatingAdd(hearts, h, "hearts");
    Pulse(labelHearts, 1.4f, 0.1f);
    if (hearts <= 0) {
        hearts = 0;
        // The loss is fixed now, not when YouLose runs, so a win reported during the delay is
        // refused. Hearts that drop to 0 again do not schedule a second YouLose.
        if (outcome_ == Outcome::playing) {
            outcome_ = Outcome::lost;
            isEndGame = true;
            Invoke("YouLose", timeEndGame);
        }
    }
    // Runs after the clamp: 3 hearts and a change of -5 show as 0, not -2.
    DisplayText();
}

// --- Labels.

void GameController::DisplayText() {
    ShowLabel(labelMoney, std::to_string(money));
    ShowLabel(labelWave, "WAVE " + std::to_string(wave) + "/" + std::to_string(numberWaveInMap));
    ShowLabel(labelHearts, std::to_string(hearts));
}

void GameController::DisplayNumberEnemyInWave(int number, bool isSea) {
    // The denominator only grows within a wave: reports of 12, 9 and 14 show "12/12", "9/12" and
    // "14/14".
    numberEnemyMaxInWave = std::max(numberEnemyMaxInWave, number);
    ShowLabel(tex_NumberEnemyInWave,
              std::to_string(std::max(number, 0)) + "/" + std::to_string(numberEnemyMaxInWave));
    SetShown(obj_BackgroundTextNumberEnemy, true);
    // A land report does not hide the boat icon, so in a mixed wave it stays until the next
    // countdown.
    if (isSea) SetShown(objIconBoat, true);
}

void GameController::DisplayTimeNextWave(const std::string& t) {
    // Zeroed so that the next wave's first report sets a new denominator instead of keeping a
    // larger one from this wave.
    numberEnemyMaxInWave = 0;
    EmptyEnemyCounter();
    SetShown(obj_BackgroundTextNumberEnemy, false);
    SetShown(objIconBoat, false);
    ShowLabel(labelCountTimeNextWave, t);
}

void GameController::EmptyEnemyCounter() {
    ShowLabel(tex_NumberEnemyInWave, "");
}

void GameController::OnOffAlarm(const std::string& type) {
    SetShown(alarmNewWaveEnemy, type == "On");
}

void GameController::Alarm() {
    SetShown(objectAlarm, true);
    Invoke("OffAlarm", kAlarmSeconds);
}

void GameController::OffAlarm() {
    SetShown(objectAlarm, false);
}

void GameController::DisplayMoneyEnoughBuyFire(int m) {
    const Color notEnough = colorButtonFireNotMoney.WithAlpha(1);
    for (const ButtonFireSprite& button : buttonFireSprite) {
        // Having exactly the price is enough: at a price of 50, 50 money shows white and 49 shows
        // the tint.
        const Color tint = m < button.moneyBuy ? notEnough : Color::White();
        if (SpriteRenderer* picture = button.buttonBuyFire.Get()) picture->color = tint;
        if (TextRenderer* price = button.moneyBuyFireText.Get()) price->color = tint;
    }
}

void GameController::DisplayTextGcoin(int gcoin) {
    TextRenderer* label = labelGcoin.Get();
    if (!label) return;
    const int shown = gcoin == kSavedGcoin ? SaveItem::GetCoin() : gcoin;
    label->text = std::to_string(shown);
    Pulse(labelGcoin, 2, 0.2f);
    // GcoinFontSize may give no size, and then the label keeps the one it has.
    if (std::optional<int> size = GcoinFontSize(shown)) label->fontSize = *size;
}

// --- Waves and the end of the level.

void GameController::CallNextWave() {
    if (WaveControllerBase* waves = enemyMoveControllerScript.Get())
        waves->CallWave();
    else
        log::Warning("GameController.CallNextWave: map " + std::to_string(mapIndex) +
                     " has no wave controller");
    const int offers = seams.numberWatchVideoToAddHeart ? seams.numberWatchVideoToAddHeart() : 0;
    // With 2 offers allowed and 15 hearts, the first two calls show the offer and the third does
    // not; at 20 hearts none is shown or counted.
    if (indexWatchVideo < offers && hearts <= kHeartsForOffer) {
        Run(seams.showHeartVideoOffer);
        ++indexWatchVideo;
    }
}

void GameController::YouWin() {
    if (outcome_ != Outcome::playing) {
        if (outcome_ == Outcome::lost)
            log::Warning("GameController.YouWin: the level is already lost; no win");
        return;
    }
    outcome_ = Outcome::won;
    isEndGame = true;
    EmptyEnemyCounter();
    // The Gcoin is paid at once, from the hearts held now, and does not wait for the delayed end
    // panel.
    AddGcoin();
    Invoke("DelayYouWin", timeEndGame);
}

void GameController::YouLose() {
    if (outcome_ == Outcome::won) {
        log::Warning("GameController.YouLose: the level is already won; no loss");
        return;
    }
    // AddHearts has usually set this already; a direct call to YouLose decides the level here.
    outcome_ = Outcome::lost;
    isEndGame = true;
    // Stops a repeated call, for example a direct one followed by the one AddHearts scheduled,
    // from opening the panel twice.
    if (!BeginEndSequence(Outcome::lost)) return;
    EmptyEnemyCounter();
    Run(seams.pauseGame, PauseType::endGame);
    CallMissionPopup("SetStarMission", [this] { Run(seams.setStarMission, kStarMissionYouLose); });
    Run(seams.buttonWinPauseFail, "Fail");
}

void GameController::DelayYouWin() {
    if (!BeginEndSequence(Outcome::won)) return;
    Run(seams.pauseGame, PauseType::endGame);
    Run(seams.buttonWinPauseFail, "Win");
    log::Info("YOU WIN");
}

bool GameController::BeginEndSequence(Outcome outcome) {
    // The outcome must match as well as the sequence being new, so a delayed call cannot end the
    // level with the opposite result.
    if (outcome_ != outcome || endSequenceRun_) return false;
    endSequenceRun_ = true;
    const bool won = outcome == Outcome::won;
    TF_TRACE("levelEnd", {"result", won ? "win" : "loss"},
             {"stars", won ? StarsForHearts(hearts, heartsAtStart) : 0}, {"hearts", hearts},
             {"gcoin", won ? gcoinWon_ : 0});
    return true;
}

// Not a plain getter: with 5 stars it also runs the rate note and counts up its saved number.
// BeginEndSequence therefore calls StarsForHearts directly.
int GameController::GetStarMap() {
    const int stars = StarsForHearts(hearts, heartsAtStart);
    if (stars == 5) DisplayNoteRate();
    return stars;
}

int GameController::GetGcoinNumberStar(int n) const {
    return GcoinWin::Star(n);
}

void GameController::AddGcoin() {
    const int before = SaveItem::GetCoin();
    SaveItem::AddCoin(GcoinWin::ForStars(GetStarMap()));
    // Measured as the change in the balance, so the trace reports what was really credited even if
    // AddCoin limits the amount.
    gcoinWon_ = SaveItem::GetCoin() - before;
}

void GameController::DisplayNoteRate() {
    const int shown = ReadSetting(keys::NumberDisplayRate());
    const bool offer = shown < kRateNoteShows;
    // At 19 the note is shown and 20 is saved; from 20 on it is hidden and nothing is written.
    if (offer) WriteSetting(keys::NumberDisplayRate(), shown + 1);
    SetShown(objNoteRateGame, offer);
}

// Keeps a failing pop-up from cutting its caller short. In YouLose an escaping exception would
// skip the "Fail" panel, and endSequenceRun_ would already block another attempt.
void GameController::CallMissionPopup(const char* what, const std::function<void()>& call) {
    try {
        Run(call);
    } catch (const std::exception& e) {
        log::Warning(std::string("GameController: the mission pop-up's ") + what + " failed (" + e.what() +
                     "); the level goes on");
    } catch (...) {
        log::Warning(std::string("GameController: the mission pop-up's ") + what +
                     " failed; the level goes on");
    }
}

// --- Tutorial hand.

void GameController::OnHandTest() {
    // An unset seam counts as -1, and a negative spot means there is nothing to point at, so the
    // hand is hidden.
    const int spot = seams.posPutFirecrackerIndex ? seams.posPutFirecrackerIndex() : -1;
    if (spot < 0) {
        OffHand();
        return;
    }
    isOffHand = false;
    Run(seams.resetCamera);
    GameObject* hand = objHand.Get();
    if (!hand) return;
    hand->SetActive(true);
    GameObject* path = hand->GetChild(0);
    if (Animator* animator = path ? path->GetComponent<Animator>() : nullptr)
        animator->SetInteger("TypeHand", spot);
    else
        log::Warning("GameController.OnHandTest: " + hand->name() +
                     " has no first child with an animator to take \"TypeHand\"");
}

void GameController::OffHand() {
    OffHandTest();
    isOffHand = true;
}

// Hides the hand without touching isOffHand; OffHand also sets the flag, which OnHandTest clears
// when it has a spot to show.
void GameController::OffHandTest() {
    SetShown(objHand, false);
}

void GameController::CallSoundSingle(const Clip& clip) {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySingle(clip);
}

}  // namespace tf
