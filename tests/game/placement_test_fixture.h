// Shared by the placement and selection tests: a play field with a main camera, a level
// controller, a bare wave controller that owns the build-spot markers, the minigun template with
// its placement carrier, and drags scripted through the engine's input.
#pragma once

#include <functional>
#include <string>

#include "firecracker_test_fixture.h"
#include "firecrackers/firecracker_carrier.h"
#include "firecrackers/placement_carrier.h"
#include "level/button_game.h"
#include "platform/core/camera.h"
#include "platform/input/input.h"
#include "play/map_template.h"

namespace tf::firecracker_testing {

class PlacementTest : public FirecrackerTest {
  protected:
    static constexpr Vec3 kBuyButton{-3, -2, 0};

    // The field: camera, level playing `map` with `money`, wave controller, the Play-scene
    // controls (put-time scale 0.5) and the carrier of kind 1.
    void MakeField(int money = 1000, int map = 2) {
        GameObject* cam = world().CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->SetLocalPosition({0, 0, -10});
        camera_ = cam->AddComponent<Camera>();
        level_ = &MakeLevel(map);
        level_->money = money;
        GameObject* holder = world().CreateObject("EnemyMoveController");
        holder->SetActive(false);
        waves_ = holder->AddComponent<EnemyMoveController>();
        waves_->isTurnAutomatic = false;
        waves_->enemyObjects = world().CreateObject("EnemyObjects", holder);
        holder->SetActive(true);
        EXPECT_TRUE(RegisterShootingFirecrackerTemplate(world(), TestKind(1)));
        EXPECT_TRUE(RegisterFirecrackerCarrierTemplate(world(), 1));
        parent_ = world().CreateObject("FireCrackers");
        GameObject* controls = world().CreateObject("ButtonGame");
        controls->SetActive(false);
        buttons_ = controls->AddComponent<ButtonGame>();
        buttons_->objectFirecrackerParent = parent_;
        controls->SetActive(true);
        Step();
    }

    // A build spot "LandPut<i>" at `at` with its hidden marker, known to the wave controller.
    GameObject* AddSpot(Vec3 at) {
        const int i = static_cast<int>(waves_->landPutFirecracker.size());
        GameObject* spot = world().CreateObject("LandPut" + std::to_string(i));
        spot->SetPosition(at);
        GameObject* marker = world().CreateObject(kBuildSpotMarkerName, spot);
        marker->SetLayer(kBuildSpotLayer);
        marker->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
        marker->SetActive(false);
        waves_->landPutFirecracker.emplace_back(marker);
        return spot;
    }

    Vec2 ScreenAt(Vec3 at) const { return camera_->WorldToScreen(at); }

    // A buy button pressed (the pointer at `from`), dragged to `to` over `frames` frames and released;
    // `midway` runs halfway through the drag. Answers the carried firecracker (empty unless it was dropped),
    // after two more frames so that it has started (and paid).
    Handle<GameObject> DragAndDrop(Vec3 from, Vec3 to, int frames = 10,
                                   const std::function<void()>& midway = {}) {
        InputScript script;
        script.Drag(world().time().frameCount() + 1, ScreenAt(from), ScreenAt(to), frames);
        engine().input().SetScript(script);
        Step();  // the press
        GameObject* carrier = buttons_->CreateObj(FirecrackerCarrierTemplateName(1), kBuyButton);
        EXPECT_NE(carrier, nullptr);
        if (!carrier) return {};
        carrier_ = carrier;
        Handle<GameObject> body = carrier->GetComponent<PlacementCarrier>()->firecrackerObject;
        Step(frames / 2);
        if (midway) midway();
        Step(frames - frames / 2 + 1);  // the rest of the moves and the release
        Step(2);
        return body && body->parent() == parent_ ? body : Handle<GameObject>();
    }

    Handle<Camera> camera_;
    EnemyMoveController* waves_ = nullptr;
    ButtonGame* buttons_ = nullptr;
    GameObject* parent_ = nullptr;
    Handle<GameObject> carrier_;
};

}  // namespace tf::firecracker_testing
