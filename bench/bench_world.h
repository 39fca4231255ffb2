// What the benchmarks' worlds share: an engine without video, sound or a settings file, and the
// game's part of one frame (ticks, scheduled calls, sequences) in the engine's order.
#pragma once

#include "enemies/enemy_template.h"
#include "platform/engine.h"
#include "platform/render/picture_library.h"

namespace bench {

inline tf::EngineConfig Quiet() {
    tf::EngineConfig c;
    c.noVideo = true;
    c.mute = true;
    c.memorySettings = true;
    return c;
}

// The template "BenchEnemy": an enemy of the default figures with a tiny blank picture.
inline void RegisterBenchEnemy(tf::World& world) {
    tf::PictureLibrary::Shared().Register("bench.enemy", [] { return tf::Picture(8, 8); });
    tf::EnemySpec enemy;
    enemy.name = "BenchEnemy";
    enemy.look = enemy.healthBarLook = enemy.shadowLook = "bench.enemy";
    tf::RegisterEnemyTemplate(world, enemy);
}

inline void GameFrame(tf::World& world) {
    world.BeginFrame(tf::GameTime::kFrameSeconds);
    world.RunStartsAndUpdates();
    world.RunScheduledCalls();
    world.ResumeSequences();
    world.ResumeEndOfFrame();
    world.EndFrame();
}

}  // namespace bench
