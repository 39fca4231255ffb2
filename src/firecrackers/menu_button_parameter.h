// The action menu of the Play scene: the panel that slides in while a placed firecracker is
// selected. The selected firecracker fills it every 0.4 s with its figures (name, level badge,
// damage and firing interval now and after the next upgrade, refund, upgrade cost, hellfire
// charge and target mode) and handles the clicks on its buttons itself.
//
// The scene-set values below are filled by the Play-scene builder before the menu wakes. Every
// label, object, sprite and camera may be missing; the badge lists and interval tables are
// expected to hold 5 entries (a shorter one is reported at creation and its lookups skipped).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "firecrackers/firecracker_records.h"
#include "firecrackers/firecracker_tables.h"
#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace tf {

// What a firecracker hands the menu at each refresh.
struct FirecrackerMenuFigures {
    std::string nFirecracker;  // display name; "MINIGUN" and "ROCKET" pick an interval table
    std::string nTarget;       // "TargetNearest", "TargetWeak" or "TargetStrong"
    int pSell = 0;             // refund
    int mUpgrade = 0;          // cost of the next upgrade
    bool isUpgrade = false;    // an upgrade is running
    int pHellFire = 0;         // hellfire charge in percent
    bool isHellFire = false;   // the hellfire burns
    int level = 0;             // upgrade level 0..4
    float damage = 0;          // damage now
    float damageUp = 0;        // damage after the next upgrade (at level 4: the same)
    float multiplierDamageHellfire = 2;
    float hellfirePercent = 0;               // hellfire time used, in half-steps
    float timeHoldHellfire = 10;             // hellfire duration in half-steps: the bar's full length
    std::string textHellfire = "Hell Fire";  // caption of the hellfire button
};

class MenuButtonParameter : public ComponentT<MenuButtonParameter, Behaviour> {
  public:
    using Sprite = std::shared_ptr<const Picture>;

    // The single menu: the first one created while it is empty.
    static inline Handle<MenuButtonParameter> instance;

    // --- Scene-set values, in their designer order.
    Handle<GameObject> objNoteUpdate, objNoteUpdateOnBoardUp;  // upgrade-available markers
    Vec3 posMenuButtonAppear;                                  // where the panel rests when shown
    Vec3 posMenuButtonEnable;                                  // where the panel rests when hidden
    float speedMoveMenuButton = 10;                            // slide speed; divided by 100 for use
    Handle<GameObject> menuButton;                             // the panel that slides
    Handle<TextRenderer> textDamage, textDamageNumber, textSpeedFireNumber, textDamageUp, textDamageUpNumber,
        textSpeedFireNumberUp, textMultiplierDamageHellfire, textName, textPriceSell, textUpgrade,
        textHellFire, textTargetNearest, textTargetStrongest, textTargetWeak;
    Color colorTextChoose = Color::White();           // a label that can be chosen or is chosen
    Color colorText = Color::Hex(0x808080);           // a greyed label
    Color color_TextMultiplierDamage = Color::Red();  // damage figures while the hellfire burns
    Color color_TextDamageNormal = Color::White();    // damage and interval figures otherwise
    Handle<GameObject> obj_picHellfireItem6;          // shown when the hellfire can be fired
    NameFirecracker nameFirecracker;
    Handle<GameObject> obj_Level;  // its sprite shows the upgrade level
    // Firing interval per level shown for the minigun and the rocket (see TakeIntervals).
    std::vector<float> timeDelayTurnGunEachLevelNormal, timeDelayTurnGunEachLevelRocket;
    Handle<SpriteRenderer> sr_LevelFC;      // permanent level of the kind chosen on the information board
    std::vector<Sprite> lis_SpriteLevelFC;  // badges per permanent level 0..4
    std::vector<Sprite> lis_SpriteLevel;    // badges per upgrade level 0..4
    Handle<GameObject> obj_ScaleHellfire;   // bar of the remaining hellfire time
    Handle<Camera> cameraButton, cameraZoomMove;  // the firecrackers copy them

    // --- Set in code.
    float scaleObjScaleHellfire = 1;    // the bar's full x scale, read at creation
    bool isCheckClickHellfire = false;  // the damage label has bounced for this hellfire
    Coroutine moveMenu;                 // the running slide

    void Awake() override;

    // The interval tables from the firecracker data: the minigun's and the rocket's burst pauses.
    void TakeIntervals(const FirecrackerTables& tables);

    // --- What a firecracker calls: fill and show (also every refresh), and hide.
    void ParameterFirecracker(const FirecrackerMenuFigures& figures);
    void OnOffMenuButton(bool on);
    // True while the panel is farther than `epsilon` from where it rests when shown: the
    // firecracker then ignores the sell, upgrade and hellfire buttons.
    bool IsMenuMoving(float epsilon = 0.01f) const;

    // --- Label colours.
    void PaintColorTextNormal(const Handle<TextRenderer>& text) const;
    void PaintColorTextCanChoose(const Handle<TextRenderer>& text) const;
    void ResetColorTextTarget() const;

    // Both upgrade markers shown while the kind chosen on the information board can be upgraded
    // with the Gcoin at hand.
    void SetOnOffObjNote() const;
    void OnOffObjNoteUpgrade(bool isOn) const;

  private:
    void ShowLevelBadges(int level) const;
    void ShowUpgradeAndIntervals(const FirecrackerMenuFigures& f, int level) const;
    void ShowHellfire(const FirecrackerMenuFigures& f);
    void ShowDamage(const FirecrackerMenuFigures& f) const;
    void ShowHellfireButton(const FirecrackerMenuFigures& f) const;
    void ShowTarget(const std::string& nTarget) const;
    const std::vector<float>* IntervalsFor(const std::string& name) const;
    // Says once, at creation, which scene-set values cannot be used as they are.
    void ReportSceneValues() const;

    Task SlideIn(Vec3 target, float fraction);
    Task SlideOut(Vec3 target, float step);

    bool shown_ = false;  // the menu is sliding in or in
};

}  // namespace tf
