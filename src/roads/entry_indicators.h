// Where a new turn's enemies come from: for every distinct entry point of the turn an arrow sits
// on the border of the view, on the line from the view's centre to the entry point, pointing at
// it. It follows the camera's pan and zoom every frame at a constant size on screen, and goes
// after `timeOffDirectionEnemy` seconds of game time. The control hands out a small pool of
// indicators in turn (a full pool reuses the oldest) and remembers which entry points already
// have one in the turn.
#pragma once

#include <vector>

#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "roads/entry_frame.h"

namespace tf {

class EntryIndicator;

class EntryIndicators : public ComponentT<EntryIndicators, Behaviour> {
  public:
    // Two entry points closer than this (2D) are one.
    static constexpr float kSamePoint = 0.1f;

    static inline Handle<EntryIndicators> instance;
    // Entry points that have an indicator in the current turn.
    static inline std::vector<Vec3> lisPosAppearEnemy;

    // --- Scene-set.
    float timeOffDirectionEnemy = 10;  // game seconds an indicator stays
    Handle<Camera> cameZoomMove;
    // The reference zoom: at this size an indicator has its designed size and inset.
    float orthorDefault = 2.4f;
    // The inset of the frame from the view's corner at the reference zoom ("DisWithP1").
    float disWithP1 = 1;
    // The frame's corner, shared by the indicators; it starts on the view's diagonal.
    Handle<GameObject> posBoudaryDirection;
    std::vector<Handle<EntryIndicator>> lisDirectionEnemy;  // inactive until used

    // --- Set in code.
    int indexObjDirec = 0;  // the next indicator to use

    void Awake() override;
    // An indicator for this entry point, unless the turn already shows one within kSamePoint.
    void SetDirectionEnemy(Vec3 posAppearEnemy);
    // A new turn: every entry point may be shown again.
    void ResetLisPosAppearEnemy();
    bool IsLisAppearContainsPos(Vec3 pos) const;
};

class EntryIndicator : public ComponentT<EntryIndicator, Behaviour> {
  public:
    static constexpr Vec3 pNull{-1000, 1000, 1000};
    // Where a spent indicator waits.
    static constexpr Vec2 kParked{-100, 100};

    Vec3 posTarget = pNull;
    EntryFrame frame{};
    Vec3 posWCameraOld{};
    float orthographicSizeOld = 0;
    float disToSetPosWithCamera = 0;
    Handle<EntryIndicators> directionEnemyControlScript;  // its parent's, taken at creation

    void Awake() override;
    void Update() override;
    // Shows `target` for `seconds` of game time, restarting the time if it was showing already.
    void SetPosTarget(Vec3 target, float seconds);

  private:
    Task OffThisIE(float seconds);
    Coroutine off_;
};

}  // namespace tf
