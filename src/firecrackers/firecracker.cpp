/*
 * Gives a placed gun tower its start-up, level figures, damage dealing and bonus-map anchoring.
 * Start pays the price, copies sounds and cameras from the shared managers and shows the parts of
 * the current level. Level figures are kept in a plain table, from which the damage in force is
 * rebuilt, while the range also sets the scale of the ring. Damage reaches an enemy only after
 * LiveEnemy has accepted it.
 */
#include "firecrackers/firecracker.h"

#include "enemies/enemy.h"
#include "enemies/enemy_move_controller.h"
#include "firecrackers/firecracker_seams.h"
#include "firecrackers/firecracker_selection.h"
#include "firecrackers/menu_button_parameter.h"
#include "level/game_controller.h"
#include "level/game_data.h"
#include "platform/core/world.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "sound/sound_manager.h"

namespace tf {

// Binds the names by which the two hellfire steps can be scheduled; a kind with its own Awake must
// call this one too.
void Firecracker::Awake() {
    BindMethod("HoldHellfire", &Firecracker::HoldHellfire);
    BindMethod("HellFireReset", &Firecracker::HellFireReset);
}

// The cast is unchecked, so `selection` must hold a FirecrackerSelection or nothing; when it is
// empty the call does nothing.
void Firecracker::ChooseFeature() {
    if (auto* input = static_cast<FirecrackerSelection*>(selection.Get())) input->ChooseFeature();
}

void Firecracker::Start() {
    GameController* level = GameController::instance.Get();
    if (level && level->mapIndex == 1) ++numberFirecrackerCurrent;
    // The first firecracker raises the count from 0 to 1 and so makes these calls; later ones skip
    // them while the count stays above zero.
    if (GameController::numberFirecracker == 0) {
        GameController::numberFirecracker = 1;
        if (EnemyMoveController* waves = EnemyMoveController::instance.Get()) waves->CallWave(10);
        const FirecrackerSeams& seams = FirecrackerSeams::Current();
        if (seams.callFly) seams.callFly();
        if (seams.textureButtonWaveOnOff) seams.textureButtonWaveOnOff("Off");
    }
    firecrackerIndex = ++firecrackerIndexStatic;
    if (const SoundManager* sound = SoundManager::instance.Get()) {
        clipUpLevel = sound->clipUpLevel;
        clipUpComplete = sound->clipUpComplete;
        clipHellFire = sound->clipHellFire;
        clipButtonTargetNearest = sound->clipButtonTargetNearest;
        clipButtonTargetStrongest = sound->clipButtonTargetStrongest;
        clipButtonTargetWeakest = sound->clipButtonTargetWeakest;
        clipButtonSell = sound->clipButtonSell;
    }
    if (const MenuButtonParameter* menu = MenuButtonParameter::instance.Get()) {
        cameraButton = menu->cameraButton;
        cameraZoomMove = menu->cameraZoomMove;
    }
    priceSell = priceSellEachLevel[0];
    moneyUpLevel = moneyUpEachLevel[0];
    // The price goes in as a negative amount; without a level controller nothing is charged.
    if (level) level->AddMoney(-moneyUpEachLevel[0], true);
    if (textUpgradePercent) textUpgradePercent->text.clear();
    ShowLevelParts();
    // Needs the range figures already in place: with the zero defaults the ring would get scale 0.
    SphereFire();
    OnOffSphereFire(false);
    // World positions of the shadows, from which SetPosToBonus later makes its anchors.
    for (size_t i = 0; i < posShadow.size(); ++i)
        if (GameObject* shadow = firecrackerShadow[i].Get()) posShadow[i] = shadow->position();
    isChosen = true;
}

void Firecracker::ApplyLevelFigures(int indexFC) {
    const FirecrackerLevelFigures figures = LevelFiguresFC(indexFC);
    SetLevelFigures(figures.damagePerLevel, figures.sphereGunPerLevel);
}

// The plain table and the range must be stored before the two calls, which read them to rebuild
// the damage and the ring.
void Firecracker::SetLevelFigures(const LevelFigures& damage, const LevelFigures& range) {
    normalDamagePerLevel_ = damage;
    sphereGunPerLevel = range;
    RefreshDamage();
    SphereFire();
}

// Starts again from the plain table each time, so repeated calls never stack the factor: a figure
// of 10 with factor 2 stays 20 however often this runs, and the other levels keep their plain
// figure.
void Firecracker::RefreshDamage() {
    damagePerLevel = normalDamagePerLevel_;
    if (damageBoosted_) damagePerLevel[static_cast<size_t>(levelIndex)] *= multiDamageHellfire;
}

// The current level's body, barrel and shadow shown, the others hidden.
void Firecracker::ShowLevelParts() {
    for (int i = 0; i < kFirecrackerLevels; ++i) {
        const size_t k = static_cast<size_t>(i);
        for (const auto* parts : {&firecrackerObject, &firecrackerRotate, &firecrackerShadow})
            if (GameObject* o = (*parts)[k].Get()) o->SetActive(i == levelIndex);
    }
}

void Firecracker::SphereFire() {
    GameObject* ring = sphereFire.Get();
    const SpriteRenderer* sprite = ring ? ring->GetComponent<SpriteRenderer>() : nullptr;
    if (!sprite || !sprite->picture || sprite->picture->height() <= 0) return;
    const float s = sphereGunPerLevel[static_cast<size_t>(levelIndex)] /
                    (static_cast<float>(sprite->picture->height()) / 200.0f);
    ring->SetLocalScale({s, s, 0});
}

void Firecracker::OnOffSphereFire(bool on) {
    if (GameObject* ring = sphereFire.Get()) ring->SetActive(on);
}

// Only the exact text "On" starts the animation; any other text stops it. It reaches the current
// level's barrel alone.
void Firecracker::OnOffAnimationGun(const std::string& on) {
    GameObject* barrel = Barrel();
    if (Animator* animator = barrel ? barrel->GetComponent<Animator>() : nullptr)
        animator->SetBool("isGun", on == "On");
}

void Firecracker::Fire() {
    OnOffAnimationGun("On");
}

Enemy* Firecracker::LiveEnemy(const Handle<GameObject>& obj) {
    GameObject* o = obj.Get();
    if (!o || o->destroyed() || !o->activeInHierarchy()) return nullptr;
    Enemy* e = o->GetComponent<Enemy>();
    return e && e->heart > 0 ? e : nullptr;
}

// The effect call comes before the health test, so the killing hit gets it too. An enemy that is
// already dead on entry is ignored and the target stays set.
void Firecracker::LossHeartTarget(float damage, const Handle<GameObject>& enemy, int efx) {
    Enemy* e = LiveEnemy(enemy);
    if (!e) return;
    e->LossHeartEnemy(damage);
    e->EffectWhenHit(efx);
    if (e->heart <= 0) targetToFire = nullptr;
}

// Health is not tested after the hit, so a kill made here is noticed by the next call, which then
// drops the target.
void Firecracker::LossHeartTarget(float damage, const Handle<GameObject>& enemy) {
    if (Enemy* e = LiveEnemy(enemy))
        e->LossHeartEnemy(damage);
    else
        targetToFire = nullptr;
}

void Firecracker::PlayClip(const Clip& clip) const {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySingle(clip);
}

void Firecracker::FiredItem6(int perLoad) {
    hellFire = perLoad;
    isHellFiring = !isFire;
    // A charge of 99 still reads "Loading"; 100 offers the click.
    hellfireText = perLoad < 100 ? "Loading" : "Click->Fire";
}

// Bonus map: the firecracker and its shadow positions ride on anchors under its build spot.
void Firecracker::SetPosToBonus() {
    // Later calls land here and copy the anchors' present positions back, which carries the
    // firecracker along with the spot.
    if (obj_LandToPut) {
        if (obj_Distance) gameObject()->SetPosition(obj_Distance->position());
        for (size_t i = 0; i < posShadow.size(); ++i)
            if (arrayObj_Shadow[i]) posShadow[i] = arrayObj_Shadow[i]->position();
        return;
    }
    // With no spot yet nothing is stored, so the next call tries again.
    GameObject* spot = GameData::objPutFirecracker.Get();
    if (!spot) return;
    obj_LandToPut = spot;
    World& world = *gameObject()->world();
    const auto anchor = [&](const std::string& anchorName, Vec3 at) {
        GameObject* o = world.CreateObject(anchorName, spot);
        o->SetPosition(at);
        return Handle<GameObject>(o);
    };
    // Anchors are made at the present positions, so this first call moves nothing; it only fixes
    // the offsets from the spot.
    obj_Distance = anchor("obj_Distan", gameObject()->position());
    for (size_t i = 0; i < posShadow.size(); ++i)
        arrayObj_Shadow[i] = anchor("arrayObj_Shadow" + std::to_string(i), posShadow[i]);
}

}  // namespace tf
