/*
 * Checks which collider a camera picks at a given screen point. Tests set up cameras with a
 * viewport and a layer mask, place boxes in the world, and compare the name of what Pick returns.
 * Viewport and mask settle what can be picked, distance to the camera chooses between overlapping
 * boxes, and creation order breaks ties. No frame is stepped here, so Pick must work with objects
 * as they were just placed or changed.
 */
#include "physics_fixture.h"
#include "platform/core/camera.h"

namespace tf::test {
namespace {

class PickTest : public PhysicsTest {
  protected:
    Camera& MakeCamera(const std::string& name, Vec3 pos, Rect viewport, LayerMask mask) {
        GameObject* o = world.CreateObject(name);
        o->SetPosition(pos);
        auto* cam = o->AddComponent<Camera>();
        cam->viewport = viewport;
        cam->cullingMask = mask;
        return *cam;
    }
    GameObject* Target(const std::string& name, Vec3 pos, int layer = 0) {
        GameObject* o = world.CreateObject(name);
        o->SetPosition(pos);
        o->SetLayer(layer);
        o->AddComponent<BoxCollider2D>();
        return o;
    }
    // Turns a null pick into readable text, so a failed comparison prints a name instead of
    // crashing.
    static std::string NameOf(Collider2D* c) { return c ? c->gameObject()->name() : "(nothing)"; }

    // Screen centre of the left and right halves of the design canvas.
    static constexpr Vec2 kLeft{Screen::kWidth * 0.25f, Screen::kHeight * 0.5f};
    static constexpr Vec2 kRight{Screen::kWidth * 0.75f, Screen::kHeight * 0.5f};
};

TEST_F(PickTest, CamerasPickThroughTheirOwnViewportAndMask) {
    // Viewports are fractions of the screen: this one is the left half, the next the right half.
    // The cameras stand 100 units apart, so a hit through the wrong one would find a different
    // box.
    Camera& left = MakeCamera("left", {0, 0, -10}, {0, 0, 0.5f, 1}, Layers::Bit(1));
    Camera& right = MakeCamera("right", {100, 0, -10}, {0.5f, 0, 0.5f, 1}, Layers::Bit(2));
    Target("hidden", {0, 0, -1}, 2);  // in front, but on a layer the left camera does not see
    Target("board", {0, 0, 0}, 1);
    Target("far", {100, 0, 0}, 2);
    EXPECT_EQ(NameOf(physics.Pick(left, kLeft)), "board");
    EXPECT_EQ(NameOf(physics.Pick(right, kRight)), "far");
    EXPECT_EQ(physics.Pick(right, kLeft), nullptr) << "outside the right camera's viewport";
    EXPECT_EQ(physics.Pick(left, kRight), nullptr) << "outside the left camera's viewport";
    EXPECT_EQ(physics.Pick(left, {kLeft.x, 10}), nullptr) << "inside the viewport, over nothing";
}

TEST_F(PickTest, PicksWhatTheCameraSeesAtThatPoint) {
    Camera& cam = MakeCamera("cam", {3, 1, -10}, {0, 0, 1, 1}, kAllLayers);
    Target("centre", {3, 1});
    // Three quarters of the screen width is halfway from the centre to the right edge, hence half
    // of the camera's horizontal half extent.
    Target("aside", {3 + cam.HalfExtents().x * 0.5f, 1});
    EXPECT_EQ(NameOf(physics.Pick(cam, {Screen::kWidth * 0.5f, Screen::kHeight * 0.5f})), "centre");
    EXPECT_EQ(NameOf(physics.Pick(cam, {Screen::kWidth * 0.75f, Screen::kHeight * 0.5f})), "aside");
}

TEST_F(PickTest, NearestToTheCameraWinsAndTheNewestOnATie) {
    Camera& cam = MakeCamera("cam", {0, 0, -10}, {0, 0, 1, 1}, kAllLayers);
    const Vec2 centre{Screen::kWidth * 0.5f, Screen::kHeight * 0.5f};
    Target("back", {0, 0, 2});
    // Seen from z -10, front is 9 away, middle 10 and back 12.
    GameObject* front = Target("front", {0, 0, -1});
    Target("middle", {0, 0, 0});
    EXPECT_EQ(NameOf(physics.Pick(cam, centre)), "front");
    // Now front, middle and newer share z 0. Front was moved after middle was created, yet middle
    // wins once newer is inactive, so the tie depends on creation and not on the last move.
    front->SetPosition({0, 0, 0});
    Target("newer", {0.2f, 0, 0});
    EXPECT_EQ(NameOf(physics.Pick(cam, centre)), "newer") << "three at z 0: the last created";
    world.Find("newer")->SetActive(false);
    EXPECT_EQ(NameOf(physics.Pick(cam, centre)), "middle");
}

}  // namespace
}  // namespace tf::test
