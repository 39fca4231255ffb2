// The renderer's lists of live components: the order a pass sees, and what a pass survives.
#include "platform/render/render_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

namespace tf {
namespace {

using Names = std::vector<std::string>;

struct Member : ComponentT<Member> {};

class LiveListTest : public ::testing::Test {
  protected:
    Member* Make(const std::string& name) {
        auto* m = world.CreateObject(name)->AddComponent<Member>();
        list.Add(*m);
        return m;
    }
    // One pass, with `during` run when the pass reaches the member named `at`.
    Names Pass(const std::string& at = "", const std::function<void()>& during = {}) {
        Names seen;
        list.ForEach([&](Member& m) {
            seen.push_back(m.gameObject() ? m.gameObject()->name() : "(removed)");
            if (during && seen.back() == at) during();
        });
        return seen;
    }
    World world;
    LiveList<Member> list;
};

TEST_F(LiveListTest, APassSeesTheMembersItBeganWithInTheOrderTheyJoined) {
    Member* a = Make("a");
    Member* b = Make("b");
    Member* c = Make("c");
    EXPECT_EQ(Pass(), (Names{"a", "b", "c"}));

    // A member removed and added back while the pass is under way is seen once, in its old
    // place; from then on it is the newest.
    EXPECT_EQ(Pass("a",
                   [&] {
                       Make("d");
                       list.Remove(*b);
                       list.Add(*b);
                   }),
              (Names{"a", "b", "c"}))
        << "newcomers wait for the next pass";
    EXPECT_EQ(Pass(), (Names{"a", "c", "d", "b"}));

    // One destroyed while the pass is under way is skipped; one that only left is still seen,
    // as the pass began with it (whoever walks the list checks that a member is still live).
    EXPECT_EQ(Pass("a",
                   [&] {
                       list.Remove(*c);
                       c->gameObject()->RemoveComponent(c);
                       b->gameObject()->RemoveComponent(b);  // gone without leaving the list
                   }),
              (Names{"a", "d"}));
    EXPECT_EQ(Pass(), (Names{"a", "d"}));
    EXPECT_TRUE(list.Contains(*a));
    list.Remove(*a);
    EXPECT_FALSE(list.Contains(*a));
    EXPECT_EQ(Pass(), Names{"d"});
}

TEST_F(LiveListTest, ManyComingAndGoingKeepsTheOrderAndTheCount) {
    std::vector<Member*> members;
    for (int i = 0; i < 40; ++i) members.push_back(Make(std::to_string(i)));
    // Every member but the multiples of ten leaves, then every other one of those comes back.
    for (int i = 0; i < 40; ++i)
        if (i % 10 != 0) list.Remove(*members[static_cast<size_t>(i)]);
    for (int i = 1; i < 40; i += 2) list.Add(*members[static_cast<size_t>(i)]);
    Names expected = {"0", "10", "20", "30"};
    for (int i = 1; i < 40; i += 2) expected.push_back(std::to_string(i));
    EXPECT_EQ(Pass(), expected);
    EXPECT_EQ(list.size(), expected.size());
    list.SetResting(*members[10], true);
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(Pass(), expected) << "a resting member is skipped";
    list.SetResting(*members[10], false);
    expected.insert(expected.begin() + 1, "10");
    EXPECT_EQ(Pass(), expected) << "and back in its place when it wakes";
}

// A particle system that has nothing to do rests; the renderer's round reaches it again, in the
// place it went live in, once it plays. Emission draws on the world's random numbers, so that
// order decides which system gets which numbers.
TEST(ParticleRound, IdleSystemsRestAndKeepTheirPlace) {
    World world;
    Renderer renderer(world, RendererConfig{RendererConfig::Mode::None});
    auto add = [&](const char* name) {
        auto* p = world.CreateObject(name)->AddComponent<ParticleSystem>();
        p->playOnActivation = false;
        p->burstCount = 3;
        p->emissionRate = 0;
        p->lifetime = 0.05f;
        return p;
    };
    ParticleSystem* first = add("first");
    ParticleSystem* second = add("second");
    auto round = [&] {
        Names seen;
        renderer.registry().particles.ForEach(
            [&](ParticleSystem& p) { seen.push_back(p.gameObject()->name()); });
        return seen;
    };
    renderer.Animate(1 / 60.0f, 1 / 60.0f);
    EXPECT_EQ(round(), Names{});
    second->Play();
    EXPECT_EQ(round(), Names{"second"});
    first->Play();
    EXPECT_EQ(round(), (Names{"first", "second"}));
    first->Stop();
    second->Stop();
    for (int i = 0; i < 10; ++i) renderer.Animate(1 / 60.0f, 1 / 60.0f);
    EXPECT_EQ(first->particleCount(), 0);
    EXPECT_EQ(round(), Names{}) << "stopped, with every particle gone: nothing left to do";
    second->Emit(1);
    EXPECT_EQ(round(), Names{"second"});
    first->gameObject()->SetActive(false);
    first->Play();
    EXPECT_EQ(round(), Names{"second"}) << "an inactive system is on no round";
    first->gameObject()->SetActive(true);
    EXPECT_EQ(round(), (Names{"second", "first"})) << "going live again it joins as the newest";
}

}  // namespace
}  // namespace tf
