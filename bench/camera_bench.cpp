// The camera's frame and the road followers' frame.
// Goals: the camera's frame (a smooth zoom running, the clamp, four entry indicators following
// the view) under 20 us; 40 followers on a map under 50 us a frame.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "camera/zoom_camera.h"
#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "roads/entry_indicators.h"
#include "roads/moving_land.h"
#include "roads/road_arrows.h"
#include "roads/road_set_builder.h"
#include "roads/round_controller.h"

namespace {

// The play-field camera with its zoom, the map's rectangle and four indicators showing.
struct CameraWorld {
    tf::Engine engine{bench::Quiet()};
    tf::ZoomCamera* zoom = nullptr;
    tf::Camera* camera = nullptr;

    CameraWorld() {
        tf::World& w = engine.world();
        tf::GameObject* rig = w.CreateObject("CameraRig");
        tf::GameObject* cam = w.CreateObject("Main Camera", rig);
        cam->SetLocalPosition({0, 0, -10});
        camera = cam->AddComponent<tf::Camera>();
        camera->orthographicSize = 2.4f;
        tf::GameObject* corner = w.CreateObject("CameraRect");
        corner->SetPosition({-6, -3.3f, 0});
        tf::GameObject* holder = w.CreateObject("CameraController");
        holder->SetActive(false);
        zoom = holder->AddComponent<tf::ZoomCamera>();
        zoom->cameraZoomMove = camera;
        zoom->rectCorner = corner;
        zoom->isZoomWhenStartGame = false;
        holder->SetActive(true);

        tf::GameObject* control = w.CreateObject("DirectionEnemyControl");
        control->SetActive(false);
        auto* indicators = control->AddComponent<tf::EntryIndicators>();
        indicators->cameZoomMove = camera;
        tf::GameObject* marker = w.CreateObject("PosBoundaryDirection", control);
        marker->SetPosition({-4.27f, -2.4f, 0});
        indicators->posBoudaryDirection = marker;
        for (int i = 0; i < 4; ++i) {
            tf::GameObject* one = w.CreateObject("DirectionEnemy", control);
            indicators->lisDirectionEnemy.emplace_back(one->AddComponent<tf::EntryIndicator>());
            one->SetActive(false);
        }
        control->SetActive(true);
        const tf::Vec3 entries[] = {{-9, 1, 0}, {9, -1, 0}, {0, 6, 0}, {-3, -6, 0}};
        for (tf::Vec3 e : entries) indicators->SetDirectionEnemy(e);
        bench::GameFrame(w);
    }
};

void BM_CameraFrame(benchmark::State& state) {
    CameraWorld cw;
    tf::World& w = cw.engine.world();
    int frame = 0;
    for (auto _ : state) {
        // A fresh pinch step every few frames keeps the smooth zoom running, in and out.
        if (frame % 20 == 0) cw.zoom->ZoomAbout({1, 0.5f, 0}, {600, 300}, (frame / 20) % 2 ? 0.3f : -0.3f);
        ++frame;
        bench::GameFrame(w);
    }
}
BENCHMARK(BM_CameraFrame)->Unit(benchmark::kMicrosecond);

// Forty followers on a map's three roads: 28 arrows, 8 lands travelling the moving-ground roads
// and 4 turning in place.
void BM_FortyFollowers(benchmark::State& state) {
    tf::Engine engine(bench::Quiet());
    tf::World& w = engine.world();
    tf::RoadSetSpec layout;
    layout.roads = {
        {{{-5.5f, 2.5f}, {-3, 2}, {-1, 0.5f}, {1, 1}, {3, -0.5f}, {5.5f, -1}}},
        {{{-5.5f, -2.5f}, {-2.5f, -2}, {0, -1.5f}, {2, -2.2f}, {5.5f, -1.5f}}},
        {{{0, 3.2f}, {0.5f, 1.5f}, {-0.5f, 0}, {0.8f, -1.5f}, {0.2f, -3.2f}}},
    };
    tf::BuildRoadSet(w, nullptr, layout, false);
    tf::BuildRoadSet(w, nullptr, layout, true);
    bench::GameFrame(w);
    for (int i = 0; i < 12; ++i) {
        tf::GameObject* ground = w.CreateObject("Land");
        ground->SetActive(false);
        auto* land = ground->AddComponent<tf::MovingLand>();
        land->isMove = i < 8;
        land->roadIndex = i % 3;
        land->speedMove = 3;
        land->rotateLand.angleMax = i % 2 ? 60 : 0;  // swinging and spinning
        land->rotateLand.angleMin = 10;
        ground->SetActive(true);
    }
    for (int i = 0; i < 28; ++i) {
        tf::GameObject* arrow = w.CreateObject("RoadDirection");
        w.CreateObject("ArrowPicture", arrow);
        auto* mover = arrow->AddComponent<tf::RoadArrows>();
        mover->isCreatNewed = true;
        mover->Move(i % 3);
    }
    bench::GameFrame(w);
    for (auto _ : state) bench::GameFrame(w);
}
BENCHMARK(BM_FortyFollowers)->Unit(benchmark::kMicrosecond);

}  // namespace
