// The behaviour shared by every placed firecracker (gun tower): its upgrade level 0..4 and the
// figures of each level, the choice of a target in range by the target mode, the barrel turning
// towards it, the timed upgrade with its percentage label, the sale, the charged hellfire (a
// temporary damage factor) and, on the bonus map, following its moving build spot.
//
// The kinds derive from it and add their way of firing; each runs ChooseFeature(),
// CommonFirecracker() and its firing step every frame tick, and its RefreshFigures() before the
// start-up step (Start). The scene-set values are filled by the template builder.
//
// Damage: `damagePerLevel` is the table in force, the level figures with the hellfire factor on
// the current level while the hellfire burns. It is rebuilt from the level figures whenever any of
// them changes (figures, level, hellfire), so every order of upgrade, figure update and hellfire
// ends on the level's own figure.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "firecrackers/firecracker_tables.h"
#include "firecrackers/level_figures.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/layers.h"
#include "platform/render/text_renderer.h"

namespace tf {

class Enemy;

class Firecracker : public Behaviour {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    // --- Shared by every firecracker of the process.
    static inline int firecrackerIndexStatic = 0;    // firecrackers started so far; never reset
    static inline int numberFirecrackerCurrent = 0;  // firecrackers standing on map 1

    // --- Scene-set values.
    std::string name;  // display name for the action menu ("MINIGUN", "ROCKET", ...)
    Clip clipFire;
    float speedRotation = 0;  // barrel turn, degrees per second
    LevelInts priceSellEachLevel{};
    LevelInts moneyUpEachLevel{};  // [0] purchase price; [L] the upgrade from level L
    LevelFloats timeUpEachLevel{};
    LevelFloats timeHellfire{};   // recharge seconds per level (the charge takes 101/100 of it)
    float timeHoldHellfire = 10;  // hellfire duration in half-steps of 0.4 s
    float multiDamageHellfire = 2;
    Handle<GameObject> effectUpgrade, sphereFire, objectPictureHellFire, objHellfire;
    std::array<Handle<GameObject>, kFirecrackerLevels> firecrackerObject, firecrackerRotate,
        firecrackerShadow;
    LayerMask enemyLayerMask = 0;
    Handle<TextRenderer> textUpgradePercent;
    float epsilon = 0.01f;  // range tolerance
    float distancePlusSphereGunToRotate = 0.86f;

    // --- Set in code.
    int indexFC = 0;              // the kind, 1..6: each kind sets it when it is made
    Handle<Behaviour> selection;  // the input side (a FirecrackerSelection), when there is one
    int priceSell = 0;
    int moneyUpLevel = 0;
    int hellFire = 0;  // hellfire charge, percent
    std::string nameTargetOldRotate = "TargetNearest";
    int levelIndex = 0;
    int firecrackerIndex = 0;
    Clip clipUpLevel, clipUpComplete, clipHellFire, clipButtonTargetNearest, clipButtonTargetStrongest,
        clipButtonTargetWeakest, clipButtonSell;
    LevelFigures damagePerLevel{};                      // in force: see the damage note above
    LevelFigures sphereGunPerLevel{};                   // range radius per level
    std::vector<Handle<GameObject>> ListEnemyCollider;  // objects found by the last target search
    std::array<Vec3, kFirecrackerLevels> posShadow{};
    Handle<Camera> cameraButton, cameraZoomMove;
    bool isHellFiring = false;
    float holdHellfire = 0;  // hellfire time used, half-steps
    int hellFirePercent = 0;
    bool isUpgrading = false;
    Handle<GameObject> obj_LandToPut, obj_Distance;
    std::array<Handle<GameObject>, kFirecrackerLevels> arrayObj_Shadow;
    Handle<GameObject> targetToFire;
    bool isFire = false;          // barrel locked: the kind may fire
    bool isTypeRotation = false;  // false smooth turn, true locked aim
    Handle<GameObject> targetRotateOld;
    bool isChosen = false;
    std::string hellfireText = "Hell Fire";

    // Start-up step: counters, purchase, sounds, cameras, ring, shadows (kinds run RefreshFigures first).
    void Awake() override;
    void Start() override;

    // --- Per tick.
    // Selection and menu clicks while selected, by the input side beside this firecracker.
    void ChooseFeature();
    void CommonFirecracker();

    // --- Targets and aim.
    bool CheckEnemy();  // a live target is set; otherwise gun off, isFire false
    bool IsTargetInSights(float dis) const;
    Handle<GameObject> ChooseTarget(const std::string& mode);
    void OnOffAnimationGun(const std::string& on);
    virtual void Fire();
    // With hit effect `efx` (0 bullet, 1 rocket); the target is dropped once it is dead.
    void LossHeartTarget(float damage, const Handle<GameObject>& enemy, int efx);
    // Without effect; a target already dead or gone is dropped instead.
    void LossHeartTarget(float damage, const Handle<GameObject>& enemy);
    void targetInSubway() { targetToFire = nullptr; }

    // --- Figures and ring.
    void SphereFire();
    void OnOffSphereFire(bool on);

    // --- Player actions.
    void UpLevel();  // refused without money, at level 4, while the hellfire burns or an upgrade runs
    void Sell();
    virtual void HellFire();
    virtual void HellFireStart();
    void HoldHellfire();  // scheduled every 0.4 s while the hellfire burns
    void HellFireReset();

    // --- Item hooks (the hellfire cannon overrides them).
    virtual void ChooseItem6() {}
    virtual void WhenClickFireItem6() {}
    virtual void FiredItem6(int perLoad);

  protected:
    // The per-level damage and range of kind `indexFC`, then the ring.
    void ApplyLevelFigures(int indexFC);
    // The same from figures of its own (a firecracker without kind tables).
    void SetLevelFigures(const LevelFigures& damage, const LevelFigures& range);
    // The living Enemy behind `obj`: existing, active, not being destroyed, health above 0.
    static Enemy* LiveEnemy(const Handle<GameObject>& obj);
    GameObject* Barrel() const { return firecrackerRotate[static_cast<size_t>(levelIndex)].Get(); }
    void PlayClip(const Clip& clip) const;

  private:
    void RefreshDamage();
    void ShowLevelParts();
    void ListEnemy();
    void Rotation(GameObject& target);
    bool SmoothRotation(GameObject& target);
    bool RotationFix(GameObject& target);
    void AimedAt(GameObject& target);
    void SetPosToBonus();
    void StartCharge();
    Task TimeDelayUpgrade();
    Task HellFirePercent();
    void CompleteUpgrade();

    LevelFigures normalDamagePerLevel_{};  // the level figures without the hellfire
    bool damageBoosted_ = false;           // the hellfire factor is on the current level
    Coroutine charge_;
};

}  // namespace tf
