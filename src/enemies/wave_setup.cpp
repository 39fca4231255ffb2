#include "enemies/wave_setup.h"

namespace tf {
namespace {

std::vector<Handle<GameObject>> Templates(World& world, const std::vector<std::string>& names) {
    std::vector<Handle<GameObject>> out;
    out.reserve(names.size());
    // Handles hold what they point at as mutable; a template is only ever copied, never changed.
    for (const std::string& name : names) out.emplace_back(const_cast<GameObject*>(world.Template(name)));
    return out;
}

}  // namespace

EnemyMoveController& AddEnemyMoveController(World& world, GameObject& mapRoot, const WaveSetup& setup) {
    GameObject* holder = world.CreateObject("EnemyMoveController", &mapRoot);
    holder->SetActive(false);  // configured before it wakes
    GameObject* enemies = world.CreateObject("EnemyObjects", holder);
    auto* waves = holder->AddComponent<EnemyMoveController>();
    waves->dataMap = setup.dataMap;
    waves->gameObjectMove = Templates(world, setup.gameObjectMove);
    waves->obj_Sea = Templates(world, setup.obj_Sea);
    waves->enemyObjects = enemies;
    waves->isTurnAutomatic = setup.isTurnAutomatic;
    waves->isMapBonus = setup.isMapBonus;
    waves->timeNextWave = setup.timeNextWave;
    holder->SetActive(true);
    return *waves;
}

}  // namespace tf
