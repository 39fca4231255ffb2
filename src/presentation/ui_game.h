// The game's tweens: slides of panels and bars, the tutorial hand's drag loop and the bounce
// of changed numbers. Every tween runs as a timed sequence of the single UiGame, one step per
// frame tick (also while the game is paused), and ends safely when the moved object or its
// target is destroyed.
#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace tf {

class UiGame : public ComponentT<UiGame, Behaviour> {
  public:
    // The single instance: the first UiGame created while it is empty.
    static Handle<UiGame> instance;

    // Run at the end of a move-towards tween, 0.99 s of real time after arrival; empty: nothing.
    std::function<void()> moveFinish;
    // Asked at every step of the move-towards tween; when it answers true the tween stops after
    // that step without running `moveFinish`. Empty: never stops.
    std::function<bool()> stopMoveTowards;

    // The slide handle, the shop-slide handle and the move handle.
    Coroutine coroutineMove;
    Coroutine coroutineMoveShop;
    Coroutine coMove;

    UiGame() = default;
    // A copy runs tweens of its own: it starts with empty handles.
    UiGame(const UiGame& o)
        : ComponentT<UiGame, Behaviour>(o), moveFinish(o.moveFinish), stopMoveTowards(o.stopMoveTowards) {}

    void Awake() override;

    // Lerp tweens: each tick `obj_Move` covers speed / 100 of the remaining way to where
    // `posTarget` is at that tick, until it is there. A speed of 100 or more arrives in one tick.
    // This one replaces the tween on the slide handle.
    void MoveLerpToPos(Handle<GameObject> obj_Move, Handle<GameObject> posTarget, float speed);
    // The same on the shop-slide handle.
    void MoveLerpToPosShop(Handle<GameObject> obj_Move, Handle<GameObject> posTarget, float speed);
    // The same on no handle: it cannot be stopped and stops nothing.
    void MoveLerpToPosNoStop(Handle<GameObject> obj_Move, Handle<GameObject> posTarget, float speed);
    // Replaces the tween on the move handle: after 0.99 s of real time sets the bool "isMove" on
    // the moved object's animator, then moves it at most speed / 100 units a tick towards the
    // target, and 0.99 s of real time after arrival runs `moveFinish`.
    void MoveTowardsPos(Handle<GameObject> obj_Move, Handle<GameObject> posTarget, float speed);
    // Bounces `obj`'s x and y scale from 1 up to `scaleMax` (x and y) and back by `speedScale` a
    // tick, and leaves it at (1, 1, z).
    void SpringyObj(Handle<GameObject> obj, Vec3 scaleMax, float speedScale);

  private:
    // The lerp tween, or nothing (and an error line) when the input cannot make one.
    Coroutine StartLerp(const char* caller, Handle<GameObject> moved, Handle<GameObject> target, float speed);
    Task LerpTween(Handle<GameObject> moved, Handle<GameObject> target, float fraction);
    Task MoveTowardsTween(Handle<GameObject> moved, Handle<GameObject> target, float step);
    Task BounceTween(Handle<GameObject> obj, Vec3 scaleMax, float speedScale);
};

}  // namespace tf
