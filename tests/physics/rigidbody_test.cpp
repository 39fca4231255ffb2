/*
 * Checks how a rigid body moves its object: by velocity, slowed by drag, at the pace of the
 * world's time scale. The fixture puts a board with a body at a known place, and tests set values
 * on the body, step frames and compare the resulting position or velocity. They also cover when
 * the body must leave the object alone: at rest, disabled, or given bad values.
 */
#include <cmath>

#include "physics_fixture.h"

namespace tf::test {
namespace {

using ::testing::HasSubstr;

class RigidbodyTest : public PhysicsTest {
  protected:
    // The start is away from the origin, so expected positions below are offsets from (1, 2, 5).
    void SetUp() override {
        board = world.CreateObject("board");
        board->SetPosition({1, 2, 5});
        body = board->AddComponent<Rigidbody2D>();
    }
    GameObject* board = nullptr;
    Rigidbody2D* body = nullptr;
};

TEST_F(RigidbodyTest, VelocityCarriesTheObject) {
    body->SetVelocity({1.5f, -0.6f});
    // Sixty frames make one second: x goes from 1 to 2.5 and y from 2 to 1.4.
    Frame(60);
    Vec3 p = board->position();
    EXPECT_NEAR(p.x, 2.5f, 1e-4f);
    EXPECT_NEAR(p.y, 1.4f, 1e-4f);
    EXPECT_EQ(p.z, 5) << "depth is the game's, not the physics'";
    EXPECT_NEAR(body->velocity().x, 1.5f, 1e-6f);
}

TEST_F(RigidbodyTest, DragSlowsItDown) {
    const float drag = 3, dt = static_cast<float>(GameTime::kFrameSeconds);
    body->SetVelocity({2, 0});
    body->linearDrag = drag;
    // Box2D damps first, then moves by the damped velocity.
    float v = 2, x = 1;
    for (int i = 0; i < 30; ++i) {
        // At 60 frames a second and drag 3 this divides the speed by 1.05 per frame.
        v *= 1 / (1 + dt * drag);
        x += v * dt;
    }
    Frame(30);
    EXPECT_NEAR(body->velocity().x, v, 1e-4f);
    EXPECT_NEAR(board->position().x, x, 1e-4f);
}

TEST_F(RigidbodyTest, ComesToRestAndThenLeavesTheObjectAlone) {
    body->SetVelocity({1, 0});
    // Damping alone would leave a speed of about 1e-32 after 120 frames, so an exact zero means
    // the body was brought to rest.
    body->linearDrag = 50;
    Frame(120);
    EXPECT_EQ(body->velocity(), Vec2{});
    // Once at rest, the step must not write the body's old position over one set by the game.
    board->SetPosition({-4, 0, 5});
    Frame();
    EXPECT_EQ(board->position(), (Vec3{-4, 0, 5}));
}

TEST_F(RigidbodyTest, FollowsTheTimeScale) {
    body->SetVelocity({1, 0});
    world.time().SetTimeScale(0);
    Frame(10);
    EXPECT_EQ(board->position().x, 1) << "paused";
    world.time().SetTimeScale(2);
    Frame(30);
    EXPECT_NEAR(board->position().x, 2, 1e-4f) << "half a second of frames at double speed";
}

TEST_F(RigidbodyTest, InactiveBodyDoesNotMove) {
    body->SetVelocity({1, 0});
    body->SetEnabled(false);
    Frame(10);
    EXPECT_EQ(board->position().x, 1);
    // The velocity survives being disabled: six more frames, a tenth of a second, carry x to 1.1.
    body->SetEnabled(true);
    Frame(6);
    EXPECT_NEAR(board->position().x, 1.1f, 1e-4f);
}

TEST_F(RigidbodyTest, BadValuesAreReportedAndStopIt) {
    body->SetVelocity({1, 0});
    // Negative drag is refused as a whole: the object stays put and the velocity is cleared too.
    body->linearDrag = -2;
    Frame(3);
    EXPECT_EQ(board->position().x, 1);
    EXPECT_EQ(body->velocity(), Vec2{});
    EXPECT_THAT(log::Captured(), HasSubstr("Rigidbody2D on \"board\": velocity (1, 0), drag -2"));
}

TEST_F(RigidbodyTest, CollidersOnTheMovingObjectFollowIt) {
    board->AddComponent<CircleCollider2D>()->radius = 0.25f;
    // One step takes the centre from x 1 to x 2, and the 0.25 radius no longer covers the old
    // place.
    body->SetVelocity({60, 0});  // one unit per frame
    Frame();
    EXPECT_EQ(physics.OverlapPoint({1, 2}, kAllLayers), nullptr);
    EXPECT_NE(physics.OverlapPoint({2, 2}, kAllLayers), nullptr);
}

}  // namespace
}  // namespace tf::test
