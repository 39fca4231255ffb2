// The layer collision matrix: pairs of layers told to ignore each other never touch, and a
// collider that changes layer, or a matrix that changes, takes effect at the next step.
#include <utility>

#include "physics_fixture.h"

namespace tf::test {
namespace {

constexpr int kCrowd = 8;
constexpr int kFallen = 12;
constexpr int kOther = 3;

class LayerCollisionTest : public PhysicsTest {
  protected:
    GameObject* On(int layer, const std::string& name, Vec3 pos) {
        GameObject* o = Circle(name, pos);
        o->SetLayer(layer);
        return o;
    }
};

TEST_F(LayerCollisionTest, IgnoredLayersNeverTouchAndEveryOtherPairStillDoes) {
    world.layers().IgnoreCollisionAmong({kCrowd, kFallen});
    On(kCrowd, "a", {0, 0});
    On(kCrowd, "b", {0.2f, 0});
    On(kOther, "c", {0.4f, 0});
    On(kFallen, "d", {0.3f, 0});
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>enter:c", "c>enter:a", "b>enter:c", "c>enter:b", "c>enter:d", "d>enter:c"}));
    for (auto [x, y] : {std::pair{kCrowd, kCrowd}, {kCrowd, kFallen}, {kFallen, kCrowd}, {kFallen, kFallen}})
        EXPECT_FALSE(world.layers().Collides(x, y)) << x << " with " << y;
    EXPECT_TRUE(world.layers().Collides(kCrowd, kOther));
    EXPECT_EQ(Names(physics.OverlapCircleAll({0, 0}, 1)), (Lines{"a", "b", "c", "d"}))
        << "queries are not filtered by the matrix";
}

TEST_F(LayerCollisionTest, ChangingLayerMidOverlapEndsOrStartsThePairAtTheNextStep) {
    world.layers().IgnoreCollision(kCrowd, kCrowd);
    GameObject* a = On(kCrowd, "a", {0, 0});
    On(kOther, "b", {0.2f, 0});
    Frame();
    ASSERT_EQ(Take(), (Lines{"a>enter:b", "b>enter:a"}));
    // Nothing moves from here on: only the layers change.
    GameObject* b = world.Find("b");
    b->SetLayer(kCrowd);
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>exit:b", "b>exit:a"}));
    Frame();
    EXPECT_EQ(Take(), Lines{});
    a->SetLayer(kOther);
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>enter:b", "b>enter:a"}));
}

TEST_F(LayerCollisionTest, EditingTheMatrixMidRunDecidesEveryPairAgain) {
    On(kCrowd, "a", {0, 0});
    On(kCrowd, "b", {0.2f, 0});
    Frame();
    ASSERT_EQ(Take(), (Lines{"a>enter:b", "b>enter:a"}));
    world.layers().IgnoreCollision(kCrowd, kCrowd);
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>exit:b", "b>exit:a"}));
    world.layers().IgnoreCollision(kCrowd, kCrowd, false);
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>enter:b", "b>enter:a"}));
}

// Colliders are only worked out again when something that decides their pose or outline
// changed, which may be far up the hierarchy.
TEST_F(LayerCollisionTest, ACollidersPoseFollowsAnyObjectAboveIt) {
    GameObject* top = world.CreateObject("top");
    GameObject* middle = world.CreateObject("middle", top);
    Circle("child", {3, 0}, 0.5f, middle);
    Circle("still", {0, 0});
    Frame();
    ASSERT_EQ(Take(), Lines{});
    top->SetPosition({-3, 0});  // carries the child onto "still"
    Frame();
    EXPECT_EQ(Take(), (Lines{"child>enter:still", "still>enter:child"}));
    // Shrunk to a tenth and moved along: the child, 3 units out from "middle", now sits 0.3 out,
    // at -3 in the world, with a radius of 0.05.
    middle->SetLocalScale({0.1f, 0.1f, 1});
    middle->SetLocalPosition({-0.3f, 0, 0});
    Frame();
    EXPECT_EQ(Take(), (Lines{"child>exit:still", "still>exit:child"}));
    middle->SetParent(nullptr, false);  // out from under "top": the child is at 0 again
    Frame();
    EXPECT_EQ(Take(), (Lines{"child>enter:still", "still>enter:child"}));
}

}  // namespace
}  // namespace tf::test
