/*
 * Sets up a placed gun tower, keeps its damage table and range ring in step with its level, and
 * passes hits on to enemies. ApplyLevelFigures loads the kind's figures, RefreshDamage derives the
 * table in force from them, and SphereFire sizes the ring from the range. The figures must be
 * loaded before Start, which already sizes the ring with them and charges the purchase. Both ways
 * of dealing damage go through LiveEnemy and share targetToFire, which they clear when the enemy
 * is dead.
 */
#include "firecrackers/parent_fire_creacker.h"

#include "enemies/enemy.h"
#include "enemies/enemy_move_controller.h"
#include "firecrackers/fire_creacker_selection.h"
#include "firecrackers/firecracker_seams.h"
#include "firecrackers/menu_button_parameter.h"
#include "level/game_controller.h"
#include "level/game_data.h"
#include "platform/core/world.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "sound/sound_manager.h"

namespace tf {

void ParentFireCreacker::Awake() {
    BindMethod("HoldHellfire", &ParentFireCreacker::HoldHellfire);
    BindMethod("HellFireReset", &ParentFireCreacker::HellFireReset);
}

void ParentFireCreacker::ChooseFeature() {
    // The cast is unchecked, so only a FireCreackerSelection may ever be put in this handle.
    if (auto* input = static_cast<FireCreackerSelection*>(selection.Get())) input->ChooseFeature();
}

void ParentFireCreacker::Start() {
    GameController* level = GameController::instan.Get();
    if (level && level->mapIndex == 1) ++numberFireCrackerCurrent;
    // Only the tower that finds the shared counter at 0 opens the waves. The counter is set before
    // the calls, so towers started later skip this block until something puts it back to 0.
    if (GameController::numberFireCreacker == 0) {
        GameController::numberFireCreacker = 1;
        if (EnemyMoveController* waves = EnemyMoveController::instan.Get()) waves->CallWave(10);
        const FireCrackerSeams& seams = FireCrackerSeams::Current();
        if (seams.callFly) seams.callFly();
        if (seams.textureButtonWaveOnOff) seams.textureButtonWaveOnOff("Off");
    }
    fireCrackerIndex = ++fireCrackerIndexStatic;
    if (const SoundManager* sound = SoundManager::instan.Get()) {
        clipUpLevel = sound->clipUpLevel;
        clipUpComplete = sound->clipUpComplete;
        clipHellFire = sound->clipHellFire;
        clipButtonTargetNearest = sound->clipButtonTargetNearest;
        clipButtonTargetStrongest = sound->clipButtonTargetStrongest;
        clipButtonTargetWeakest = sound->clipButtonTargetWeakest;
        clipButtonSell = sound->clipButtonSell;
    }
    if (const MenuButtonParameter* menu = MenuButtonParameter::instan.Get()) {
        cameraButton = menu->cameraButton;
        cameraZommMove = menu->cameraZoomMove;
    }
    priceSell = priceSellEachLevel[0];
    // Entry 0 serves twice: it is charged just below as the purchase, and it is kept as the
    // current upgrade price.
    moneyUpLevel = moneyUpEachLevel[0];
    if (level) level->AddMoney(-moneyUpEachLevel[0], true);
    if (textPhanTramUpLevel) textPhanTramUpLevel->text.clear();
    ShowLevelParts();
    SphereFire();
    OnOffSphereFire(false);
    // World positions are recorded here for SetPosToBonus to anchor later. A missing shadow leaves
    // its entry unchanged.
    for (size_t i = 0; i < posSadow.size(); ++i)
        if (GameObject* shadow = fireCreackerShadow[i].Get()) posSadow[i] = shadow->position();
    isChosed = true;
}

void ParentFireCreacker::ApplyLevelFigures(int indexFC) {
    const FireCrackerLevelFigures figures = LevelFiguresFC(indexFC);
    normalDamagePerLevel_ = figures.damagePerLevel;
    sphereGunPerLevel = figures.sphereGunPerLevel;
    RefreshDamage();
    SphereFire();
}

void ParentFireCreacker::RefreshDamage() {
    // Starting again from the plain figures keeps the factor from piling up: with a figure of 100
    // and a factor of 2, repeated calls give 200 each time, not 400.
    damagePerLevel = normalDamagePerLevel_;
    if (damageBoosted_) damagePerLevel[static_cast<size_t>(levelIndex)] *= multiDamageHellfire;
}

// The current level's body, barrel and shadow shown, the others hidden.
void ParentFireCreacker::ShowLevelParts() {
    for (int i = 0; i < kFireCrackerLevels; ++i) {
        const size_t k = static_cast<size_t>(i);
        for (const auto* parts : {&fireCreackerObject, &fireCreackerRotat, &fireCreackerShadow})
            if (GameObject* o = (*parts)[k].Get()) o->SetActive(i == levelIndex);
    }
}

void ParentFireCreacker::SphereFire() {
    GameObject* ring = sphereFire.Get();
    const SpriteRenderer* sprite = ring ? ring->GetComponent<SpriteRenderer>() : nullptr;
    // Without a picture of positive height the old scale stays, which also keeps the division
    // below from dividing by zero.
    if (!sprite || !sprite->picture || sprite->picture->height() <= 0) return;
    // A range of 3 with a picture 400 pixels high gives 3 / (400 / 200) = 1.5.
    const float s = sphereGunPerLevel[static_cast<size_t>(levelIndex)] /
                    (static_cast<float>(sprite->picture->height()) / 200.0f);
    ring->SetLocalScale({s, s, 0});
}

void ParentFireCreacker::OnOffSphereFire(bool on) {
    if (GameObject* ring = sphereFire.Get()) ring->SetActive(on);
}

// Only the exact text "On" starts the gun animation; every other text stops it.
void ParentFireCreacker::OnOffAnimationGun(const std::string& on) {
    GameObject* barrel = Barrel();
    if (Animator* animator = barrel ? barrel->GetComponent<Animator>() : nullptr)
        animator->SetBool("isGun", on == "On");
}

void ParentFireCreacker::Fire() {
    OnOffAnimationGun("On");
}

Enemy* ParentFireCreacker::LiveEnemy(const Handle<GameObject>& obj) {
    GameObject* o = obj.Get();
    if (!o || o->destroyed() || !o->activeInHierarchy()) return nullptr;
    Enemy* e = o->GetComponent<Enemy>();
    return e && e->heart > 0 ? e : nullptr;
}

// An enemy already dead or gone returns early and leaves targetToFire alone. Health is read again
// after the hit, so a killing shot still shows its effect and drops the target in the same call.
void ParentFireCreacker::LossHeartTarget(float damage, const Handle<GameObject>& enemy, int efx) {
    Enemy* e = LiveEnemy(enemy);
    if (!e) return;
    e->LossHeartEnemy(damage);
    e->EffectWhenCatrigded(efx);
    if (e->heart <= 0) targetToFire = nullptr;
}

// A killing hit leaves targetToFire set here; a later call for that enemy finds it dead and clears
// it.
void ParentFireCreacker::LossHeartTarget(float damage, const Handle<GameObject>& enemy) {
    if (Enemy* e = LiveEnemy(enemy))
        e->LossHeartEnemy(damage);
    else
        targetToFire = nullptr;
}

void ParentFireCreacker::PlayClip(const Clip& clip) const {
    if (SoundManager* sound = SoundManager::instan.Get()) sound->PlaySingle(clip);
}

void ParentFireCreacker::FiredItem6(int perLoad) {
    hellFire = perLoad;
    isHellFiring = !isFire;
    // A charge of 99 still reads "Loading"; 100 is the first value that offers the shot.
    texFiedItem6 = perLoad < 100 ? "Loading" : "Click->Fire";
}

// Bonus map: the firecracker and its shadow positions ride on anchors under its build spot.
void ParentFireCreacker::SetPosToBonus() {
    if (obj_LandToPut) {
        if (obj_Distan) gameObject()->SetPosition(obj_Distan->position());
        for (size_t i = 0; i < posSadow.size(); ++i)
            if (arrayObj_Shadow[i]) posSadow[i] = arrayObj_Shadow[i]->position();
        return;
    }
    // Reached until a build spot is known. The first call that finds one creates the anchors as
    // its children at the present positions; later calls take the branch above and copy the
    // anchors' positions back.
    GameObject* spot = GameData::objPutFireCracker.Get();
    if (!spot) return;
    // The spot is remembered for this tower, so a later change of the shared GameData handle does
    // not move it to another one.
    obj_LandToPut = spot;
    World& world = *gameObject()->world();
    const auto anchor = [&](const std::string& anchorName, Vec3 at) {
        GameObject* o = world.CreateObject(anchorName, spot);
        o->SetPosition(at);
        return Handle<GameObject>(o);
    };
    obj_Distan = anchor("obj_Distan", gameObject()->position());
    for (size_t i = 0; i < posSadow.size(); ++i)
        arrayObj_Shadow[i] = anchor("arrayObj_Shadow" + std::to_string(i), posSadow[i]);
}

}  // namespace tf
