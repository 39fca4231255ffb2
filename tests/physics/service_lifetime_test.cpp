// The physics service and the scene may come and go in either order.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace tf::test {
namespace {

TEST(PhysicsLifetime, CollidersWithoutAServiceStayOutUntilOneStarts) {
    World world;
    ASSERT_EQ(Physics::Current(), nullptr);
    GameObject* a = world.CreateObject("a");
    auto* circle = a->AddComponent<CircleCollider2D>();
    a->SetActive(false);
    a->SetActive(true);
    Physics physics(world);
    EXPECT_EQ(Physics::Current(), &physics);
    EXPECT_EQ(physics.OverlapPoint({0, 0}, kAllLayers), circle) << "live colliders join the new service";
}

TEST(PhysicsLifetime, ServiceGoingFirstLeavesCollidersHarmless) {
    World world;
    auto physics = std::make_unique<Physics>(world);
    GameObject* a = world.CreateObject("a");
    a->AddComponent<CircleCollider2D>();
    GameObject* b = world.CreateObject("b");
    b->AddComponent<CircleCollider2D>();
    b->AddComponent<Rigidbody2D>();
    physics->Step(0.1f);
    physics.reset();
    EXPECT_EQ(Physics::Current(), nullptr);
    a->SetActive(false);
    b->RemoveComponent(b->GetComponent<Rigidbody2D>());
    world.Destroy(b);
    world.EndFrame();
    // A later service is a fresh start: switched back on, a joins it.
    Physics again(world);
    a->SetActive(true);
    EXPECT_NE(again.OverlapPoint({0, 0}, kAllLayers), nullptr);
}

}  // namespace
}  // namespace tf::test
