/*
 * Switches a beam on and off with the barrel's lock, and turns and stretches it to reach its
 * target. Update settles the lock before BeamStep reads it, and BeamStep calls Fire once per lock,
 * with isBeamOn as the latch. StartBeam then hands over to a repeating call that runs apart from
 * Update until EndBeam cancels it.
 */
#include "firecrackers/beam_firecracker.h"

#include <cmath>

#include "sound/sound_manager.h"

namespace tf {

void BeamFirecracker::Update() {
    ChooseFeature();
    CommonFirecracker();
    BeamStep();
}

void BeamFirecracker::BeamStep() {
    if (!CheckEnemy()) {
        // With no enemy only the beam object is hidden here; the loop sound and the repeating call
        // are left to EndBeam. The activeSelf test avoids doing it again every frame.
        if (GameObject* beam = cartridge.Get(); beam && beam->activeSelf()) SetOffObj(*beam);
        return;
    }
    if (isUpgrading || !isFire) {
        SwitchOff();
    } else if (!isBeamOn) {
        isBeamOn = true;
        Fire();
    }
}

void BeamFirecracker::SwitchOff() {
    // Cleared before the early return, so the next lock fires even if no beam has been in use yet.
    isBeamOn = false;
    GameObject* beam = cartridge.Get();
    if (!beam) return;
    OnOffAnimationGun("Off");
    SetOffObj(*beam);
}

void BeamFirecracker::RotationObj(GameObject& barrel) {
    GameObject* beam = cartridge.Get();
    if (!beam) return;
    beam->SetParent(&barrel);
    beam->SetRotation(barrel.rotation());
}

void BeamFirecracker::SetOnChildObj(GameObject& obj) {
    obj.SetActive(true);
    for (const auto& child : obj.children()) child->SetActive(true);
}

void BeamFirecracker::ScaleToTarget(GameObject& origin, const GameObject& target) {
    if (!CheckEnemy() || heightCartridge <= 0) return;
    const float d = Distance2D(target.position(), origin.position());
    // A beam 1.2 units long with its target 3 units away gets a y scale of 3 / 1.2 = 2.5.
    origin.SetLocalScale({origin.localScale().x, d / heightCartridge, 0});
}

void BeamFirecracker::RotationScaleFlowTarget(GameObject& origin, const GameObject& target) {
    if (!CheckEnemy()) return;
    const Vec3 d = target.position() - origin.position();
    // atan2 counts from the x axis but the beam lies along y, hence the quarter turn: a target
    // straight above gives 90 - 90 = 0.
    origin.SetRotation(std::atan2(d.y, d.x) * kRad2Deg - 90.0f);
    ScaleToTarget(origin, target);
}

void BeamFirecracker::SetOffObj(GameObject& obj) {
    for (const auto& child : obj.children()) child->SetActive(false);
    obj.SetActive(false);
}

void BeamFirecracker::PlayLoopSound() {
    if (SoundManager* sound = SoundManager::instance.Get()) (sound->*Loop().play)(clipFire, firecrackerIndex);
}

void BeamFirecracker::StopLoopSound() {
    if (SoundManager* sound = SoundManager::instance.Get()) (sound->*Loop().stop)(clipFire, firecrackerIndex);
}

bool BeamFirecracker::BeamHolds() const {
    return isFire && LiveEnemy(targetToFire) && gameObject()->activeInHierarchy();
}

void BeamFirecracker::StartBeam(const std::string& method, float delay, float period) {
    Firecracker::Fire();
    cartridge = objCartridge;
    GameObject* beam = cartridge.Get();
    GameObject* barrel = Barrel();
    if (!beam || !barrel) return;
    beam->SetParent(gameObject());
    beam->SetPosition(gameObject()->position());
    RotationObj(*barrel);
    SetOnChildObj(*beam);
    PlayLoopSound();
    // Cancelled first so that a repeated shot leaves one schedule running, not two.
    CancelInvoke(method);
    InvokeRepeating(method, delay, period);
}

void BeamFirecracker::EndBeam(const std::string& method) {
    StopLoopSound();
    OnOffAnimationGun("Off");
    if (GameObject* beam = cartridge.Get()) SetOffObj(*beam);
    CancelInvoke(method);
}

void BeamFirecracker::ParkUnderRoot(GameObject& part) {
    part.SetParent(gameObject());
    part.SetActive(false);
}

}  // namespace tf
