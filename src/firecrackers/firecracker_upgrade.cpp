// Firecracker: the timed upgrade with its percentage label, and the sale.
#include <string>

#include "firecrackers/firecracker.h"
#include "firecrackers/firecracker_seams.h"
#include "firecrackers/firecracker_steps.h"
#include "level/game_controller.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"

namespace tf {

void Firecracker::UpLevel() {
    if (isHellFiring || levelIndex >= kFirecrackerLevels - 1 || isUpgrading) return;
    GameController* level = GameController::instance.Get();
    // The price of leaving the current level: with 50, 90, 160, 280, 0, going from level 1 to
    // level 2 costs 90. The last entry is never charged, as the top level returns above.
    const int cost = moneyUpEachLevel[static_cast<size_t>(levelIndex)];
    if (!level || level->GetMoney() < cost) return;
    PlayClip(clipUpLevel);
    level->AddMoney(-cost, true);
    // Set together with the payment, so a second call during the upgrade returns early and cannot
    // charge twice.
    isUpgrading = true;
    targetToFire = nullptr;
    StartCoroutine(TimeDelayUpgrade());
}

// The label counts 1 to 100 percent, one value a step; the upgrade completes one step after 100.
Task Firecracker::TimeDelayUpgrade() {
    const float step = timeUpEachLevel[static_cast<size_t>(levelIndex)] / 100.0f;
    const GameTime& clock = gameObject()->world()->time();
    const double start = clock.time();
    // `done` is recomputed from the clock, not counted up, so a slow frame skips percentages
    // instead of lengthening the upgrade. With a step of 0.02 s and 0.11 s gone, 5 steps are done
    // and the label reads 6%.
    for (int done = 0; done < 100; done = WholeStepsSince(start, clock.time(), step, 100)) {
        if (textUpgradePercent) textUpgradePercent->text = std::to_string(done + 1) + "%";
        // Waits until the absolute end of the current step, so late wake-ups do not add up.
        co_await WaitSeconds(static_cast<float>(start + (done + 1) * step - clock.time()));
    }
    CompleteUpgrade();
}

void Firecracker::CompleteUpgrade() {
    PlayClip(clipUpComplete);
    isUpgrading = false;
    if (textUpgradePercent) textUpgradePercent->text.clear();
    if (GameObject* effect = effectUpgrade.Get()) {
        // Off and on again restarts the burst even when the effect is still active from the
        // previous upgrade.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    // Read before levelIndex changes, then given to the new level's barrel, so the aim does not
    // jump.
    const float barrelAngle = Barrel() ? Barrel()->localEulerZ() : 0.0f;
    ++levelIndex;
    TF_TRACE("upgraded", {"kind", indexFC}, {"level", levelIndex},
             {"price", moneyUpEachLevel[static_cast<size_t>(levelIndex - 1)]});
    if (GameObject* barrel = Barrel()) barrel->SetLocalRotation(barrelAngle);
    ShowLevelParts();
    priceSell = priceSellEachLevel[static_cast<size_t>(levelIndex)];
    moneyUpLevel = moneyUpEachLevel[static_cast<size_t>(levelIndex)];
    RefreshDamage();
    SphereFire();
    // Reached only by the upgrade from level 0 to level 1; later ones do not start it again.
    if (levelIndex == 1) HellFireStart();
}

void Firecracker::Sell() {
    GameController* level = GameController::instance.Get();
    // The count goes down on map 1 alone, because the && skips the decrement elsewhere. Selling
    // the last one there calls the hook, if one is set.
    if (level && level->mapIndex == 1 && --numberFirecrackerCurrent <= 0) {
        numberFirecrackerCurrent = 0;
        if (const auto& notFix = FirecrackerSeams::Current().addFirecrackerNotFix) notFix();
    }
    gameObject()->SetActive(false);
    const int refund = priceSellEachLevel[static_cast<size_t>(levelIndex)];
    if (level) level->AddMoney(refund, true);
    TF_TRACE("sold", {"kind", indexFC}, {"level", levelIndex}, {"refund", refund});
}

}  // namespace tf
