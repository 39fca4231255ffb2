/*
 * Builds small trees of objects and checks how parent links affect order, pose, activation, lookup
 * and layers. Moving an object to another parent puts it last among its new siblings and by
 * default recomputes its local pose so that its world pose stays put. Whether an object is active
 * in the hierarchy depends on its own flag and on its parents, so it changes with each move.
 * Lookups that find nothing give null, -1 or an empty mask.
 */
#include "world_fixture.h"

namespace tf::test {
namespace {

using HierarchyTest = WorldTest;

// Compares with a small tolerance, because rotating by 90 degrees in floating point leaves tiny
// remainders where exact arithmetic would give 0.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(HierarchyTest, ChildrenKeepOrderAndReparentingAppends) {
    GameObject* p = world.CreateObject("p");
    GameObject* a = world.CreateObject("a", p);
    GameObject* b = world.CreateObject("b", p);
    GameObject* c = world.CreateObject("c", p);
    EXPECT_EQ(p->GetChild(0), a);
    EXPECT_EQ(p->GetChild(2), c);
    EXPECT_EQ(p->GetChild(3), nullptr);
    EXPECT_EQ(p->FindChild("b"), b);
    a->SetParent(p);  // no-op: already there
    EXPECT_EQ(p->GetChild(0), a);
    GameObject* q = world.CreateObject("q");
    a->SetParent(q);
    EXPECT_EQ(p->childCount(), 2) << "the count drops the moment a child leaves";
    // Coming back doesn't restore the old place: a was at index 0, and with b and c still there it
    // now lands at index 2.
    a->SetParent(p);
    EXPECT_EQ(p->GetChild(2), a);
    EXPECT_EQ(a->GetSiblingIndex(), 2);
}

TEST_F(HierarchyTest, ReparentingKeepsWorldPose) {
    GameObject* p = world.CreateObject("p");
    p->SetLocalPosition({1, 2, 0});
    p->SetLocalRotation(90);
    p->SetLocalScale({2, 2, 1});
    GameObject* c = world.CreateObject("c", p);
    // The local point is scaled, turned and then moved: (1, 0) times 2 is (2, 0), turned by 90
    // degrees it is (0, 2), and added to the parent's (1, 2) it gives (1, 4).
    c->SetLocalPosition({1, 0, 0});
    ExpectNear(c->position(), {1, 4, 0});
    EXPECT_NEAR(c->rotation(), 90, 1e-4);
    // With no parent the local pose is the world pose, so the rotation and scale inherited from p
    // must now show up in the object's own local values.
    c->SetParent(nullptr);
    ExpectNear(c->position(), {1, 4, 0});
    EXPECT_NEAR(c->localEulerZ(), 90, 1e-4);
    ExpectNear(c->localScale(), {2, 2, 1});
    GameObject* q = world.CreateObject("q");
    q->SetLocalPosition({-3, 0, 0});
    q->SetLocalRotation(-90);
    c->SetParent(q);
    ExpectNear(c->position(), {1, 4, 0});
    EXPECT_NEAR(c->eulerZ(), 90, 1e-3);
    // Passing false keeps the local values and lets the world pose change. The local position is
    // still the one found under q: (1, 4) minus (-3, 0) is (4, 4), and undoing q's turn of -90
    // degrees makes it (-4, 4).
    c->SetParent(p, false);
    ExpectNear(c->localPosition(), {-4, 4, 0});
}

TEST_F(HierarchyTest, EulerReadBackIsWithinZeroTo360) {
    GameObject* o = world.CreateObject("o");
    // Whole turns are taken off or added until the angle fits: -90 reads back as 270 and 450 as
    // 90. The upper end isn't part of the range, so 360 reads as 0.
    for (auto [set, want] :
         std::vector<std::pair<float, float>>{{-90, 270}, {450, 90}, {360, 0}, {-720, 0}, {0, 0}}) {
        o->SetLocalRotation(set);
        EXPECT_NEAR(o->localEulerZ(), want, 1e-3) << set;
    }
}

TEST_F(HierarchyTest, ActivationFollowsTheHierarchy) {
    GameObject* p = world.CreateObject("p");
    GameObject* c = world.CreateObject("c", p);
    p->SetActive(false);
    // The child keeps its own flag while its parent is off. That is what lets it become active
    // again as soon as it is moved out.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    c->SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
    c->SetParent(p);
    EXPECT_FALSE(c->activeInHierarchy());
}

TEST_F(HierarchyTest, CannotMoveUnderOwnDescendant) {
    GameObject* p = world.CreateObject("p");
    GameObject* c = world.CreateObject("c", p);
    // The move would close a loop of parents, so it is refused and both links stay as they were.
    p->SetParent(c);
    EXPECT_EQ(c->parent(), p);
    EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(HierarchyTest, FindByPathWalksChildNames) {
    GameObject* p = world.CreateObject("Panel");
    GameObject* g = world.CreateObject("Buttons", p);
    GameObject* b = world.CreateObject("Yes", g);
    EXPECT_EQ(p->FindByPath("Buttons/Yes"), b);
    // The path is followed one name at a time, and a missing name gives null whether it is the
    // last step or an earlier one.
    EXPECT_EQ(p->FindByPath("Buttons/No"), nullptr);
    EXPECT_EQ(p->FindByPath("Nope/Yes"), nullptr);
}

TEST_F(HierarchyTest, LayersByNameAndMask) {
    world.layers().SetName(8, "Enemy");
    EXPECT_EQ(world.layers().NameToLayer("Enemy"), 8);
    // A mask has the bit of the layer's number set, here 1 << 8 = 256. An unknown name has to give
    // 0 and not a shift by its -1, which would be undefined.
    EXPECT_EQ(world.layers().Mask("Enemy"), 1u << 8);
    EXPECT_EQ(world.layers().NameToLayer("Missing"), -1);
    EXPECT_EQ(world.layers().Mask("Missing"), 0u);
    GameObject* p = world.CreateObject("p");
    GameObject* c = world.CreateObject("c", p);
    // The child was created before the call, so the new layer has to be passed down to existing
    // children.
    p->SetLayerRecursively(12);
    EXPECT_EQ(c->layer(), 12);
}

}  // namespace
}  // namespace tf::test
