// The camera controller's start-up: the tutorial hand hint is on only on map 1, where the hand is
// brought to the minigun's buy button half a second in, or the hint goes off when the scene has
// no hand to show.
#include <gtest/gtest.h>

#include "camera/camera_controller.h"
#include "level_test_fixture.h"

namespace tf::level_testing {
namespace {

class CameraControllerTest : public LevelTest {
  protected:
    CameraController* MakeCameraController(bool withHand) {
        GameObject* button = world.CreateObject("Button_BuyFireCreacker1");
        button->SetPosition({-3, -2, 0});
        if (withHand) {
            hand_ = world.CreateObject("Hand");
            hand_->SetActive(false);
        }
        auto* cc = world.CreateObject("CameraController")->AddComponent<CameraController>();
        cc->buttonFireNormal = button;
        return cc;
    }
    GameObject* hand_ = nullptr;
};

TEST_F(CameraControllerTest, TheHandHintIsOnOnlyOnMapOne) {
    struct Case {
        int map;
        bool withHand;
        bool offAtOnce;
        bool offAfterHalfASecond;
    };
    for (const Case c :
         {Case{2, true, true, true}, Case{1, true, false, false}, Case{1, false, false, true}}) {
        SCOPED_TRACE("map " + std::to_string(c.map) + (c.withHand ? " with a hand" : " without a hand"));
        store().SetInt("Map", c.map);
        hand_ = nullptr;
        GameController* gc = MakeController();
        CameraController* cc = MakeCameraController(c.withHand);
        gc->objHand = hand_;
        Step(2);
        EXPECT_EQ(gc->isOffHand, c.offAtOnce);
        StepSeconds(CameraController::kHandDelaySeconds);
        EXPECT_EQ(gc->isOffHand, c.offAfterHalfASecond);
        if (hand_ && c.map == 1) {
            EXPECT_TRUE(hand_->activeSelf());
            EXPECT_EQ(hand_->position(), cc->buttonFireNormal->position());
        }
        world.Destroy(gc->gameObject());
        world.Destroy(cc->gameObject());
        if (hand_) world.Destroy(hand_);
        world.Destroy(world.Find("Button_BuyFireCreacker1"));
        Step(1);
    }
}

}  // namespace
}  // namespace tf::level_testing
