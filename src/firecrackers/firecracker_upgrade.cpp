// ParentFireCreacker: the timed upgrade with its percentage label, and the sale.
#include <string>

#include "firecrackers/firecracker_seams.h"
#include "firecrackers/firecracker_steps.h"
#include "firecrackers/parent_fire_creacker.h"
#include "level/game_controller.h"
#include "platform/core/world.h"

namespace tf {

// Does nothing during a hellfire, at the top level or while an upgrade runs. Money exactly equal
// to the cost is enough.
void ParentFireCreacker::UpLevel() {
    if (isHellFiring || levelIndex >= kFireCrackerLevels - 1 || isUpleveling) return;
    GameController* level = GameController::instan.Get();
    const int cost = moneyUpEachLevel[static_cast<size_t>(levelIndex)];
    if (!level || level->GetMoney() < cost) return;
    PlayClip(clipUpLevel);
    level->AddMoney(-cost, true);
    // Set before the coroutine starts, so a further call during the countdown returns at the top
    // and the cost is charged once.
    isUpleveling = true;
    targetToFire = nullptr;
    StartCoroutine(TimeDelayUplevel());
}

// The label counts 1 to 100 percent, one value a step; the upgrade completes one step after 100.
Task ParentFireCreacker::TimeDelayUplevel() {
    const float step = timeUpEachLevel[static_cast<size_t>(levelIndex)] / 100.0f;
    const GameTime& clock = gameObject()->world()->time();
    const double start = clock.time();
    for (int done = 0; done < 100; done = WholeStepsSince(start, clock.time(), step, 100)) {
        if (textPhanTramUpLevel) textPhanTramUpLevel->text = std::to_string(done + 1) + "%";
        // Waits for an absolute moment instead of a fixed step, so a late frame does not delay
        // later ones. With a 5 s upgrade the step is 0.05, and at done = 9 the wait ends 0.5 s
        // after the start.
        co_await WaitSeconds(static_cast<float>(start + (done + 1) * step - clock.time()));
    }
    CompleteUpgrade();
}

void ParentFireCreacker::CompleteUpgrade() {
    PlayClip(clipUpComplete);
    isUpleveling = false;
    if (textPhanTramUpLevel) textPhanTramUpLevel->text.clear();
    if (GameObject* effect = effectUplevel.Get()) {
        // Switching off first makes the burst play again even if the effect is still active from
        // the previous upgrade.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    // Read before the index rises and applied after it, so the new level's barrel keeps pointing
    // where the old one did.
    const float barrelAngle = Barrel() ? Barrel()->localEulerZ() : 0.0f;
    ++levelIndex;
    if (GameObject* barrel = Barrel()) barrel->SetLocalRotation(barrelAngle);
    ShowLevelParts();
    priceSell = priceSellEachLevel[static_cast<size_t>(levelIndex)];
    moneyUpLevel = moneyUpEachLevel[static_cast<size_t>(levelIndex)];
    RefreshDamage();
    SphereFire();
    if (levelIndex == 1) HellFireStart();
}

void ParentFireCreacker::Sell() {
    GameController* level = GameController::instan.Get();
    // The count drops only on map 1, because the tests before the decrement short-circuit. Selling
    // the last one takes it from 1 to 0 and fires the callback, if one is set.
    if (level && level->mapIndex == 1 && --numberFireCrackerCurrent <= 0) {
        numberFireCrackerCurrent = 0;
        if (const auto& notFix = FireCrackerSeams::Current().addFireCrackerNotFix) notFix();
    }
    gameObject()->SetActive(false);
    if (level) level->AddMoney(priceSellEachLevel[static_cast<size_t>(levelIndex)], true);
}

}  // namespace tf
