// The moving ground of a shipped map as a player meets it: map 3's flatcar shuttles along its
// track, and a firecracker dragged onto the flatcar's build spot rides along with it, staying
// where the game keeps its firecrackers.
#include "camera_scene_fixture.h"
#include "firecrackers/firecracker.h"
#include "level/button_game.h"
#include "roads/moving_land.h"

namespace tf::camera_testing {
namespace {

using MovingLandSceneTest = CameraSceneTest;

TEST_F(MovingLandSceneTest, AFirecrackerBuiltOnTheFlatcarRidesAlong) {
    LoadMapReady(3);
    Play(InputScript().Key(NextFrame(), "Home"), 2);
    GameObject* land = world().Find("Land0");
    ASSERT_NE(land, nullptr);
    ASSERT_NE(land->GetComponent<MovingLand>(), nullptr);
    const Vec3 start = land->position();
    engine.RunFrames(60 * 4);  // past its pause at the end of the track
    EXPECT_GT(Distance2D(land->position(), start), 0.2f) << "the flatcar is on its way";

    const Camera* bar = world().Find("cameraButtonFireCreacker1")->GetComponent<Camera>();
    const Vec2 from = bar->WorldToScreen(world().Find("Button_BuyFireCreacker1")->position());
    Play(InputScript().Drag(NextFrame(), from, Field().WorldToScreen(land->position()), 12), 20);
    const Firecracker* built = nullptr;
    for (const auto& child : ButtonGame::instance->GetParentFC()->children())
        if (const auto* fc = child->GetComponent<Firecracker>(); fc && child->activeInHierarchy()) built = fc;
    ASSERT_NE(built, nullptr) << "the firecracker is built";
    const float apart = Distance2D(built->gameObject()->position(), land->position());
    EXPECT_LT(apart, 0.3f) << "on the flatcar";
    const Vec3 boarded = built->gameObject()->position();
    engine.RunFrames(60 * 2);
    EXPECT_GT(Distance2D(built->gameObject()->position(), boarded), 0.2f) << "it rides along";
    EXPECT_NEAR(Distance2D(built->gameObject()->position(), land->position()), apart, 1e-3f)
        << "and keeps its place on the flatcar";
}

}  // namespace
}  // namespace tf::camera_testing
