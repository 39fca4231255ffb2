// One frame of a busy fight: 40 firecrackers of all six kinds at mixed levels and target modes,
// some with their hellfire burning, engaging 400 enemies that walk a racetrack road past them
// (target searches, turning, bursts, missiles, beams, lightning arcs).
// Goal: the whole engine frame under 1 ms. The same fight with denser crowds (1,000, 2,000 and
// 5,000 enemies on the same track) shows how a frame grows with enemies: goals 0.5 ms for 1,000
// and 3 ms for 5,000, growing no faster than the crowd. The game's part of the frame (behaviour ticks,
// scheduled calls, timed sequences) is measured next to it, and so are the worst moments of a
// fight: every firecracker looking for a new target at once, every missile in flight losing
// its target at once.
//
// The enemies have so much health that none dies during a run, so none leaves the fight: the load
// changes only as they walk on, bunch up behind slowed ones and leave a firecracker's range.
#include <benchmark/benchmark.h>

#include "bench_world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_move_controller.h"
#include "enemies/enemy_template.h"
#include "firecrackers/beam_firecracker_template.h"
#include "firecrackers/burn_fire_firecracker.h"
#include "firecrackers/firecracker_tables_loader.h"
#include "firecrackers/firecracker_target_choice.h"
#include "firecrackers/firecracker_template.h"
#include "firecrackers/laser_firecracker.h"
#include "firecrackers/lightning_firecracker.h"
#include "firecrackers/minigun_firecracker.h"
#include "firecrackers/rocket_firecracker.h"
#include "firecrackers/rocket_missile.h"
#include "firecrackers/slow_firecracker.h"
#include "level/game_controller.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/render/picture_library.h"
#include "progress/settings_access.h"
#include "roads/road_curve.h"
#include "roads/road_set.h"
#include "sound/sound_builders.h"

namespace {

constexpr int kFirecrackers = 40;
constexpr int kPhases = 8;  // starting points spread evenly round the track
constexpr int kLanes = 5;   // side-by-side variants of the road, spread as wide as a road set's copies
constexpr int kRoads = kPhases * kLanes;
constexpr int kEnemies = 400;  // the usual fight; the crowd benchmarks pass their own count

// The racetrack: two straights of 18 units joined by half circles, 1.2 from its centre line.
constexpr float kHalfStraight = 9;
constexpr float kTrackRadius = 1.2f;
constexpr float kLaneWidth = 2 * tf::RoadSet::kDefaultEpsilon / (kLanes - 1);
// Build spots: 14 on the centre line between the straights, 13 on each side outside them, all
// 1.2 from the middle lane, so even the shortest range (1.4) reaches most of the road.
constexpr int kInnerSpots = 14;
constexpr float kOuterRow = 2.4f;
// Enemies walk about this fast (3 road positions every two frames); used only to space them.
constexpr float kEnemyUnitsPerSecond = 0.7f;
constexpr float kEnemyHealth = 2e7f;  // fine-grained enough that every hit still counts
const float kEnemyRadius = tf::EnemySpec{}.radius;
constexpr int kMaxWarmUpFrames = 60 * 60;

const std::array<const char*, 3> kModes = {tf::kTargetNearest, tf::kTargetWeak, tf::kTargetStrong};

float Perimeter(float radius) {
    return 4 * kHalfStraight + 2 * tf::kPi * radius;
}

// The point `s` units along the track of half-width `radius`, anticlockwise from the bottom
// straight's left end.
tf::Vec3 TrackPoint(float s, float radius) {
    s = std::fmod(s, Perimeter(radius));
    const float straight = 2 * kHalfStraight;
    const float bend = tf::kPi * radius;
    if (s < straight) return {-kHalfStraight + s, -radius, 0};
    s -= straight;
    if (s < bend) {
        const float a = -tf::kPi / 2 + s / radius;
        return {kHalfStraight + radius * std::cos(a), radius * std::sin(a), 0};
    }
    s -= bend;
    if (s < straight) return {kHalfStraight - s, radius, 0};
    s -= straight;
    const float a = tf::kPi / 2 + s / radius;
    return {-kHalfStraight + radius * std::cos(a), radius * std::sin(a), 0};
}

// One lap of one lane, from `start` units along the track.
tf::RoadCurve Road(float start, int lane) {
    const float radius = kTrackRadius + kLaneWidth * static_cast<float>(lane - kLanes / 2);
    std::vector<tf::Vec3> control;
    for (float s = 0; s <= Perimeter(radius); s += 0.25f) control.push_back(TrackPoint(start + s, radius));
    return tf::BuildRoadCurve(control, tf::kRoadSpacing);
}

tf::Vec3 SpotPosition(int i) {
    if (i < kInnerSpots) {
        const float step = 2 * kHalfStraight / static_cast<float>(kInnerSpots - 1);
        return {-kHalfStraight + step * static_cast<float>(i), 0, 0};
    }
    const int outer = i - kInnerSpots;
    const int perRow = (kFirecrackers - kInnerSpots) / 2;
    const float step = (2 * kHalfStraight - 1.4f) / static_cast<float>(perRow - 1);
    const float x = -kHalfStraight + 0.7f + step * static_cast<float>(outer % perRow);
    return {x, outer < perRow ? -kOuterRow : kOuterRow, 0};
}

bool BeamOn(const tf::BeamFirecracker& fc) {
    return fc.cartridge && fc.cartridge->activeInHierarchy();
}

bool MissileInFlight(const tf::RocketFirecracker& fc) {
    for (const tf::Handle<tf::GameObject>& m : fc.cartridgeObject)
        if (m && m->activeInHierarchy()) return true;
    return false;
}

bool ArcsOn(const tf::LightningFirecracker& fc) {
    for (size_t i = 1; i < fc.rayLight.size(); ++i)
        if (fc.rayLight[i] && fc.rayLight[i]->activeInHierarchy()) return true;
    return false;
}

// The Play scene's parts a fight needs: level controller, sound manager, the six firecracker
// templates from the game's tables and the enemy template; then the firecrackers and enemies.
class FireField {
  public:
    explicit FireField(int enemies = kEnemies) : engine_(bench::Quiet()), enemiesPerRoad_(enemies / kRoads) {
        tf::log::SetQuiet(true);
        tf::World& world = engine_.world();
        tf::PictureLibrary::Shared().Register("bench.enemy", [] { return tf::Picture(8, 8); });
        tf::EnemySpec enemy;
        enemy.name = "BenchEnemy";
        enemy.heart = kEnemyHealth;
        enemy.look = enemy.healthBarLook = enemy.shadowLook = "bench.enemy";
        tf::RegisterEnemyTemplate(world, enemy);

        tf::WriteSetting(tf::keys::Map(), 50);
        level_ = world.CreateObject("GameController")->AddComponent<tf::GameController>();
        tf::BuildSoundManager(world);
        const tf::FirecrackerTables* tables = tf::GameFirecrackerTables();
        if (!tables) {
            problem_ = "the firecracker tables were refused (see the log)";
            return;
        }
        tf::RegisterShootingFirecrackerTemplates(world, *tables);
        tf::RegisterBeamFirecrackerTemplates(world, *tables);
        engine_.RunFrame();

        PlaceFirecrackers();
        ReleaseEnemies();
        WarmUp();
    }
    ~FireField() { tf::log::SetQuiet(false); }

    tf::Engine& engine() { return engine_; }
    // Empty when the scene did not come up: then the figures would mean nothing.
    const std::string& problem() const { return problem_; }
    int warmUpFrames() const { return warmUpFrames_; }

    // The game's part of one frame, in the engine's order.
    void GameFrame() { bench::GameFrame(engine_.world()); }

    // Every firecracker runs a target search in its current mode, as after a wave of kills.
    size_t SearchAll() {
        size_t found = 0;
        for (const tf::Handle<tf::Firecracker>& h : firecrackers_)
            if (tf::Firecracker* fc = h.Get()) found += fc->ChooseTarget(fc->nameTargetOldRotate) ? 1u : 0u;
        return found;
    }

    // Every missile in flight loses its target and picks the nearest live enemy anew, as when
    // the enemy it chased dies. Returns how many did.
    int RetargetMissiles() {
        int n = 0;
        for (const tf::Handle<tf::Firecracker>& h : firecrackers_) {
            const auto* rocket = dynamic_cast<const tf::RocketFirecracker*>(h.Get());
            if (!rocket) continue;
            for (const tf::Handle<tf::GameObject>& m : rocket->cartridgeObject) {
                auto* missile = m && m->activeInHierarchy() ? m->GetComponent<tf::RocketMissile>() : nullptr;
                if (!missile) continue;
                missile->TargetNull();
                missile->Update();
                ++n;
            }
        }
        return n;
    }

    int Engaged() const {
        int n = 0;
        for (const tf::Handle<tf::Firecracker>& h : firecrackers_)
            if (const tf::Firecracker* fc = h.Get(); fc && fc->targetToFire) ++n;
        return n;
    }
    int Hits() const {
        size_t n = 0;
        for (const tf::Handle<tf::Firecracker>& h : firecrackers_)
            if (const tf::Firecracker* fc = h.Get()) n += fc->ListEnemyCollider.size();
        return static_cast<int>(n);
    }
    // Pairs of enemies whose contact circles overlap now: each costs the engine a trigger stay
    // on both sides every frame.
    int TouchingEnemyPairs() const {
        std::vector<tf::Vec2> at;
        for (const tf::Handle<tf::Enemy>& e : enemies_)
            if (e) at.push_back(e->gameObject()->position().xy());
        int n = 0;
        for (size_t i = 0; i < at.size(); ++i)
            for (size_t j = i + 1; j < at.size(); ++j)
                if (tf::Distance(at[i], at[j]) < 2 * kEnemyRadius) ++n;
        return n;
    }
    int AliveEnemies() const {
        int n = 0;
        for (const tf::Handle<tf::Enemy>& e : enemies_)
            if (e && !e->IsDead()) ++n;
        return n;
    }

  private:
    // Kinds 1..6 in turn; levels, modes and hellfires mixed so that no two kinds share a pattern.
    void PlaceFirecrackers() {
        tf::World& world = engine_.world();
        for (int i = 0; i < kFirecrackers; ++i) {
            const int kind = i % tf::kFirecrackerKinds + 1;
            tf::GameObject* obj =
                world.Instantiate(*world.Template(tf::FirecrackerTemplateName(kind)), SpotPosition(i));
            auto* fc = obj->GetComponent<tf::Firecracker>();
            fc->levelIndex = (i + i / tf::kFirecrackerKinds) % tf::kFirecrackerLevels;
            fc->nameTargetOldRotate = kModes[static_cast<size_t>(i / 2) % kModes.size()];
            firecrackers_.emplace_back(fc);
        }
        level_->money = 1000000;
        engine_.RunFrame();  // their start-up steps
        for (size_t i = 2; i < firecrackers_.size(); i += 5) {
            tf::Firecracker& fc = *firecrackers_[i];
            fc.timeHoldHellfire = 1e9f;  // burns through the whole run
            fc.hellFire = 100;
            fc.HellFire();
        }
    }

    // Every road of the field gets its enemies one after another, spaced so that the eight
    // starting points fill the track evenly once all have set off.
    void ReleaseEnemies() {
        tf::World& world = engine_.world();
        const tf::GameObject& source = *world.Template("BenchEnemy");
        const float segment = Perimeter(kTrackRadius) / kPhases;
        const float spacing = segment / static_cast<float>(enemiesPerRoad_) / kEnemyUnitsPerSecond;
        for (int phase = 0; phase < kPhases; ++phase) {
            for (int lane = 0; lane < kLanes; ++lane) {
                const tf::RoadCurve road = Road(segment * static_cast<float>(phase), lane);
                for (int k = 0; k < enemiesPerRoad_; ++k) {
                    tf::GameObject* obj = world.Instantiate(source, road.points->front());
                    auto* e = obj->GetComponent<tf::Enemy>();
                    e->pos_Lis = road.points;
                    e->rotateZ_lis = road.angles;
                    e->alarmIndex = static_cast<int>(road.points->size());  // a loop: never near the base
                    // Lanes start staggered so that side-by-side enemies do not walk in step.
                    const float delay = spacing * (static_cast<float>(k) + static_cast<float>(lane) / kLanes);
                    e->Move(delay, tf::EnemyMoveController::kDefaultDeviceFactor);
                    enemies_.emplace_back(e);
                }
            }
            lastStart_ = std::max(lastStart_, spacing * static_cast<float>(enemiesPerRoad_));
        }
    }

    // Until every enemy is on the road and every kind is firing: a minigun locked, a missile in
    // flight, the slow, laser and burn-fire beams on, lightning arcing.
    void WarmUp() {
        const int firstFrames = static_cast<int>(std::ceil(lastStart_ * 60)) + 60;
        for (warmUpFrames_ = 0; warmUpFrames_ < kMaxWarmUpFrames; ++warmUpFrames_) {
            if (warmUpFrames_ >= firstFrames && AllKindsEngaged()) return;
            engine_.RunFrame();
        }
        problem_ = "not every kind engaged after " + std::to_string(kMaxWarmUpFrames) + " frames";
    }

    bool AllKindsEngaged() const {
        return Any<tf::MinigunFirecracker>([](const tf::MinigunFirecracker& fc) { return fc.isFire; }) &&
               Any<tf::SlowFirecracker>(BeamOn) && Any<tf::LaserFirecracker>(BeamOn) &&
               Any<tf::RocketFirecracker>(MissileInFlight) && Any<tf::BurnFireFirecracker>(BeamOn) &&
               Any<tf::LightningFirecracker>(ArcsOn);
    }

    // Some firecracker of kind `Kind` passes `test`.
    template <class Kind, class Test>
    bool Any(Test test) const {
        for (const tf::Handle<tf::Firecracker>& h : firecrackers_)
            if (const auto* fc = dynamic_cast<const Kind*>(h.Get()); fc && test(*fc)) return true;
        return false;
    }

    tf::Engine engine_;
    int enemiesPerRoad_;
    tf::GameController* level_ = nullptr;
    std::vector<tf::Handle<tf::Firecracker>> firecrackers_;
    std::vector<tf::Handle<tf::Enemy>> enemies_;
    float lastStart_ = 0;
    int warmUpFrames_ = 0;
    std::string problem_;
};

void Report(benchmark::State& state, const FireField& field) {
    state.counters["engaged"] = field.Engaged();
    state.counters["alive"] = field.AliveEnemies();
    state.counters["touchingPairs"] = field.TouchingEnemyPairs();
    state.counters["warmUpFrames"] = field.warmUpFrames();
}

void BM_EngineFrameOf40Firecrackers(benchmark::State& state) {
    FireField field;
    if (!field.problem().empty()) state.SkipWithError(field.problem().c_str());
    for (auto _ : state) field.engine().RunFrame();
    Report(state, field);
}
BENCHMARK(BM_EngineFrameOf40Firecrackers)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The argument is the number of enemies on the track.
void BM_EngineFrameOf40FirecrackersInACrowd(benchmark::State& state) {
    FireField field(static_cast<int>(state.range(0)));
    if (!field.problem().empty()) state.SkipWithError(field.problem().c_str());
    for (auto _ : state) field.engine().RunFrame();
    Report(state, field);
}
BENCHMARK(BM_EngineFrameOf40FirecrackersInACrowd)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->Arg(400)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000);

void BM_GameFrameOf40Firecrackers(benchmark::State& state) {
    FireField field;
    if (!field.problem().empty()) state.SkipWithError(field.problem().c_str());
    for (auto _ : state) field.GameFrame();
    Report(state, field);
}
BENCHMARK(BM_GameFrameOf40Firecrackers)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_TargetSearchesOf40Firecrackers(benchmark::State& state) {
    FireField field;
    if (!field.problem().empty()) state.SkipWithError(field.problem().c_str());
    size_t found = 0;
    for (auto _ : state) found += field.SearchAll();
    state.counters["found"] =
        benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
    state.counters["hits"] = field.Hits();
}
BENCHMARK(BM_TargetSearchesOf40Firecrackers)->Unit(benchmark::kMicrosecond);

void BM_MissileRetargetsOf40Firecrackers(benchmark::State& state) {
    FireField field;
    if (!field.problem().empty()) state.SkipWithError(field.problem().c_str());
    int missiles = 0;
    for (auto _ : state) missiles = field.RetargetMissiles();
    state.counters["missiles"] = missiles;
}
BENCHMARK(BM_MissileRetargetsOf40Firecrackers)->Unit(benchmark::kMicrosecond);

}  // namespace
