// The burst shooter shared by the minigun and the rocket firecracker: while the barrel is locked
// on a live target it fires bursts of n shots, then pauses; an upgrade ends the running burst.
#pragma once

#include "firecrackers/firecracker.h"
#include "firecrackers/firecracker_tables.h"

namespace tf {

// Seconds between two shots of a burst: the wished spacing, or less so that the n shots fit in
// the pause (minus a millisecond).
float BurstShotSpacing(float pause, float wished, float shots);

class BurstFirecracker : public Firecracker {
  public:
    // --- Scene-set values, per level.
    LevelFloats timeDelayTurnGunEachLevel{};       // pause between bursts
    LevelFloats timeDelayOneCartridgeInTurn{};     // wished spacing of the shots
    LevelFloats numberCartridgeOfTurnEachLevel{};  // shots per burst

    // --- Set in code (game-clock times).
    double timeTurnGun = 0;   // the next burst may start after this
    double timeGun = 0;       // the next shot may be fired after this
    bool isTurnGun = false;   // a burst is running
    int numberCartridge = 0;  // shots of the running burst

    // Selection, targeting, then the burst step.
    void Update() override;
    void CallSoundFire() const { PlayClip(clipFire); }

  private:
    void BurstStep();
};

}  // namespace tf
