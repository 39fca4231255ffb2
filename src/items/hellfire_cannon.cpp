/*
 * Runs a player-fired cannon as a loop of charge, shot and recharge. Each frame Update refreshes
 * the ready marker and may start the first-use lesson; the click handler spends the charge,
 * launches a shell and schedules DisplayPersend, which counts persend up to 100 and then calls
 * fired to restore the charge. isFired6 says whether a shot is available, and shellIndex names the
 * shell that is fired now and recalled at the end of that recharge.
 */
#include "items/hellfire_cannon.h"

#include <algorithm>

#include "firecrackers/firecracker_selection.h"
#include "items/item_events.h"
#include "items/lesson_pause.h"
#include "items/strike_shell.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/shown.h"
#include "progress/settings_access.h"

namespace tf {
namespace {

float TimeScale(const GameObject& o) {
    return o.world()->time().timeScale();
}

}  // namespace

// std::clamp needs ordered bounds, so negative money counts as 0. A price of 300 with 200 in hand
// gives 200, and a negative price gives 0.
int CannonPurchase(int price, int money) {
    return std::clamp(price, 0, std::max(money, 0));
}

void HellfireCannon::Awake() {
    Firecracker::Awake();
    // The name must match the string given to InvokeRepeating and CancelInvoke, or the recharge
    // would not find its step.
    BindMethod("DisplayPersend", &HellfireCannon::DisplayPersend);
}

void HellfireCannon::Start() {
    // The drop pays the purchase from the level's money without asking: never below 0.
    if (const GameController* level = GameController::instance.Get())
        moneyUpEachLevel[0] = CannonPurchase(moneyUpEachLevel[0], level->GetMoney());
    LevelFigures damage{};
    damage.fill(kShellDamage);
    SetLevelFigures(damage, rangePerLevel);
    Firecracker::Start();
    hellfireText = "Click->Fire";
}

void HellfireCannon::Update() {
    ChooseFeature();
    CommonFirecracker();
    FireStraight1();
    FiredItem6(persend);
}

void HellfireCannon::FireStraight1() {
    if (!CheckEnemy() || !isFire) {
        SetShown(obj_fired, false);
        return;
    }
    // While recharging, the marker stays as the shot left it, hidden.
    if (!isFired6) return;
    SetShown(obj_fired, true);
    if (ReadSetting(keys::FirstItem6()) == 0 && TimeScale(*gameObject()) >= 0.5f) StartLesson();
}

void HellfireCannon::StartLesson() {
    GameController* level = GameController::instance.Get();
    if (!level || level->isTutorialItem6) return;
    // While another pause holds the game the lesson waits; resuming a pause it never took would
    // stop the game instead.
    if (!items::TakeLessonPause(kPauseType)) return;
    if (auto* input = static_cast<FirecrackerSelection*>(selection.Get()))
        input->StopParameterUpdateTutorial();
    SetShown(obj_HandItem6, true);
    level->isTutorialItem6 = true;
}

void HellfireCannon::EndLesson() {
    SetShown(obj_HandItem6, false);
    if (GameController* level = GameController::instance.Get()) level->isTutorialItem6 = false;
    WriteSetting(keys::FirstItem6(), 1);
    items::EndLessonPause(kPauseType);
}

void HellfireCannon::ChooseItem6() {
    if (isChooseItem6) return;
    // Set before the coroutine starts, so choosing the cannon again cannot queue a second move of
    // the hand.
    isChooseItem6 = true;
    StartCoroutine(SetPosTutoItem6());
}

Task HellfireCannon::SetPosTutoItem6() {
    // Real time runs on while the lesson holds the game paused. The hand and button are looked up
    // after the wait, so the checks see their present state.
    co_await WaitRealSeconds(kHandDelaySeconds);
    GameObject* hand = obj_HandItem6.Get();
    const GameObject* button = gameObject()->world()->Find(kHandTarget);
    if (hand && button && hand->activeSelf() && TimeScale(*gameObject()) <= 0.1f)
        hand->SetPosition(button->position());
}

void HellfireCannon::WhenClickFireItem6() {
    Firecracker::WhenClickFireItem6();
    GameObject* target = targetToFire.Get();
    if (!isFire || !isFired6 || !target) return;
    if (const GameObject* hand = obj_HandItem6.Get();
        hand && hand->activeSelf() && TimeScale(*gameObject()) <= 0.1f)
        EndLesson();
    Shoot(*target);
    StartCoroutine(fireChangSprite());
    isFired6 = false;
    persend = 0;
    // With timeFired at 6.8 the step is 0.068 seconds: 100 calls count from 1 to 100 and the 101st
    // restores the charge, about 6.87 seconds after the shot.
    const float step = timeFired / 100;
    InvokeRepeating("DisplayPersend", step, step);
    SetShown(obj_fired, false);
}

void HellfireCannon::Shoot(GameObject& target) {
    if (cannonShells.empty()) return;
    shellIndex %= static_cast<int>(cannonShells.size());
    GameObject* shell = cannonShells[static_cast<size_t>(shellIndex)].Get();
    auto* flight = shell ? shell->GetComponent<StrikeShell>() : nullptr;
    if (!flight) return;
    shell->SetParent(nullptr);
    shell->SetPosition(gameObject()->position());
    const GameObject* barrel = Barrel();
    shell->SetRotation(barrel ? barrel->eulerZ() : 0);
    flight->speedMove = speedMoveCartridge;
    flight->posTarget = target.position();
    flight->posTarget.z = 0;
    flight->damage = kShellDamage;
    // The callback captures nothing, so it holds no reference to the cannon.
    flight->onExploded = [](Vec3 at, int kills) { items::ReportGunShot("item6", at, kills); };
    // Activated last, so the shell goes live with its target, speed and damage already set.
    shell->SetActive(true);
    PlayClip(clipFire);
}

Task HellfireCannon::fireChangSprite() {
    auto* sprite = Barrel() ? Barrel()->GetComponent<SpriteRenderer>() : nullptr;
    if (sprite && spriteFire) sprite->picture = spriteFire;
    co_await WaitSeconds(kFireSpriteSeconds);
    // The barrel of the level in force now, in case an upgrade came in between.
    if (auto* now = Barrel() ? Barrel()->GetComponent<SpriteRenderer>() : nullptr; now && spriteNormal)
        now->picture = spriteNormal;
}

void HellfireCannon::DisplayPersend() {
    if (persend >= 100) {
        CancelInvoke("DisplayPersend");
        if (TextRenderer* t = tex_Fired.Get()) t->text.clear();
        persend = 100;
        fired();
        return;
    }
    ++persend;
    if (TextRenderer* t = tex_Fired.Get()) t->text = std::to_string(persend) + "%";
}

void HellfireCannon::fired() {
    isFired6 = true;
    if (cannonShells.empty()) return;
    // The index moves on here and not in Shoot, so the shell recalled is the one just fired. With
    // three shells, index 2 wraps to 0.
    const size_t k = static_cast<size_t>(shellIndex) % cannonShells.size();
    if (GameObject* shell = cannonShells[k].Get()) {
        shell->SetActive(false);
        shell->SetParent(gameObject());
        shell->SetLocalPosition({});
    }
    shellIndex = static_cast<int>((k + 1) % cannonShells.size());
}

}  // namespace tf
