/*
 * Copies objects with Instantiate and checks what the copy shares with its source and what becomes
 * its own. Components are copied field by field, but handles to objects inside the copied
 * hierarchy are redirected to the matching copies. A copy made in the scene wakes during
 * Instantiate and starts only in the next Step, which leaves the caller time to configure it.
 * Templates registered by name are built outside the scene and serve as sources in the same way.
 */
#include "world_fixture.h"

namespace tf::test {
namespace {

// A behaviour that points at a child of its own object, as a carrier points at its firecracker.
class Holder : public ComponentT<Holder, Behaviour> {
  public:
    // The handles cover three cases: one to a child, which must be redirected, one to an object
    // outside, which must stay, and a list that mixes both, where each element is decided by
    // itself.
    Handle<GameObject> part;
    Handle<GameObject> outside;
    std::vector<Handle<GameObject>> list;
    int configured = 0;
    // -1 means Start hasn't run. Start stores the value it finds in configured, which reveals
    // whether the caller's setting came before it.
    int seenAtStart = -1;
    bool awake = false;
    void Awake() override { awake = true; }
    void Start() override { seenAtStart = configured; }
};

using CopyTest = WorldTest;

TEST_F(CopyTest, HandlesInsideTheCopyPointAtTheCopysOwnObjects) {
    GameObject* src = world.CreateObject("carrier");
    GameObject* part = world.CreateObject("part", src);
    GameObject* elsewhere = world.CreateObject("elsewhere");
    auto* h = src->AddComponent<Holder>();
    h->part = part;
    h->outside = elsewhere;
    h->list = {part, elsewhere};

    // The given position applies to the root of the copy. The child sits at its parent's origin,
    // so it is found at x = 5 too.
    GameObject* copy = world.Instantiate(*src, Vec3{5, 0, 0});
    auto* ch = copy->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    // Without this check the handle tests below could pass or fail on the source's own component.
    ASSERT_NE(ch, h);
    EXPECT_EQ(ch->part.Get(), copy->FindChild("part"));
    EXPECT_NE(ch->part.Get(), part);
    EXPECT_EQ(ch->outside.Get(), elsewhere) << "references outside the copied hierarchy stay";
    EXPECT_EQ(ch->list[0].Get(), copy->FindChild("part"));
    EXPECT_EQ(ch->list[1].Get(), elsewhere);
    EXPECT_FLOAT_EQ(copy->position().x, 5);
    EXPECT_FLOAT_EQ(copy->FindChild("part")->position().x, 5);
    EXPECT_EQ(h->part.Get(), part) << "the source is untouched";
}

TEST_F(CopyTest, CopyWakesAtOnceButStartsAfterTheCallerConfiguredIt) {
    auto tmpl = world.CreateDetached("tmpl");
    tmpl->AddComponent<Holder>();
    EXPECT_FALSE(tmpl->GetComponent<Holder>()->awake) << "templates outside the scene never wake";
    GameObject* copy = world.Instantiate(*tmpl);
    auto* h = copy->GetComponent<Holder>();
    EXPECT_TRUE(h->awake);
    // Set between Instantiate and the first Step. If Start ran inside Instantiate, it would see 0
    // instead of 7.
    h->configured = 7;
    Step();
    EXPECT_EQ(h->seenAtStart, 7);
}

TEST_F(CopyTest, InactiveSourceGivesInactiveCopyUnderParent) {
    GameObject* parent = world.CreateObject("pool");
    GameObject* src = world.CreateObject("enemy");
    // The child is switched off by itself, separately from its parent, so the test can tell a
    // copied flag from one that merely follows the hierarchy.
    world.CreateObject("bar", src)->SetActive(false);
    src->SetActive(false);
    GameObject* copy = world.Instantiate(*src, parent);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->GetChild(0)->activeSelf());
    EXPECT_EQ(copy->name(), "enemy");
}

TEST_F(CopyTest, TemplatesBuildOnceOnFirstUse) {
    int builds = 0;
    // Registering only stores the function. It runs on the first Template call, and the counter
    // shows that the second call returns the object already built. It captures locals by
    // reference, so it must not be called after this test ends.
    world.RegisterTemplate("Enemy1", [&](GameObject& root) {
        ++builds;
        world.CreateObject("HealthBar", &root);
    });
    const GameObject* t = world.Template("Enemy1");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(world.Template("Enemy1"), t);
    EXPECT_EQ(builds, 1);
    GameObject* a = world.Instantiate(*t);
    EXPECT_NE(a->FindChild("HealthBar"), nullptr);
    EXPECT_TRUE(a->FindChild("HealthBar")->activeInHierarchy());
    EXPECT_EQ(world.Template("Nope"), nullptr);
}

TEST_F(CopyTest, CopyOfALiveObjectWithARunningBehaviour) {
    struct Counter : ComponentT<Counter, Behaviour> {
        int ticks = 0;
        void Update() override { ++ticks; }
    };
    GameObject* src = world.CreateObject("arrow");
    auto* c = src->AddComponent<Counter>();
    Step(3);
    GameObject* copy = world.Instantiate(*src);
    auto* cc = copy->GetComponent<Counter>();
    // The copy takes over the count of 3 as it stands. The next Step brings both to 4, so the copy
    // neither misses its first update nor gets two.
    EXPECT_EQ(cc->ticks, 3) << "fields are copied as they are";
    Step();
    EXPECT_EQ(cc->ticks, 4);
    EXPECT_EQ(c->ticks, 4);
}

}  // namespace
}  // namespace tf::test
