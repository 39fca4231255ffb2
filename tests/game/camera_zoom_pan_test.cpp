// The play-field camera as a player moves it: the opening zoom, the pinch, the pan and the
// desktop controls, what holds them back, and the view never past the map's rectangle.
#include <cmath>

#include "camera_scene_fixture.h"
#include "firecrackers/firecracker_carrier.h"
#include "level/game_controller.h"
#include "level/tutorial_state.h"

namespace tf::camera_testing {
namespace {

using CameraZoomPanTest = CameraSceneTest;

TEST_F(CameraZoomPanTest, ALevelOpensOnACloseUpThatWidensAfterASecond) {
    LoadMap(2);
    EXPECT_FLOAT_EQ(Size(), 1) << "the close-up";
    // 50 frames are about 0.83 seconds, just short of the second for which the close-up holds.
    engine.RunFrames(50);
    EXPECT_FLOAT_EQ(Size(), 1) << "nothing moves in the first second";
    ASSERT_TRUE(StartZoomEnds());
    // The size need not land exactly on the limit, so the tolerance is taken from the camera's own
    // epsilon and follows it if that is tuned.
    EXPECT_NEAR(Size(), ZoomCamera::instance->maxZoomSize, 2 * ZoomCamera::instance->epsilon)
        << "every map but the first widens to its largest zoom";
    ExpectViewInsideRect("after the opening zoom");
}

TEST_F(CameraZoomPanTest, OnMapOneTheOpeningZoomEndsNearSize322) {
    LoadMap(1);
    ASSERT_TRUE(StartZoomEnds());
    EXPECT_NEAR(Size(), ZoomCamera::kMap1StartSize, 0.011f);
    ExpectViewInsideRect("after the opening zoom");
}

TEST_F(CameraZoomPanTest, ADragOnOpenGroundPansTheMapUnderTheFingerAndATapDoesNot) {
    LoadMapReady(2);
    // Home puts the centre on the origin, so the pan checks below can compare with fixed numbers.
    Play(InputScript().Key(NextFrame(), "Home"), 2);
    ASSERT_EQ(Centre(), (Vec2{0, 0}));
    // A quarter-unit is the start distance: 20 pixels at this zoom is less.
    Play(InputScript().Drag(NextFrame(), kOpenGround, kOpenGround + Vec2{-20, 0}, 6), 10);
    EXPECT_EQ(Centre(), (Vec2{0, 0})) << "a tap stays a tap";

    // The world point at the pixel where the drag will end, read before the view moves.
    const Vec3 grabbed = Field().ScreenToWorld(kOpenGround + Vec2{-150, -40});
    InputScript drag;
    drag.Drag(NextFrame(), kOpenGround, kOpenGround + Vec2{-150, -40}, 20);
    Play(drag, 24);
    // Both components of the drag are negative and both of the centre's become positive: the
    // centre moves against the finger.
    EXPECT_GT(Centre().x, 0.5f) << "dragging the map left shows what lies right";
    EXPECT_GT(Centre().y, 0.1f);
    const Vec3 under = Field().ScreenToWorld(kOpenGround + Vec2{-150, -40});
    // With the zoom unchanged, the point at a fixed pixel shifts by as much as the camera does.
    // The camera started at (0, 0, -10), so subtracting that leaves its displacement.
    EXPECT_LT(Distance2D(under, grabbed + (Field().gameObject()->position() - Vec3{0, 0, -10})), 0.3f);
    ExpectViewInsideRect("after the pan");

    // 740 pixels to the right asks for far more travel than the rectangle leaves, so the clamp
    // decides where the view ends.
    Play(InputScript().Drag(NextFrame(), {100, 240}, {840, 240}, 10), 14);
    ExpectViewInsideRect("after a pan far past the edge");
    // Past a corner, out on both axes at once: inside again in the same frame, not one axis later.
    Play(InputScript().SecondDrag(NextFrame(), {800, 450}, {60, 30}, 3), 5);
    // ClampOneAxis corrects a single axis per call, x first, so a view that is out on both axes
    // needs more than one call to come back.
    ExpectViewInsideRect("after a pan far past a corner");
}

TEST_F(CameraZoomPanTest, TheWheelZoomsAboutTheCursorWithinTheLimits) {
    LoadMapReady(2);
    Play(InputScript().Key(NextFrame(), "Home"), 2);
    const Vec2 cursor{600, 300};
    // The anchor: the world point under the cursor before the zoom, compared with the point under
    // the same pixel afterwards.
    const Vec3 before = Field().ScreenToWorld(cursor);
    const float size = Size();
    Play(InputScript().WheelAt(NextFrame(), cursor, 1), 60);
    EXPECT_LT(Size(), size - 0.2f) << "the wheel turned away narrows";
    EXPECT_LT(Distance2D(Field().ScreenToWorld(cursor), before), 0.02f) << "the point under the cursor stays";
    InputScript in;
    // One notch every second frame spreads 40 notches over 80 frames; the remaining 120 of the 200
    // let the size settle at its limit.
    for (int i = 0; i < 40; ++i) in.WheelAt(NextFrame() + i * 2, cursor, 1);
    Play(in, 200);
    EXPECT_NEAR(Size(), ZoomCamera::instance->minZoomSize, 0.02f) << "no closer than the close-up";
    InputScript out;
    // The cursor is well off the middle, so widening about it also shifts the centre. The check
    // for the view's edges therefore covers the zoom and the clamp together.
    for (int i = 0; i < 60; ++i) out.WheelAt(NextFrame() + i * 2, {100, 100}, -1);
    Play(out, 300);
    EXPECT_NEAR(Size(), ZoomCamera::instance->maxZoomSize, 0.02f) << "no wider than the map allows";
    ExpectViewInsideRect("after zooming out in a corner");
}

TEST_F(CameraZoomPanTest, APinchNarrowsAndWidensAndLiftingOneFingerDoesNotMakeTheViewJump) {
    LoadMapReady(2);
    Play(InputScript().Key(NextFrame(), "Home"), 2);
    const float size = Size();
    // The gap between the fingers grows from 80 to 300 pixels in 20 frames, and 20 more frames run
    // before the size is read.
    Play(InputScript().Pinch(NextFrame(), {427, 240}, 80, 300, 20), 40);
    EXPECT_LT(Size(), size - 0.3f) << "fingers apart narrow";
    const float narrow = Size();
    Play(InputScript().Pinch(NextFrame(), {427, 240}, 300, 100, 20), 40);
    EXPECT_GT(Size(), narrow + 0.3f) << "fingers together widen";

    // Two fingers down, the second lifts, the first goes on: the pan grabs again.
    InputScript lift;
    // Taken once, so that the events below keep their distances: both fingers down at f, the
    // second up at f + 3, the first moving at f + 5.
    const long long f = NextFrame();
    PlatformEvent down0{PlatformEvent::Type::TouchDown, {400, 240}, 0},
        down1{PlatformEvent::Type::TouchDown, {500, 240}, 1};
    lift.Add(f, down0).Add(f, down1);
    PlatformEvent up1{PlatformEvent::Type::TouchUp, {500, 240}, 1};
    lift.Add(f + 3, up1);
    // The remaining finger travels just 2 pixels, so its own movement cannot account for a large
    // shift of the view.
    PlatformEvent move0{PlatformEvent::Type::TouchMove, {402, 240}, 0};
    lift.Add(f + 5, move0);
    Play(lift, 8);
    const Vec2 before = Centre();
    engine.RunFrames(2);
    EXPECT_LT(Distance(Centre(), before), 0.05f) << "no jump when the second finger lifts";
    // Lifts the first finger where it last was, so the gesture ends with no touch held down.
    PlatformEvent up0{PlatformEvent::Type::TouchUp, {402, 240}, 0};
    Play(InputScript().Add(NextFrame(), up0), 2);
}

TEST_F(CameraZoomPanTest, TheDesktopKeysAndTheRightButtonMoveTheViewAndHomeBringsItBack) {
    LoadMapReady(2);
    Play(InputScript().Key(NextFrame(), "Home"), 2);
    const float home = Size();
    // Home restores the largest zoom as well as the centre, which lets the end of this test
    // compare the size with the one read here.
    EXPECT_NEAR(home, CameraController::instance->maxZoomSize, 1e-5f);
    Play(InputScript().KeyHold(NextFrame(), "Right", 30), 34);
    EXPECT_GT(Centre().x, 0.3f) << "the right arrow pans right";
    Play(InputScript().Key(NextFrame(), "+"), 40);
    EXPECT_LT(Size(), home) << "+ narrows";
    // The right button drags from anywhere, even from a buy button, and buys nothing.
    const Vec2 centre = Centre();
    const int money = GameController::instance->GetMoney();
    GameObject* buy = world().Find("Button_BuyFireCreacker1");
    ASSERT_NE(buy, nullptr);
    // The buy button is drawn by the bar's own camera, so its pixel has to come from that camera;
    // the field camera would give another place on the screen.
    const Camera* bar = world().Find("cameraButtonFireCreacker1")->GetComponent<Camera>();
    const Vec2 from = bar->WorldToScreen(buy->position());
    Play(InputScript().SecondDrag(NextFrame(), from, from + Vec2{200, 100}, 10), 14);
    // The drag runs 200 pixels to the right, so the centre must go left even though it began on a
    // button.
    EXPECT_LT(Centre().x, centre.x - 0.2f);
    EXPECT_EQ(GameController::instance->GetMoney(), money);
    // An object with this tag would mean the drag had started a purchase; unchanged money alone
    // would not show one still being placed.
    EXPECT_EQ(world().FindWithTag(kToBuyTag), nullptr);
    Play(InputScript().Key(NextFrame(), "Home"), 2);
    EXPECT_EQ(Centre(), (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(Size(), home);
}

TEST_F(CameraZoomPanTest, NothingMovesTheCameraWhileABuyButtonIsDraggedOrTheSettingsPanelIsOpen) {
    LoadMapReady(2);
    Play(InputScript().Key(NextFrame(), "Home"), 2);
    const Camera* bar = world().Find("cameraButtonFireCreacker1")->GetComponent<Camera>();
    const Vec2 from = bar->WorldToScreen(world().Find("Button_BuyFireCreacker1")->position());
    InputScript drag;
    // The drag takes 20 frames. The wheel turns at frame 10 and the Left key is held from 10 to
    // 18, so both fall while the firecracker is still being carried.
    drag.Drag(NextFrame(), from, kOpenGround, 20);
    drag.WheelAt(NextFrame() + 10, kOpenGround, 2);
    drag.KeyHold(NextFrame() + 10, "Left", 8);
    Play(drag, 26);
    EXPECT_EQ(Centre(), (Vec2{0, 0})) << "a firecracker being placed holds the camera";
    EXPECT_NEAR(Size(), CameraController::instance->maxZoomSize, 1e-5f);

    Play(InputScript().Key(NextFrame(), "S"), 3);
    // Stops here if the panel did not open, since the drag below would then pan for a reason
    // unrelated to the panel.
    ASSERT_TRUE(ButtonGame::instance->isSetting);
    Play(InputScript().Drag(NextFrame(), kOpenGround, kOpenGround + Vec2{-200, 0}, 10), 14);
    EXPECT_EQ(Centre(), (Vec2{0, 0})) << "the settings panel holds the camera";
}

TEST_F(CameraZoomPanTest, TheHandHintTheInformationBoardAndTheTutorialHoldTheCamera) {
    LoadMap(1);
    // The opening zoom is deliberately not awaited: 10 frames in, the view is still far from the
    // largest zoom, so a Home key that is ignored can be told from one that works.
    engine.RunFrames(10);
    GameController::instance->isOffHand = false;  // the hand hint is up
    Play(InputScript().Key(NextFrame(), "Home"), 2);
    EXPECT_NE(Size(), CameraController::instance->maxZoomSize) << "the hand hint holds the camera";
    GameController::instance->isOffHand = true;
    Play(InputScript().Key(NextFrame(), "Home"), 2);
    const float opened = Size();
    ASSERT_EQ(opened, CameraController::instance->maxZoomSize)
        << "with the hint gone, Home is the default view";

    // The seam stands in for a real board: a function returning true reports it as shown, and
    // clearing the seam afterwards lets the next drag pan again.
    CameraController::instance->seams.isInformationBoardShown = [] { return true; };
    Play(InputScript().WheelAt(NextFrame(), kOpenGround, 2), 30);
    EXPECT_EQ(Size(), opened) << "the information board freezes the camera";
    CameraController::instance->seams.isInformationBoardShown = nullptr;

    Play(InputScript().Drag(NextFrame(), kOpenGround, kOpenGround + Vec2{-200, 80}, 10), 14);
    // The view has to be away from the origin here, or the tutorial check below would pass without
    // anything bringing it back.
    ASSERT_NE(Centre(), (Vec2{0, 0})) << "free again: a drag pans";
    // Both values are needed for this case: the tutorial running and an item chosen.
    TutorialState::isRunning = true;
    TutorialState::choseItemIndex = 1;
    Play(InputScript().Drag(NextFrame(), kOpenGround, kOpenGround + Vec2{200, -80}, 10), 14);
    EXPECT_EQ(Centre(), (Vec2{0, 0})) << "the tutorial with an item chosen holds the default view";
    // The tutorial state is static and outlives the scene, so leaving it set would hold the camera
    // in later tests.
    TutorialState::Reset();
}

}  // namespace
}  // namespace tf::camera_testing
