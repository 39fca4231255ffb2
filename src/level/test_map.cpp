/*
 * Plays one small wave: Release creates the enemies over time, each walks to endPoint in its own
 * Update, and the controller's Update counts those left, writes the counter and reports the win.
 * The enemies list is never shortened, so its size is the number released so far. An enemy leaves
 * by arriving or by Kill, and both destroy it before the level hears of it.
 */
#include "level/test_map.h"

#include "level/game_controller.h"
#include "platform/core/world.h"

namespace tf {

void TestEnemy::Update() {
    GameObject* self = gameObject();
    if (self->destroyed()) return;
    const float step = speed * self->world()->time().deltaTime();
    self->SetLocalPosition(MoveTowards(self->localPosition(), endPoint, step));
    if (!self->localPosition().ApproxEquals(endPoint)) return;
    self->world()->Destroy(self);
    if (GameController* level = GameController::instance.Get()) level->AddHearts(-1);
}

void TestEnemy::Kill() {
    if (!alive()) return;
    gameObject()->world()->Destroy(gameObject());
    if (GameController* level = GameController::instance.Get()) level->AddMoney(getMoney, true);
}

bool TestEnemy::alive() const {
    return !gameObject()->destroyed();
}

void TestWaveController::Start() {
    if (GameController* level = GameController::instance.Get()) {
        level->SetWave(1);
        level->SetNumberWaveMax(1);
        level->DisplayText();
    }
    if (releaseAtStart) CallWave();
}

void TestWaveController::CallWave() {
    // releasing_ is never cleared, so only the first call releases anything.
    if (releasing_) return;
    releasing_ = true;
    StartCoroutine(Release());
}

Task TestWaveController::Release() {
    for (int i = 0; i < numberEnemy; ++i) {
        // No wait before the first: three enemies one second apart come at about 0, 1 and 2
        // seconds.
        if (i > 0) co_await WaitSeconds(timeAppearEnemy);
        GameObject* obj = gameObject()->world()->CreateObject("TestEnemy" + std::to_string(i), gameObject());
        obj->SetLocalPosition(startPoint);
        auto* enemy = obj->AddComponent<TestEnemy>();
        enemy->endPoint = endPoint;
        enemy->speed = speedEnemy;
        enemy->getMoney = getMoney;
        enemies.emplace_back(enemy);
    }
}

int TestWaveController::AliveCount() const {
    int alive = 0;
    for (const Handle<TestEnemy>& e : enemies)
        if (e && e->alive()) ++alive;
    return alive;
}

void TestWaveController::Update() {
    GameController* level = GameController::instance.Get();
    if (!level) return;
    const int alive = AliveCount();
    // shownAlive_ starts at -1, so the first pass writes the label even for a count of 0.
    if (alive != shownAlive_) {
        level->DisplayNumberEnemyInWave(alive, false);
        shownAlive_ = alive;
    }
    // Without this test the win could come early: with two of three released and both killed,
    // alive is 0 but the size is 2, not 3.
    const bool allReleased = static_cast<int>(enemies.size()) == numberEnemy;
    if (allReleased && alive == 0 && !winReported_ && !GameController::isEndGame) {
        winReported_ = true;
        level->YouWin();
    }
}

void RegisterTestMap(World& world, const std::string& name, TestMapConfig config) {
    // The template keeps its own copy of config but only a reference to world, so the world must
    // outlive it.
    world.RegisterTemplate(name, [&world, config](GameObject& root) {
        root.SetLocalPosition(config.position);
        GameObject* child = world.CreateObject("EnemyMoveController", &root);
        auto* waves = child->AddComponent<TestWaveController>();
        waves->numberEnemy = config.numberEnemy;
        waves->timeAppearEnemy = config.timeAppearEnemy;
        waves->speedEnemy = config.speedEnemy;
        waves->getMoney = config.getMoney;
        waves->startPoint = config.startPoint;
        waves->endPoint = config.endPoint;
        waves->releaseAtStart = config.releaseAtStart;
    });
}

}  // namespace tf
