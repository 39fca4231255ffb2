// The Play scene as the player meets it: a firecracker bought by dragging its buy button onto a
// build spot, and the wave button calling the first wave.
#include <gtest/gtest.h>

#include <string>

#include "enemies/enemy_move_controller.h"
#include "firecrackers/fire_creacker_called_first.h"
#include "firecrackers/firecracker_tables_loader.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "level/play_scene.h"
#include "level/play_scene_hud.h"
#include "platform/core/camera.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "progress/settings_access.h"

namespace tf {
namespace {

EngineConfig NoVideo() {
    EngineConfig c;
    c.noVideo = true;
    c.mute = true;
    c.memorySettings = true;
    return c;
}

class PlaySceneTest : public ::testing::Test {
  protected:
    PlaySceneTest() {
        ButtonGame::instan = nullptr;
        ButtonGame::isClickWave = false;
        GameController::instan = nullptr;
        GameController::isEndGame = false;
        EnemyMoveController::instan = nullptr;
    }
    ~PlaySceneTest() override { GameController::isEndGame = false; }

    World& world() { return engine.world(); }

    void LoadMap1() {
        RegisterPlayScene(world());
        WriteSetting(keys::Map(), 1);
        world().LoadScene(kPlayScene);
        engine.RunFrames(2);
        ASSERT_NE(GameController::instan.Get(), nullptr);
        ASSERT_NE(ButtonGame::instan.Get(), nullptr);
        ASSERT_NE(EnemyMoveController::instan.Get(), nullptr);
        ASSERT_FALSE(EnemyMoveController::instan->landPutFireCracker.empty());
    }

    Vec2 OnScreen(const char* cameraName, Vec3 at) {
        GameObject* o = world().Find(cameraName);
        EXPECT_NE(o, nullptr) << cameraName;
        return o ? o->GetComponent<Camera>()->WorldToScreen(at) : Vec2{};
    }
    Vec2 ButtonOnScreen(const char* name) {
        GameObject* button = world().Find(name);
        EXPECT_NE(button, nullptr) << name;
        return button ? OnScreen("cameraButtonFireCreacker1", button->position()) : Vec2{};
    }
    // The first build spot, where nothing stands yet.
    Vec3 FreeSpot() { return EnemyMoveController::instan->landPutFireCracker[0]->parent()->position(); }

    void Play(const InputScript& script, int frames) {
        engine.input().SetScript(script);
        engine.RunFrames(frames);
    }
    void DragBuyButton1To(Vec2 to) {
        InputScript script;
        script.Drag(world().time().frameCount() + 1, ButtonOnScreen("Button_BuyFireCreacker1"), to, 12);
        Play(script, 20);
    }

    Engine engine{NoVideo()};
};

TEST_F(PlaySceneTest, DraggingTheFirstBuyButtonOntoABuildSpotBuysAndPlacesAFirecracker) {
    LoadMap1();
    const FireCrackerTables* tables = GameFireCrackerTables();
    ASSERT_NE(tables, nullptr);
    const int before = GameController::instan->GetMoney();
    ASSERT_GE(before, tables->Kind(1)->price) << "map 1 starts with enough money for a minigun";
    const Vec3 spot = FreeSpot();

    DragBuyButton1To(OnScreen("Main Camera", spot));

    EXPECT_EQ(GameController::instan->GetMoney(), before - tables->Kind(1)->price);
    const std::string name = "FireCreacker" + std::to_string(FireCreackerCalledFirst::numberFireCracker);
    const GameObject* placed = world().Find(name);
    ASSERT_NE(placed, nullptr) << name;
    EXPECT_LT(Distance2D(placed->position(), spot), 0.01f);
    EXPECT_EQ(placed->parent(), world().Find("FireCrackers"));
}

TEST_F(PlaySceneTest, ATapOnABuyButtonWithoutADragCostsNothing) {
    LoadMap1();
    const int before = GameController::instan->GetMoney();
    const int count = FireCreackerCalledFirst::numberFireCracker;
    const Vec2 from = ButtonOnScreen("Button_BuyFireCreacker1");
    InputScript script;
    script.Drag(world().time().frameCount() + 1, from, from + Vec2{0, 4}, 12);
    Play(script, 20);
    EXPECT_EQ(GameController::instan->GetMoney(), before);
    EXPECT_EQ(FireCreackerCalledFirst::numberFireCracker, count);
    EXPECT_EQ(world().FindWithTag("ToBuy"), nullptr) << "the carrier goes on the release";
}

TEST_F(PlaySceneTest, TheBuyButtonsShowTheTablePricesAndTheWaveButtonCallsTheFirstWave) {
    LoadMap1();
    const FireCrackerTables* tables = GameFireCrackerTables();
    ASSERT_NE(tables, nullptr);
    ASSERT_EQ(GameController::instan->buttonFireSprite.size(), 6u);
    for (int kind = 1; kind <= 6; ++kind) {
        const ButtonFireSprite& b = GameController::instan->buttonFireSprite[static_cast<size_t>(kind - 1)];
        EXPECT_EQ(b.moneyBuy, tables->Kind(kind)->price);
        ASSERT_TRUE(b.moneyBuyFireText);
        EXPECT_EQ(b.moneyBuyFireText->text, std::to_string(tables->Kind(kind)->price));
        EXPECT_NE(world().Find("Button_BuyFireCreacker" + std::to_string(kind)), nullptr);
    }

    InputScript script;
    const Vec2 wave = ButtonOnScreen("ButtonWave");
    script.Press(world().time().frameCount() + 1, wave).Release(world().time().frameCount() + 2, wave);
    Play(script, 3);
    EXPECT_TRUE(ButtonGame::isClickWave);
    EXPECT_EQ(ButtonGame::instan->ClickWaveCount, 1);
}

}  // namespace
}  // namespace tf
