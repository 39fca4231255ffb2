#include "presentation/ui_game.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/render/animator.h"
#include "presentation/number_checks.h"

namespace tf {

Handle<UiGame> UiGame::instance;

namespace {

constexpr float kMoveWait = 0.99f;  // real seconds before a move-towards tween and after its arrival

// The object behind a handle while it is in play: neither gone nor waiting to be destroyed.
GameObject* InPlay(const Handle<GameObject>& h) {
    GameObject* o = h.Get();
    return o && !o->destroyed() ? o : nullptr;
}

// True when the request can make a tween; otherwise says why in an error line.
bool CheckTween(const char* caller, const Handle<GameObject>& moved, const Handle<GameObject>& target,
                float speed) {
    std::string fault;
    if (!InPlay(moved))
        fault = "there is no object to move";
    else if (!InPlay(target))
        fault = "there is no target object for " + moved->name();
    else if (!IsPositiveNumber(speed))
        fault = "speed " + NumberText(speed) + " for " + moved->name() + " is not a positive number";
    if (fault.empty()) return true;
    log::Error(std::string("UiGame.") + caller + ": " + fault);
    return false;
}

}  // namespace

void UiGame::Awake() {
    ClaimInstance(instance, this);
}

void UiGame::MoveLerpToPos(Handle<GameObject> obj_Move, Handle<GameObject> posTarget, float speed) {
    coroutineMove.Stop();
    coroutineMove = StartLerp("MoveLerpToPos", std::move(obj_Move), std::move(posTarget), speed);
}

void UiGame::MoveLerpToPosShop(Handle<GameObject> obj_Move, Handle<GameObject> posTarget, float speed) {
    coroutineMoveShop.Stop();
    coroutineMoveShop = StartLerp("MoveLerpToPosShop", std::move(obj_Move), std::move(posTarget), speed);
}

void UiGame::MoveLerpToPosNoStop(Handle<GameObject> obj_Move, Handle<GameObject> posTarget, float speed) {
    StartLerp("MoveLerfToPosNoStop", std::move(obj_Move), std::move(posTarget), speed);
}

void UiGame::MoveTowardsPos(Handle<GameObject> obj_Move, Handle<GameObject> posTarget, float speed) {
    coMove.Stop();
    if (!CheckTween("MoveTowarPos", obj_Move, posTarget, speed)) return;
    coMove = StartCoroutine(MoveTowardsTween(std::move(obj_Move), std::move(posTarget), speed / 100));
}

void UiGame::SpringyObj(Handle<GameObject> obj, Vec3 scaleMax, float speedScale) {
    if (!InPlay(obj)) {
        log::Error("UiGame.SpringyObj: there is no object to bounce");
        return;
    }
    if (!IsPositiveNumber(speedScale)) {
        log::Error("UiGame.SpringyObj: speedScale " + NumberText(speedScale) + " for " + obj->name() +
                   " is not a positive number");
        return;
    }
    StartCoroutine(BounceTween(std::move(obj), scaleMax, speedScale));
}

Coroutine UiGame::StartLerp(const char* caller, Handle<GameObject> moved, Handle<GameObject> target,
                            float speed) {
    if (!CheckTween(caller, moved, target, speed)) return {};
    return StartCoroutine(LerpTween(std::move(moved), std::move(target), speed / 100));
}

Task UiGame::LerpTween(Handle<GameObject> moved, Handle<GameObject> target, float fraction) {
    while (true) {
        co_await NextFrame();
        GameObject* m = InPlay(moved);
        GameObject* t = InPlay(target);
        if (!m || !t) co_return;
        const Vec3 from = m->position(), goal = t->position();
        if (from.ApproxEquals(goal)) co_return;
        const Vec3 next = Lerp(from, goal, fraction);
        // Close to the goal a small fraction of the way can be below what a float resolves;
        // the object is then as near as it can get, so it is put on the goal.
        m->SetPosition(next == from ? goal : next);
    }
}

Task UiGame::MoveTowardsTween(Handle<GameObject> moved, Handle<GameObject> target, float step) {
    co_await WaitRealSeconds(kMoveWait);
    if (GameObject* m = InPlay(moved)) {
        if (auto* animator = m->GetComponent<Animator>())
            animator->SetBool("isMove", true);
        else
            log::Warning("UiGame.MoveTowarPos: " + m->name() + " has no animator to set \"isMove\" on");
    }
    while (true) {
        GameObject* m = InPlay(moved);
        GameObject* t = InPlay(target);
        if (!m || !t) co_return;
        const Vec3 goal = t->position();
        if (!m->position().ApproxEquals(goal)) {
            const auto stop = stopMoveTowards;  // a copy: the hook may replace itself
            const bool stopAfterStep = stop && stop();
            m->SetPosition(MoveTowards(m->position(), goal, step));
            if (stopAfterStep) co_return;
        }
        if (m->position().ApproxEquals(goal)) break;
        co_await NextFrame();
    }
    co_await WaitRealSeconds(kMoveWait);
    if (moveFinish) {
        const auto finish = moveFinish;  // a copy: the callback may set or clear moveFinish
        finish();
    }
}

Task UiGame::BounceTween(Handle<GameObject> obj, Vec3 scaleMax, float speedScale) {
    const float z = obj->localScale().z;
    float s = 1;  // x and y scale alike
    while (s < scaleMax.x && s < scaleMax.y) {
        co_await NextFrame();
        if (!InPlay(obj)) co_return;
        s += speedScale;
        obj->SetLocalScale({s, s, z});
    }
    while (s > 1) {
        co_await NextFrame();
        if (!InPlay(obj)) co_return;
        s -= speedScale;
        obj->SetLocalScale({s, s, z});
    }
    if (GameObject* o = InPlay(obj)) o->SetLocalScale({1, 1, z});
}

}  // namespace tf
