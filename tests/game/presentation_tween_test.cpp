/*
 * Drives UiGame's tweens one frame at a time and compares positions and scales with values worked
 * out by hand. Slides cover a share of the remaining way each tick, moves towards a target wait,
 * take steps of a fixed size and then call back, and a bounce grows a label and lets it settle. A
 * tween started on one of the UiGame's handles replaces the one running there, while those on
 * other handles, or on none, go on. The world's count of running sequences shows whether anything
 * is left over. Missing objects and unusable speeds are answered with a logged error.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/animator.h"
#include "presentation/ui_game.h"
#include "presentation_fixture.h"

namespace tf::presentation_testing {
namespace {

class TweenTest : public PresentationTest {
  protected:
    // The base fixture and its world are built before this member, so objects can already be made
    // here.
    TweenTest() : ui(Make("UiGame")->AddComponent<UiGame>()) {}

    // Steps until `c` has ended, at most `limit` frames; the frames it took.
    int StepUntilEnded(const Coroutine& c, int limit) {
        int frames = 0;
        // The limit keeps a tween that does not end from hanging the run. Reaching it is not
        // reported, so callers check running() themselves.
        while (c.running() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    UiGame* ui;
};

using TweenCall = void (UiGame::*)(Handle<GameObject>, Handle<GameObject>, float);

TEST_F(TweenTest, FirstUiGameStaysTheInstance) {
    EXPECT_EQ(UiGame::instance, ui);
    Make("Second")->AddComponent<UiGame>();
    EXPECT_EQ(UiGame::instance, ui);
}

TEST_F(TweenTest, ACopiedUiGameLeavesTheOriginalsSlideRunning) {
    GameObject* bar = Make("Bar");
    GameObject* barOpen = Make("BarOpen", {10, 0, 0});
    ui->MoveLerpToPos(bar, barOpen, 50);
    // The copy is taken while the original's slide is running. If the copy took over the handle,
    // its own first slide would stop the original's, and the bar would not reach 5, half of its
    // way to 10.
    auto* copy = world.Instantiate(*ui->gameObject())->GetComponent<UiGame>();
    copy->MoveLerpToPos(Make("Panel"), Make("PanelOpen", {1, 0, 0}), 50);
    Step();
    EXPECT_FLOAT_EQ(bar->position().x, 5);
    EXPECT_TRUE(ui->coroutineMove.running());
}

TEST_F(TweenTest, SecondBarSlideReplacesTheFirstAndLeavesTheShopSlideRunning) {
    GameObject* bar = Make("Bar");
    GameObject* barOpen = Make("BarOpen", {10, 0, 0});
    GameObject* barClosed = Make("BarClosed", {-10, 0, 0});
    GameObject* shop = Make("Shop", {0, 5, 0});
    GameObject* shopOpen = Make("ShopOpen", {8, 5, 0});
    // Speed 50 covers half the remaining way each tick. The bar goes to 5 and then, turned round,
    // to 5 + (-10 - 5) / 2 = -2.5; a first slide still running would pull it off that value. The
    // shop goes on from 4 to 6.
    ui->MoveLerpToPos(bar, barOpen, 50);
    ui->MoveLerpToPosShop(shop, shopOpen, 50);
    Step();
    ASSERT_FLOAT_EQ(bar->position().x, 5);
    ui->MoveLerpToPos(bar, barClosed, 50);
    Step();
    EXPECT_FLOAT_EQ(bar->position().x, -2.5f) << "only the second slide moves the bar";
    EXPECT_FLOAT_EQ(shop->position().x, 6) << "the shop slide goes on";
    StepUntilEnded(ui->coroutineMove, 200);
    StepUntilEnded(ui->coroutineMoveShop, 200);
    EXPECT_TRUE(bar->position().ApproxEquals(barClosed->position()));
    EXPECT_TRUE(shop->position().ApproxEquals(shopOpen->position()));
    EXPECT_FALSE(ui->coroutineMove.running());
    EXPECT_FALSE(ui->coroutineMoveShop.running());
}

TEST_F(TweenTest, TweensOnNoHandleNeitherStopNorGetStopped) {
    GameObject* item = Make("Item");
    GameObject* slot = Make("Slot", {4, 0, 0});
    GameObject* bar = Make("Bar");
    GameObject* barOpen = Make("BarOpen", {0, 4, 0});
    ui->MoveLerpToPos(bar, barOpen, 50);
    // This slide is kept on no handle, so the bar slides started after it must leave it alone, and
    // it must not stop the one before it.
    ui->MoveLerpToPosNoStop(item, slot, 50);
    ui->MoveLerpToPos(bar, barOpen, 50);
    // The same bar now also slides on the shop's handle. Both slides have one target, so they
    // agree on where it ends.
    ui->MoveLerpToPosShop(bar, barOpen, 50);
    Step();
    EXPECT_FLOAT_EQ(item->position().x, 2);
    Step(100);
    EXPECT_TRUE(item->position().ApproxEquals(slot->position()));
    EXPECT_TRUE(bar->position().ApproxEquals(barOpen->position()));
    EXPECT_EQ(world.runningSequences(), 0u) << "every tween ended on arrival";
}

TEST_F(TweenTest, LerpSpeedDecidesTheShareOfTheRemainingWayEachTick) {
    struct Case {
        float speed;
        Vec3 afterOneTick;
    };
    // The share is speed / 100, held at 1: 25 covers a quarter of (6, -2, 1), 100 all of it, and
    // 250 also stops at the target instead of shooting past it to x = 15.
    const Case cases[] = {{100, {6, -2, 1}}, {250, {6, -2, 1}}, {25, {1.5f, -0.5f, 0.25f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        GameObject* obj = Make("Obj");
        ui->MoveLerpToPos(obj, Make("Target", {6, -2, 1}), c.speed);
        Step();
        EXPECT_TRUE(obj->position().ApproxEquals(c.afterOneTick));
    }
}

TEST_F(TweenTest, LerpWithoutAPositiveSpeedNeverMovesAndSaysWhy) {
    // NAN compares false with every number, so a check written as speed <= 0 would let it through.
    for (float speed : {0.0f, -5.0f, NAN}) {
        SCOPED_TRACE(speed);
        log::ClearCaptured();
        GameObject* obj = Make("Panel", {1, 1, 0});
        ui->MoveLerpToPos(obj, Make("Target", {6, 0, 0}), speed);
        Step(120);
        EXPECT_EQ(obj->position(), Vec3(1, 1, 0));
        EXPECT_NE(logText().find("error: UiGame.MoveLerpToPos: speed "), std::string::npos) << logText();
        EXPECT_NE(logText().find("for Panel is not a positive number"), std::string::npos) << logText();
    }
    EXPECT_EQ(world.runningSequences(), 0u);
}

TEST_F(TweenTest, LerpReadsTheTargetAnewEveryTick) {
    GameObject* obj = Make("Obj");
    GameObject* target = Make("Target", {8, 0, 0});
    ui->MoveLerpToPos(obj, target, 50);
    Step();
    ASSERT_FLOAT_EQ(obj->position().x, 4);
    // From 4, half the way to the new target is 4 + 16 / 2 = 12. A target remembered from the
    // start would have given 6.
    target->SetPosition({20, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(obj->position().x, 12);
}

TEST_F(TweenTest, SlowLerpFarFromTheOriginStillArrivesAndEnds) {
    GameObject* obj = Make("Obj", {1000, -700, 0});
    GameObject* target = Make("Target", {1010, -690, 0});
    // At speed 1 a tick covers 1% of the rest. Near x = 1000 neighbouring floats lie about 0.00006
    // apart, so once some 0.003 remain a step rounds away to nothing; the tween needs an end
    // condition that does not rely on the position still changing.
    ui->MoveLerpToPos(obj, target, 1);
    StepUntilEnded(ui->coroutineMove, 20000);
    EXPECT_FALSE(ui->coroutineMove.running()) << "the tween must not creep on forever below float resolution";
    EXPECT_TRUE(obj->position().ApproxEquals(target->position()));
}

TEST_F(TweenTest, DestroyingTheMovedObjectOrItsTargetEndsTheTween) {
    for (bool destroyMoved : {true, false}) {
        SCOPED_TRACE(destroyMoved ? "moved object destroyed" : "target destroyed");
        GameObject* obj = Make("Obj");
        GameObject* target = Make("Target", {100, 0, 0});
        ui->MoveLerpToPos(obj, target, 1);
        ui->MoveTowardsPos(obj, target, 1);
        // 70 frames take the second tween past its opening wait, so both are in motion when the
        // object goes. At speed 1 neither can have covered the 100 units yet.
        Step(70);
        world.Destroy(destroyMoved ? obj : target);
        Step(2);
        EXPECT_FALSE(ui->coroutineMove.running());
        EXPECT_FALSE(ui->coMove.running());
    }
}

TEST_F(TweenTest, EveryTweenCallRejectsMissingObjectsAndBadSpeeds) {
    struct Call {
        TweenCall fn;
        std::string name;
    };
    // The second entry is the name as the log spells it, which for the last two differs from the
    // method's own.
    const Call calls[] = {{&UiGame::MoveLerpToPos, "MoveLerpToPos"},
                          {&UiGame::MoveLerpToPosShop, "MoveLerpToPosShop"},
                          {&UiGame::MoveLerpToPosNoStop, "MoveLerfToPosNoStop"},
                          {&UiGame::MoveTowardsPos, "MoveTowarPos"}};
    GameObject* obj = Make("Hand", {1, 2, 0});
    GameObject* target = Make("Target", {5, 5, 0});
    for (const Call& call : calls) {
        SCOPED_TRACE(call.name);
        log::ClearCaptured();
        // Each call has just one thing wrong with it, so each of the three messages can be traced
        // to its cause.
        std::invoke(call.fn, *ui, nullptr, target, 50);
        std::invoke(call.fn, *ui, obj, nullptr, 50);
        std::invoke(call.fn, *ui, obj, target, -1);
        // 130 frames reach beyond the wait of just under a second before MoveTowardsPos takes its
        // first step, so a move started by mistake would show.
        Step(130);
        const std::string prefix = "error: UiGame." + call.name + ": ";
        EXPECT_NE(logText().find(prefix + "there is no object to move"), std::string::npos) << logText();
        EXPECT_NE(logText().find(prefix + "there is no target object for Hand"), std::string::npos)
            << logText();
        EXPECT_NE(logText().find(prefix + "speed -1 for Hand is not a positive number"), std::string::npos)
            << logText();
        EXPECT_EQ(obj->position(), Vec3(1, 2, 0));
    }
}

// --- Move towards (the tutorial hand).

class TweenMoveTowardsTest : public TweenTest {
  protected:
    TweenMoveTowardsTest() : hand(Make("Hand")), animator(hand->AddComponent<Animator>()) {
        ui->moveFinish = [this] { ++finished; };
    }
    // Members are initialised in the order they are declared, and the animator is added to the
    // hand, so the hand has to come first.
    GameObject* hand;
    Animator* animator;
    int finished = 0;
};

TEST_F(TweenMoveTowardsTest, WaitsRealTimeWhilePausedThenStepsAndFinishesAfterArrival) {
    world.time().SetTimeScale(0);
    ui->MoveTowardsPos(hand, Make("Target", {3, 0, 0}), 50);
    // 59 frames are 0.983 s, still short of 0.99 s; the sixtieth passes it and takes the first
    // step. The time scale is 0, so the wait has to count real time.
    Step(59);
    EXPECT_EQ(hand->position(), Vec3()) << "0.99 s have not passed yet";
    EXPECT_FALSE(animator->GetBool("isMove"));
    Step();
    EXPECT_FLOAT_EQ(hand->position().x, 0.5f) << "at most speed / 100 a tick";
    EXPECT_TRUE(animator->GetBool("isMove"));
    // The step is 50 / 100 = 0.5, so five more lead from 0.5 to the target at 3.
    Step(5);
    EXPECT_EQ(hand->position(), Vec3(3, 0, 0));
    Step(59);
    EXPECT_EQ(finished, 0) << "moveFinish waits 0.99 s after the arrival";
    Step();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ui->coMove.running());
}

TEST_F(TweenMoveTowardsTest, StopsAfterTheStepInWhichTheHookSaysStop) {
    int asked = 0;
    // The hook is asked once for each step and says stop the second time. Both steps of 0.5 are
    // taken, which gives x = 1, and a move stopped this way does not call moveFinish.
    ui->stopMoveTowards = [&] { return ++asked >= 2; };
    ui->MoveTowardsPos(hand, Make("Target", {3, 0, 0}), 50);
    Step(60 + 1);
    EXPECT_FLOAT_EQ(hand->position().x, 1) << "the step in which it said stop is still taken";
    Step(200);
    EXPECT_FLOAT_EQ(hand->position().x, 1);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(ui->coMove.running());
}

TEST_F(TweenMoveTowardsTest, ANewMoveReplacesTheRunningOneAndWaitsAgain) {
    GameObject* far = Make("Far", {10, 0, 0});
    ui->MoveTowardsPos(hand, far, 10);
    // The steps begin in frame 60, so 65 frames hold six of them at 0.1 each and the hand stands
    // near 0.6.
    Step(65);
    const Vec3 reached = hand->position();
    ASSERT_GT(reached.x, 0);
    ui->MoveTowardsPos(hand, Make("Back", {-1, 0, 0}), 10);
    // The new move starts with a full wait of its own, during which the hand must stand still;
    // then it steps back by 0.1.
    Step(59);
    EXPECT_EQ(hand->position(), reached) << "the first move no longer runs";
    Step();
    EXPECT_FLOAT_EQ(hand->position().x, reached.x - 0.1f);
}

TEST_F(TweenMoveTowardsTest, MoveFinishCanRestartTheMoveAndClearItself) {
    GameObject* start = Make("Start");
    GameObject* end = Make("End", {1, 0, 0});
    std::vector<float> turns;
    ui->moveFinish = [&] {
        turns.push_back(hand->position().x);
        // Assigning null destroys the stored callable, yet the lambda goes on to use its captures
        // in the next line. Whoever calls moveFinish therefore has to keep the callable alive
        // until it returns.
        if (turns.size() == 3) ui->moveFinish = nullptr;
        // An odd count sends the hand back to the start, an even one to the end. The callback sees
        // x = 1, 0 and 1, and the fourth move ends at 0 with no callback.
        ui->MoveTowardsPos(hand, turns.size() % 2 ? start : end, 100);
    };
    ui->MoveTowardsPos(hand, end, 100);
    // Each move takes about 120 frames with its two waits, so four of them fit into 600.
    Step(600);
    EXPECT_EQ(turns, (std::vector<float>{1, 0, 1}));
    EXPECT_FALSE(ui->coMove.running()) << "the fourth move ended with no callback left";
    EXPECT_EQ(hand->position(), Vec3(0, 0, 0));
}

TEST_F(TweenTest, MoveTowardsWithoutAnAnimatorStillMovesAndWarns) {
    GameObject* obj = Make("Plain");
    ui->MoveTowardsPos(obj, Make("Target", {1, 0, 0}), 100);
    // At speed 100 a step is one whole unit, so the first step, in frame 60, already arrives.
    Step(60);
    EXPECT_EQ(obj->position(), Vec3(1, 0, 0));
    EXPECT_NE(logText().find("warning: UiGame.MoveTowarPos: Plain has no animator"), std::string::npos);
}

// --- Bounce.

TEST_F(TweenTest, BounceGrowsToTheMaximumAndSettlesAtOneKeepingZ) {
    GameObject* label = Make("Money");
    // The z scale differs from both 1 and the maximum's z, so a bounce that touched it would show.
    label->SetLocalScale({1, 1, 0.5f});
    ui->SpringyObj(label, {1.3f, 1.3f, 1}, 0.1f);
    float peak = 0, lowest = 10;
    // The loop ends with the bounce or after 20 frames, and the count checked below tells which.
    // The lowest value starts at 10 so that the first reading replaces it.
    for (int i = 0; i < 20 && world.runningSequences() > 0; ++i) {
        Step();
        const Vec3 s = label->localScale();
        EXPECT_FLOAT_EQ(s.x, s.y);
        EXPECT_FLOAT_EQ(s.z, 0.5f);
        peak = std::max(peak, s.x);
        lowest = std::min(lowest, s.x);
    }
    EXPECT_EQ(world.runningSequences(), 0u);
    EXPECT_NEAR(peak, 1.3f, 1e-4f);
    EXPECT_GE(lowest, 1.0f) << "no tick ends below the resting size";
    EXPECT_EQ(label->localScale(), Vec3(1, 1, 0.5f));
}

TEST_F(TweenTest, BounceThatCannotGrowOnlyResetsTheScale) {
    // Both x and y have to lie above 1 for the label to grow: exactly 1 is not enough, and a
    // single smaller side, as in (0.5, 2), rules it out. The label then goes straight to 1 in x
    // and y and keeps its z.
    for (Vec3 scaleMax : {Vec3(1, 1, 1), Vec3(0.5f, 2, 1), Vec3(2, 0.8f, 1), Vec3(-1, -1, 0)}) {
        SCOPED_TRACE(testing::Message() << scaleMax.x << ", " << scaleMax.y);
        GameObject* label = Make("Label");
        label->SetLocalScale({2.5f, 0.4f, 0.7f});
        ui->SpringyObj(label, scaleMax, 0.1f);
        Step();
        EXPECT_EQ(label->localScale(), Vec3(1, 1, 0.7f));
        EXPECT_EQ(world.runningSequences(), 0u);
    }
}

TEST_F(TweenTest, BounceRejectsASpeedThatNeverGetsThere) {
    GameObject* label = Make("Hearts");
    label->SetLocalScale({1.1f, 1.1f, 1});
    // Infinity is greater than 0 and still has to be refused, so a check for the sign alone is not
    // enough.
    for (float speed : {0.0f, -0.1f, NAN, INFINITY}) {
        SCOPED_TRACE(speed);
        log::ClearCaptured();
        ui->SpringyObj(label, {1.5f, 1.5f, 1}, speed);
        EXPECT_NE(logText().find("error: UiGame.SpringyObj: speedScale "), std::string::npos) << logText();
        EXPECT_NE(logText().find("for Hearts is not a positive number"), std::string::npos) << logText();
    }
    ui->SpringyObj(nullptr, {1.5f, 1.5f, 1}, 0.1f);
    EXPECT_NE(logText().find("error: UiGame.SpringyObj: there is no object to bounce"), std::string::npos);
    Step(5);
    // The label starts at 1.1 and not at 1, so this shows that a refused call does not even reset
    // the scale, unlike a maximum that cannot grow.
    EXPECT_EQ(label->localScale(), Vec3(1.1f, 1.1f, 1));
    EXPECT_EQ(world.runningSequences(), 0u);
}

TEST_F(TweenTest, BounceOfADestroyedObjectEnds) {
    GameObject* label = Make("Gcoin");
    ui->SpringyObj(label, {3, 3, 1}, 0.1f);
    Step(3);
    // The label goes while its bounce has been started and nothing else stops it, so the sequence
    // has to notice the loss and end by itself.
    world.Destroy(label);
    Step(2);
    EXPECT_EQ(world.runningSequences(), 0u);
}

}  // namespace
}  // namespace tf::presentation_testing
