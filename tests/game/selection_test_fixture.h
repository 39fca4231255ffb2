// Shared by the selection tests: the placement field plus the action menu with its own camera
// (layer 5, off to the side of the field) and its six buttons, a firecracker dropped by a drag,
// and taps scripted through the engine.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "firecrackers/firecracker_selection.h"
#include "firecrackers/menu_button_parameter.h"
#include "firecrackers/selection_seams.h"
#include "placement_test_fixture.h"
#include "presentation/ui_game.h"

namespace tf::firecracker_testing {

inline constexpr Vec3 kSelectionSpot{1, 0, 0};  // where the selected firecracker stands

class SelectionTest : public PlacementTest {
  protected:
    static constexpr int kMenuLayer = 5;
    static constexpr Vec3 kMenuOffset{100, 0, 0};  // where the menu camera looks
    static constexpr Vec3 kSpot = kSelectionSpot;

    SelectionTest() {
        MenuButtonParameter::instance = nullptr;
        UiGame::instance = nullptr;
        SelectionSeams::Current() = {};
    }
    ~SelectionTest() override {
        MenuButtonParameter::instance = nullptr;
        UiGame::instance = nullptr;
        SelectionSeams::Current() = {};
    }

    // The field, the menu and a minigun dropped on kSpot (selected, as every new one is).
    void MakeSelectionField() {
        MakeField(1000);
        camera_->cullingMask = kAllLayers & ~Layers::Bit(kMenuLayer);
        world().CreateObject("UiGame")->AddComponent<UiGame>();
        GameObject* cam = world().CreateObject("MenuCamera");
        cam->SetLocalPosition(kMenuOffset + Vec3{0, 0, -10});
        auto* menuCamera = cam->AddComponent<Camera>();
        menuCamera->depth = 1;
        menuCamera->cullingMask = Layers::Bit(kMenuLayer);
        GameObject* obj = world().CreateObject("MenuButtonParameter");
        obj->SetActive(false);
        menu_ = obj->AddComponent<MenuButtonParameter>();
        menu_->posMenuButtonAppear = kMenuOffset + Vec3{0, -1.5f, 0};
        menu_->posMenuButtonEnable = kMenuOffset + Vec3{0, -4, 0};
        menu_->speedMoveMenuButton = 20;
        menu_->menuButton = world().CreateObject("MenuButton");
        menu_->menuButton->SetPosition(menu_->posMenuButtonEnable);
        for (auto* label :
             {&menu_->textName, &menu_->textPriceSell, &menu_->textUpgrade, &menu_->textHellFire,
              &menu_->textTargetNearest, &menu_->textTargetStrongest, &menu_->textTargetWeak})
            *label = world().CreateObject("label")->AddComponent<TextRenderer>();
        menu_->colorTextChoose = Color::Hex(0x00ff00);
        menu_->colorText = Color::Hex(0x808080);
        menu_->cameraButton = menuCamera;
        menu_->cameraZoomMove = camera_;
        obj->SetActive(true);
        for (const char* name : {"ButtonSell", "ButtonUpgrade", "ButtonHellFire", "ButtonTargetNearest",
                                 "ButtonTargetStrong", "ButtonTargetWeakest"})
            AddMenuButton(name);
        AddSpot(kSpot);
        AddSpot({-1, 1, 0});
        fc_ = DragAndDrop({-2, -1, 0}, kSpot);
        ASSERT_TRUE(fc_);
    }

    // Menu buttons stand in a row at y = 2 on the menu layer; Field() is where a tap hits one.
    void AddMenuButton(const std::string& name) {
        GameObject* b = world().CreateObject(name);
        b->SetLayer(kMenuLayer);
        b->SetPosition(kMenuOffset + Vec3{-3.0f + static_cast<float>(buttonsByName_.size()), 2, 0});
        b->AddComponent<BoxCollider2D>()->size = {0.6f, 0.6f};
        buttonsByName_.push_back({name, b->position() - kMenuOffset});
    }
    Vec3 ButtonAt(const std::string& name) const {
        for (const auto& [n, at] : buttonsByName_)
            if (n == name) return at;
        ADD_FAILURE() << "no menu button " << name;
        return {};
    }

    // A tap at the field point `at` (which the menu camera maps onto its own buttons), then
    // `after` frames.
    void TapAt(Vec3 at, int after = 3) {
        InputScript script;
        script.Tap(world().time().frameCount() + 1, ScreenAt(at));
        engine().input().SetScript(script);
        Step(after);
    }
    void TapButton(const std::string& name) { TapAt(ButtonAt(name)); }

    Firecracker& FC() const { return *fc_->GetComponent<Firecracker>(); }
    bool RingShown() const { return FC().sphereFire->activeSelf(); }
    bool MenuSettled() {
        return RunUntil([&] { return !menu_->IsMenuMoving(); }, 3);
    }
    bool MenuClosed() {
        return RunUntil(
            [&] { return menu_->menuButton->position().ApproxEquals(menu_->posMenuButtonEnable); }, 3);
    }

    MenuButtonParameter* menu_ = nullptr;
    Handle<GameObject> fc_;
    std::vector<std::pair<std::string, Vec3>> buttonsByName_;
};

}  // namespace tf::firecracker_testing
