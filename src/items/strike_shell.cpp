/*
 * Steers a shell to its aim point and sets it off there. Explode shows the blast, applies the
 * damage, hides the shell and then passes the kills to the plane and the callback, whichever is
 * set.
 */
#include "items/strike_shell.h"

#include <cmath>

#include "camera/vibrate_camera.h"
#include "items/blast.h"
#include "items/strike_plane.h"
#include "platform/core/world.h"
#include "presentation/shown.h"
#include "sound/sound_manager.h"

namespace tf {

void StrikeShell::Awake() {
    BindMethod("SetOffEfx", &StrikeShell::SetOffEfx);
}

void StrikeShell::Update() {
    GameObject& self = *gameObject();
    const Vec3 at = self.position();
    if (Distance2D(at, posTarget) <= kExplodeDistance) {
        Explode();
        return;
    }
    const Vec2 step = self.up() * (speedMove * self.world()->time().deltaTime());
    self.Translate({step.x, step.y, 0});
    const Vec3 now = self.position();
    // Angles count from the x axis but the shell flies along its up axis, hence the 90 degrees: a
    // target straight to the right gives 0 - 90 = -90, which turns up to the right.
    self.SetRotation(std::atan2(posTarget.y - now.y, posTarget.x - now.x) * 180 / kPi - 90);
}

void StrikeShell::Explode() {
    GameObject& self = *gameObject();
    const Vec3 at = self.position();
    if (GameObject* efx = efxShellBlast.Get()) {
        // The blast must outlast the shell, which is deactivated below.
        efx->SetParent(nullptr);
        efx->SetPosition(at);
        // A shell used again (the cannon's) plays its blast afresh, and keeps it its full time.
        efx->SetActive(false);
        efx->SetActive(true);
        CancelInvoke("SetOffEfx");
    }
    ShakeCamera(kShakeJolts);
    const int kills = items::Blast(at.xy(), radius, layerEnemy, damage);
    Invoke("SetOffEfx", kEffectSeconds);
    if (SoundManager* sound = SoundManager::instance.Get(); sound && clipBombRocket)
        sound->PlaySingle(clipBombRocket);
    self.SetActive(false);
    if (StrikePlane* p = plane.Get()) p->ShellExploded(kills);
    if (onExploded) onExploded(at, kills);
}

void StrikeShell::SetOffEfx() {
    SetShown(efxShellBlast, false);
}

}  // namespace tf
