// The first-map tutorial: a pointing hand leads a new player through eight lessons, each begun
// when the field makes it useful and holding the game under the pause "Tutorial" until the
// player does what the hand shows. Between the first lessons the placement hand comes back when
// too few firecrackers guard the base against the enemies near it.
//
// The flags the other parts read live in TutorialState (level/); this behaviour sets them and
// hears their reports through its seams. On every map but the first it only resets them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/layers.h"

namespace tf {

// The steps the firecracker and item code report, in their stored order.
enum class TypeTutorial {
    ChoseFirecracker,
    Update,
    Updated,
    Hellfire,
    Hellfired,
    Chosetarget,
    Chosetargeted,
    ChoseOnItem,
    ChoseOnItemed,
    ChoseItem1ed,
    ChoseItem2ed,
};

// The step of that name ("Updated", ...), if any.
bool ParseTypeTutorial(const std::string& name, TypeTutorial& type);

// The lessons as the trace names them, in the order a player meets them.
inline constexpr const char* kLessonNames[] = {"tapMinigun",  "upgrade",  "hellfire", "targetWeakest",
                                               "openItemBar", "dropMine", "dropBomb", "airStrike"};

class Tutorial : public ComponentT<Tutorial, Behaviour> {
  public:
    static inline Handle<Tutorial> instance;
    static constexpr int hellNull = 10000000;
    static constexpr const char* pauseTutorial = "Tutorial";

    // --- Scene-set values. Hand targets are objects whose place on screen the hand takes
    // (interface buttons or points of the field).
    Handle<GameObject> obj_Hand;  // on the interface layer; its animator takes "isMove"
    Handle<Camera> cameraHand;    // the interface camera that draws the hand
    Handle<GameObject> tra_PosUpdate, tra_PosHellfire, tra_TargetWeakest;
    Handle<GameObject> tra_Item1, tra_Item2, tra_ChoseOnItem;
    Handle<GameObject> tra_Fly, tra_FlyMove;
    std::vector<Handle<GameObject>> lis_TraCheckEnemy;  // field points
    std::vector<Handle<GameObject>> lis_TraMoveHand;    // field points the item drags end on
    LayerMask layerMaskEnemy = 0;
    float radiusCheckEnemy = 1.2f;
    float speedMoveHand = 6;  // the drag's speed: speedMoveHand * 100 design pixels a real second
    int ifly = 2;

    // --- Set in code.
    int i = 0;  // the item lessons' current check point
    int OnItemIndex = 0;
    bool isClickItemed1 = false;

    void Awake() override;
    void Update() override;

    void ClickIndex(TypeTutorial type);
    void ClickIndex(TypeTutorial type, Vec3 position);
    void OnHand(Vec3 worldPosition);
    void OnHandAt(const Handle<GameObject>& target);
    void OffHand();
    void OffHandFly();
    void TutorialItem();
    void TutorialFly();
    void ResetFix();
    void AddFireCrackerNotFix();
    int GetHellMin() const;
    bool IsTargetWithHeltMin(int hellMin) const;

    // The scheduled checks.
    void CheckEnemyToAddFireCracker();
    void CheckEnemyForItem();
    void CheckEnemyForFly();

    // The lesson showing now ("" between lessons).
    const std::string& lesson() const { return lesson_; }

    // What the hand shows a player now, in screen points: nothing (hidden, or resting before it
    // moves on), a tap where it points, or a drag from one place to another.
    struct Gesture {
        enum class Kind { None, Tap, Drag };
        Kind kind = Kind::None;
        Vec2 from, to;
    };
    Gesture Shows() const;
    // The last lesson (the air strike) has been done.
    bool taughtAll() const { return taughtAll_; }

  private:
    void BeginLesson(const char* name);
    void EndLesson(const char* name);
    void HoldGame();
    void ItemLessonStart();
    void ItemLessonContinue();
    // The enemies with their health within `radius` of `at` (2D).
    std::vector<float> HealthNear(Vec3 at, float radius) const;
    // Lays the hand over the screen place of `target` (a field point or an interface object).
    void PlaceHandOver(const GameObject& target);
    void PlaceHandAtScreen(Vec2 screen);
    Task ShowAfter(float realSeconds, Handle<GameObject> target, bool hellfireOrTarget);
    Task ContinueAfter(float realSeconds);
    Task DragLoop(Handle<GameObject> from, Handle<GameObject> to, int item);
    void StopDrag();

    std::string lesson_;
    Handle<GameObject> following_;  // the hand stays over it while no drag runs
    Vec3 fieldPoint_;               // ... or over this field point when following_ is empty
    bool followsField_ = false;
    Handle<GameObject> dragFrom_, dragTo_;  // the drag the hand shows, once it moves
    Coroutine handStep_, drag_;
    bool taughtAll_ = false;
};

}  // namespace tf
