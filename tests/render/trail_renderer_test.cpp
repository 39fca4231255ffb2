/*
 * Moves an object frame by frame and checks the trail behind it, both as stored points and as
 * drawn pixels. Fly translates the missile, then calls Animate, which is when the trail records a
 * point and drops old ones. Point 0 is the oldest and the last one is at the missile.
 */
#include "platform/render/trail_renderer.h"

#include "render_fixture.h"

namespace tf::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Trail : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        missile = world.CreateObject("Missile");
        trail = missile->AddComponent<TrailRenderer>();
        trail->time = 1;
        trail->startWidth = trail->endWidth = 0.4f;
        trail->startColor = trail->endColor = Color::Red();
    }
    // Flies right by `step` units a frame.
    void Fly(int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            missile->Translate({step, 0, 0});
            renderer->Animate(kFrame, kFrame);
        }
    }
    GameObject* missile = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(Trail, RecordsWhereItsObjectWentAndForgetsOldPoints) {
    // Records the starting point first, so ten flown frames give eleven points.
    renderer->Animate(kFrame, kFrame);
    Fly(10, 0.1f);
    ASSERT_EQ(trail->positionCount(), 11);
    EXPECT_EQ(trail->GetPosition(0), Vec2(0, 0));
    EXPECT_EQ(trail->GetPosition(10), missile->position().xy());

    // Standing still adds nothing.
    for (int i = 0; i < 5; ++i) renderer->Animate(kFrame, kFrame);
    EXPECT_EQ(trail->positionCount(), 11);

    // Points older than the trail's time go; the one at the missile stays.
    trail->time = 0.1f;
    // At 60 frames a second 0.1 s covers 6 frames; the limit of 8 leaves room for the end points.
    Fly(30, 0.1f);
    EXPECT_LE(trail->positionCount(), 8);
    EXPECT_GT(trail->GetPosition(0).x, missile->position().x - 0.1f * 8);
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), missile->position().xy());
}

TEST_F(Trail, IsDrawnAlongThePath) {
    Fly(21, 0.1f);  // from x = 0.1 to 2.1: canvas 437..637
    Picture f = Frame();
    EXPECT_TRUE(Near(f.At(500, 240), Color::Red()));
    // A width of 0.4 is 20 pixels on each side of the path: 15 is inside, 25 outside.
    EXPECT_TRUE(Near(f.At(500, 240 + 15), Color::Red()));
    EXPECT_TRUE(Near(f.At(500, 240 + 25), kBackground));
    EXPECT_TRUE(Near(f.At(400, 240), kBackground));
}

TEST_F(Trail, APooledMissileSentOutAgainLeavesNoStreak) {
    Fly(10, 0.1f);
    missile->SetActive(false);
    EXPECT_EQ(trail->positionCount(), 0);

    // Reused far away: the trail starts there.
    missile->SetPosition({-3, 1, 0});
    missile->SetActive(true);
    renderer->Animate(kFrame, kFrame);
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), Vec2(-3, 1));
    Fly(5, 0.1f);
    Picture f = Frame();
    EXPECT_TRUE(Near(f.At(427 - 300 + 30, 340), Color::Red()));
    // A streak from 527, 240 to 127, 340 would pass through exactly this point, 327, 290.
    EXPECT_TRUE(Near(f.At(427 - 100, 290), kBackground));  // between the old and new paths

    trail->SetEnabled(false);
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace tf::testing
