// Shared by the shop tests: the real Play scene of a map with a Gcoin balance, taps on the
// shop's buttons through the panel camera, and the panel left to finish its slide.
#pragma once

#include <string>

#include "level/shop_controller.h"
#include "platform/core/log.h"
#include "play_hud_fixture.h"
#include "progress/save_item.h"

namespace tf::shop_testing {

class ShopFixture : public play_hud_testing::PlaySceneFixture {
  protected:
    ShopFixture() {
        ShopController::instance = nullptr;
        log::ClearCaptured();
        log::CaptureForTests(true);
        log::SetQuiet(true);
    }
    ~ShopFixture() override { log::CaptureForTests(false); }

    // The map gifts count as handed out already, so the item counts start at 0.
    void LoadWithGcoin(int gcoin, int map = 2) {
        WriteSetting(keys::Coin(), gcoin);
        for (int n = 1; n <= 8; ++n) WriteSetting(keys::GiftItem(n), 2);
        WriteSetting(keys::MapMax(1), 5);
        LoadMap(map);
        ASSERT_NE(ShopController::instance.Get(), nullptr);
    }
    ShopController& Shop() { return *ShopController::instance; }

    // Something the panel camera sees, on screen.
    Vec2 OnPanel(const std::string& name) {
        GameObject* o = world().Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? OnScreen("cameraButtonFireCreacker", o->position()) : Vec2{};
    }
    void TapPanel(const std::string& name) { Tap(OnPanel(name)); }
    // A part of the panel by its path under the panel, shown or not.
    GameObject& Part(const std::string& path) {
        GameObject* part = world().Find("Shop")->FindByPath(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    // Waits (at most two seconds) for the panel to come to rest at either end.
    void Settle() {
        for (int i = 0; i < 120 && !Shop().IsAtOpenPosition() && !Shop().IsAtClosedPosition(); ++i)
            engine.RunFrames(1);
        engine.RunFrames(10);  // the last of the slide, inside the rest slack
    }
    void OpenShop() {
        TapPanel("Button_Shop");
        Settle();
        ASSERT_TRUE(Shop().isShopOn);
        ASSERT_TRUE(Shop().IsAtOpenPosition());
    }
    // The entry of `item` ("B_Item1" .. "B_Item8").
    static std::string Entry(int item) { return "B_Item" + std::to_string(item); }
    static int Count(int item) { return SaveItem::GetNumberItem(static_cast<NameItem>(item - 1)); }
};

}  // namespace tf::shop_testing
