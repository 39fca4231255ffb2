/*
 * Runs a whole Engine on scripted input and checks what reaches the behaviours in its world. A
 * test places cameras and buttons, hands an InputScript with frame numbers to the engine's input,
 * runs frames and compares the shared log. The remaining tests check that the time scale outlasts
 * a scene load and that equal seeds give equal random numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/camera.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/physics/collider.h"
#include "platform/settings/settings_store.h"
#include "support/engine_config.h"

namespace tf::test {
namespace {

std::vector<std::string> g_log;

// Pointer entries carry the object's name, to show which of several buttons was hit. Pause and
// focus entries have none.
struct Button : ComponentT<Button, Behaviour> {
    void OnPointerDown() override { g_log.push_back(gameObject()->name() + ":down"); }
    void OnPointerUp() override { g_log.push_back(gameObject()->name() + ":up"); }
    void OnApplicationPause(bool p) override { g_log.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { g_log.push_back(f ? "focus" : "blur"); }
};

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { g_log.clear(); }
    // A higher depth puts the camera on top for pointer input, and the mask limits which layers it
    // can hit. Callers place it at z -10, in front of the buttons at z 0.
    GameObject* AddCamera(const std::string& name, float depth, Rect viewport, LayerMask mask, Vec3 pos) {
        GameObject* o = engine.world().CreateObject(name);
        o->SetLocalPosition(pos);
        auto* c = o->AddComponent<Camera>();
        c->depth = depth;
        c->viewport = viewport;
        c->cullingMask = mask;
        return o;
    }
    GameObject* AddButton(const std::string& name, Vec3 pos, int layer) {
        GameObject* o = engine.world().CreateObject(name);
        o->SetLocalPosition(pos);
        o->SetLayer(layer);
        // The pointer finds the button through this collider, one unit square around the object's
        // position.
        o->AddComponent<BoxCollider2D>()->size = {1, 1};
        o->AddComponent<Button>();
        return o;
    }
    Engine engine{QuietEngine()};
};

TEST_F(EngineTest, TapReachesTheObjectUnderTheTopMostCamera) {
    // The play field fills the screen; a HUD camera on top sees its own buttons elsewhere in the world.
    AddCamera("field", 0, {0, 0, 1, 1}, Layers::Bit(0), {0, 0, -10});
    // The centre of the screen is world (0, 0) for the field camera but (100, 0) for this one, so
    // "tower" and "Button_Pause" both lie under the same tap. Depth 1 beats depth 0, and the tower
    // must get nothing.
    AddCamera("hud", 1, {0, 0, 1, 1}, Layers::Bit(5), {100, 0, -10});
    AddButton("tower", {0, 0, 0}, 0);
    AddButton("Button_Pause", {100, 0, 0}, 5);
    AddButton("far", {3, 0, 0}, 0);
    Vec2 centre{Screen::kWidth / 2.0f, Screen::kHeight / 2.0f};
    InputScript script;
    script.Tap(1, centre);
    engine.input().SetScript(script);
    engine.RunFrames(4);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Button_Pause:down", "Button_Pause:up"}));
}

TEST_F(EngineTest, ReleaseGoesToThePressedObjectWhereverThePointerIs) {
    AddCamera("field", 0, {0, 0, 1, 1}, kAllLayers, {0, 0, -10});
    AddButton("item", {0, 0, 0}, 0);
    InputScript script;
    // Pressed at the middle of the screen, over the item, and released near a corner where no
    // button lies. The release still belongs to the item.
    script.Drag(1, {427, 240}, {20, 20}, 5);
    engine.input().SetScript(script);
    engine.RunFrames(10);
    EXPECT_EQ(g_log, (std::vector<std::string>{"item:down", "item:up"}));
}

TEST_F(EngineTest, AppLifecycleReachesBehaviours) {
    AddButton("b", {0, 0, 0}, 0);
    InputScript script;
    // One event a frame, so the log shows them in script order; the quit in frame 5 shows up as a
    // flag, not as a log entry.
    script.AppPause(1).AppResume(2).Focus(3, false).Focus(4, true).Quit(5);
    engine.input().SetScript(script);
    engine.RunFrames(10);
    EXPECT_EQ(g_log, (std::vector<std::string>{"pause", "resume", "blur", "focus"}));
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(EngineTest, TimeScaleSurvivesSceneLoads) {
    engine.world().RegisterScene("A", [](World& w) { w.CreateObject("a"); });
    engine.world().time().SetTimeScale(0);
    engine.world().LoadScene("A");
    // The requested scene loads during this frame, and the scale of 0 must still hold afterwards.
    engine.RunFrame();
    EXPECT_EQ(engine.world().time().timeScale(), 0);
    double before = engine.world().time().time();
    engine.RunFrames(5);
    EXPECT_EQ(engine.world().time().time(), before) << "the game clock stands still while paused";
    // One frame for the load plus five more make six, or 0.1 s of real time.
    EXPECT_NEAR(engine.world().time().realtimeSinceStartup(), 6.0 / 60, 1e-9) << "real time is frames / 60";
}

TEST_F(EngineTest, SeededEnginesDrawTheSameNumbers) {
    EngineConfig c = QuietEngine();
    c.seed = 99;
    std::vector<int> first;
    {
        // The first engine is gone before the second is built, so the numbers can match only
        // through the seed.
        Engine e(c);
        for (int i = 0; i < 20; ++i) first.push_back(e.world().random().Range(0, 1000));
    }
    Engine e(c);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(e.world().random().Range(0, 1000), first[i]);
}

}  // namespace
}  // namespace tf::test
