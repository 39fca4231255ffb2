/*
 * Switches a beam on once per lock and provides the steps a kind needs to run it. Each tick
 * handles selection and targeting first, so FireLaze1() sees this tick's isFire and target when it
 * decides between Fire() and switching off. StartBeam() mounts and shows the beam and schedules
 * the kind's periodic method; BeamHolds() and EndBeam() serve that method to carry on or finish.
 * The state shared between them is cartridge, which is empty until the first shot, so it is tested
 * before use.
 */
#include "firecrackers/fire_laze.h"

#include <cmath>

#include "sound/sound_manager.h"

namespace tf {

void FireLaze::Update() {
    ChooseFeature();
    CommonFireCreacker();
    FireLaze1();
}

void FireLaze::FireLaze1() {
    if (!CheckEnemy()) {
        // The activeSelf test keeps SetOffObj() from running again on each tick without an enemy.
        if (GameObject* beam = cartridge.Get(); beam && beam->activeSelf()) SetOffObj(*beam);
        return;
    }
    if (isUpleveling || !isFire) {
        SwitchOff();
    } else if (!isLaze) {
        // Marks the lock as served, so Fire() runs once and the scheduled step carries the beam
        // from there.
        isLaze = true;
        Fire();
    }
}

void FireLaze::SwitchOff() {
    isLaze = false;
    GameObject* beam = cartridge.Get();
    if (!beam) return;
    OnOffAnimationGun("Off");
    SetOffObj(*beam);
}

void FireLaze::RotationObj(GameObject& barrel) {
    GameObject* beam = cartridge.Get();
    if (!beam) return;
    beam->SetParent(&barrel);
    beam->SetRotation(barrel.rotation());
}

void FireLaze::SetOnChileObj(GameObject& obj) {
    obj.SetActive(true);
    for (const auto& child : obj.children()) child->SetActive(true);
}

void FireLaze::ScaleToTarget(GameObject& origin, const GameObject& target) {
    if (!CheckEnemy() || heightCartrigde <= 0) return;
    const float d = Distance2D(target.position(), origin.position());
    // With heightCartrigde 2 and a target 5 units away, the y scale becomes 2.5; the width stays
    // as it was.
    origin.SetLocalScale({origin.localScale().x, d / heightCartrigde, 0});
}

void FireLaze::RotationScaleFlowTarget(GameObject& origin, const GameObject& target) {
    if (!CheckEnemy()) return;
    const Vec3 d = target.position() - origin.position();
    // The beam's length runs along its y axis, hence the 90 degrees taken off: a target straight
    // above gives 90 - 90 = 0, one to the right 0 - 90 = -90.
    origin.SetRotation(std::atan2(d.y, d.x) * kRad2Deg - 90.0f);
    ScaleToTarget(origin, target);
}

void FireLaze::SetOffObj(GameObject& obj) {
    for (const auto& child : obj.children()) child->SetActive(false);
    obj.SetActive(false);
}

void FireLaze::PlayLoopSound() {
    if (SoundManager* sound = SoundManager::instan.Get()) (sound->*Loop().play)(clipFire, fireCrackerIndex);
}

void FireLaze::StopLoopSound() {
    if (SoundManager* sound = SoundManager::instan.Get()) (sound->*Loop().stop)(clipFire, fireCrackerIndex);
}

bool FireLaze::BeamHolds() const {
    return isFire && LiveEnemy(targetToFire) && gameObject()->activeInHierarchy();
}

void FireLaze::StartBeam(const std::string& method, float delay, float period) {
    ParentFireCreacker::Fire();
    cartridge = objCartrigde;
    GameObject* beam = cartridge.Get();
    GameObject* barrel = Barrel();
    if (!beam || !barrel) return;
    // Placed at the firecracker's position first and only then hung on the barrel, so the beam
    // starts from there whatever pose the last shot left it in.
    beam->SetParent(gameObject());
    beam->SetPosition(gameObject()->position());
    RotationObj(*barrel);
    SetOnChileObj(*beam);
    PlayLoopSound();
    CancelInvoke(method);
    InvokeRepeating(method, delay, period);
}

void FireLaze::EndBeam(const std::string& method) {
    StopLoopSound();
    OnOffAnimationGun("Off");
    if (GameObject* beam = cartridge.Get()) SetOffObj(*beam);
    CancelInvoke(method);
}

void FireLaze::ParkUnderRoot(GameObject& part) {
    part.SetParent(gameObject());
    part.SetActive(false);
}

}  // namespace tf
