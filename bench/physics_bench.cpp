// Overlap queries as a tower sees them: a range circle among the colliders of a busy level.
// Goal: a circle query among 500 colliders in under 2 µs.
// Next to them, the physics step of a crowd: trigger contacts of colliders that all move.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/component.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace {

// 500 small circles strewn over a level a few screens wide, and query centres among them.
class Level {
  public:
    static constexpr int kColliders = 500;
    explicit Level(int moving) : physics_(world_) {
        tf::Random random(42);
        for (int i = 0; i < kColliders; ++i) {
            tf::GameObject* o = world_.CreateObject("enemy");
            o->SetPosition({random.Range(-12.0f, 12.0f), random.Range(-6.0f, 6.0f)});
            o->SetLayer(i % 2);
            o->AddComponent<tf::CircleCollider2D>()->radius = 0.3f;
            if (i < moving) moving_.push_back(o);
        }
        for (int i = 0; i < 64; ++i)
            centres_.push_back({random.Range(-12.0f, 12.0f), random.Range(-6.0f, 6.0f)});
        physics_.Step(1.0f / 60);
    }
    tf::Physics& physics() { return physics_; }
    tf::Vec2 Centre(size_t i) const { return centres_[i % centres_.size()]; }
    // Nudges the moving objects, as enemies walking between two tower checks.
    void Walk(float dx) {
        for (tf::GameObject* o : moving_) o->Translate({dx, 0, 0});
    }

  private:
    tf::World world_;
    tf::Physics physics_;
    std::vector<tf::GameObject*> moving_;
    std::vector<tf::Vec2> centres_;
};

void BM_OverlapCircleAll500(benchmark::State& state) {
    Level level(0);
    size_t i = 0, found = 0;
    for (auto _ : state) {
        auto hits = level.physics().OverlapCircleAll(level.Centre(i++), 1.5f, tf::Layers::Bit(0));
        found += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(i));
}
BENCHMARK(BM_OverlapCircleAll500);

void BM_OverlapCircle500(benchmark::State& state) {
    Level level(0);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(level.physics().OverlapCircle(level.Centre(i++), 1.5f, tf::kAllLayers));
}
BENCHMARK(BM_OverlapCircle500);

// A query right after some of the colliders moved: the moved bodies catch up first.
void BM_OverlapCircleAfterMoves500(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    size_t i = 0;
    float dx = 0.01f;
    for (auto _ : state) {
        level.Walk(dx = -dx);
        benchmark::DoNotOptimize(level.physics().OverlapCircleAll(level.Centre(i++), 1.5f, tf::kAllLayers));
    }
}
BENCHMARK(BM_OverlapCircleAfterMoves500)->Arg(10)->Arg(100);

// 450 circles walking together along a band a little wider than a road, each touching a few
// others and with a behaviour that hears its contacts: one physics step with every one moved.
class Crowd {
  public:
    static constexpr int kWalkers = 450;
    Crowd() : physics_(world_) {
        tf::Random random(7);
        for (int i = 0; i < kWalkers; ++i) {
            tf::GameObject* o = world_.CreateObject("walker");
            o->SetPosition({random.Range(-20.0f, 20.0f), random.Range(-0.6f, 0.6f)});
            o->AddComponent<tf::CircleCollider2D>()->radius = 0.15f;
            o->AddComponent<Listener>();
            walkers_.push_back(o);
        }
        physics_.Step(kDt);
    }
    void Step() {
        for (tf::GameObject* o : walkers_) o->Translate({0.012f, 0, 0});
        physics_.Step(kDt);
    }
    long staysHeard() const { return Listener::heard; }

  private:
    struct Listener : tf::ComponentT<Listener, tf::Behaviour> {
        inline static long heard = 0;
        void OnTriggerStay2D(tf::Collider2D&) override { ++heard; }
    };
    static constexpr float kDt = 1.0f / 60;
    tf::World world_;
    tf::Physics physics_;
    std::vector<tf::GameObject*> walkers_;
};

void BM_StepOfAMovingCrowd450(benchmark::State& state) {
    Crowd crowd;
    const long before = crowd.staysHeard();
    for (auto _ : state) crowd.Step();
    state.counters["staysPerStep"] = benchmark::Counter(static_cast<double>(crowd.staysHeard() - before),
                                                        benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StepOfAMovingCrowd450)->Unit(benchmark::kMicrosecond);

}  // namespace
