#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "world_fixture.h"

namespace tf::test {
namespace {

std::vector<std::string> g_events;

class Recorder : public ComponentT<Recorder, Behaviour> {
  public:
    std::string tag = "r";
    void Awake() override { g_events.push_back(tag + ":awake"); }
    void OnEnable() override { g_events.push_back(tag + ":enable"); }
    void Start() override { g_events.push_back(tag + ":start"); }
    void Update() override { g_events.push_back(tag + ":update"); }
    void OnDisable() override { g_events.push_back(tag + ":disable"); }
    void OnDestroy() override { g_events.push_back(tag + ":destroy"); }
};

class LifecycleTest : public WorldTest {
  protected:
    void SetUp() override { g_events.clear(); }
};

TEST_F(LifecycleTest, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    GameObject* o = world.CreateObject("a");
    o->AddComponent<Recorder>();
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:awake", "r:enable"}));
    Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:awake", "r:enable", "r:start", "r:update"}));
    g_events.clear();
    world.Destroy(o);
    EXPECT_TRUE(g_events.empty()) << "destroy is deferred to the end of the frame";
    Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:disable", "r:destroy"})) << "no tick once marked";
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* o = world.CreateObject("a");
    o->SetActive(false);
    o->AddComponent<Recorder>();
    Step(2);
    EXPECT_TRUE(g_events.empty());
    o->SetActive(true);
    Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:awake", "r:enable", "r:start", "r:update"}));
    g_events.clear();
    o->SetActive(false);
    o->SetActive(true);
    Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:disable", "r:enable", "r:update"})) << "start runs once";
}

TEST_F(LifecycleTest, TicksFollowCreationOrderAndNewObjectsWaitAFrame) {
    struct Spawner : ComponentT<Spawner, Behaviour> {
        bool spawned = false;
        void Update() override {
            g_events.push_back("spawner");
            if (spawned) return;
            spawned = true;
            auto* r = gameObject()->world()->CreateObject("late")->AddComponent<Recorder>();
            r->tag = "late";
        }
    };
    world.CreateObject("a")->AddComponent<Recorder>()->tag = "a";
    world.CreateObject("s")->AddComponent<Spawner>();
    world.CreateObject("b")->AddComponent<Recorder>()->tag = "b";
    g_events.clear();
    Step();
    // The late object was created as "a" ran, its tag was set after its creation hooks.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:start", "a:update", "spawner", "r:awake", "r:enable",
                                                  "b:start", "b:update"}));
    g_events.clear();
    Step();
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"a:update", "spawner", "b:update", "late:start", "late:update"}));
}

TEST_F(LifecycleTest, HandlesReadEmptyOnceDestroyed) {
    GameObject* parent = world.CreateObject("p");
    GameObject* child = world.CreateObject("c", parent);
    auto* rec = child->AddComponent<Recorder>();
    Handle<GameObject> hp(parent), hc(child);
    Handle<Recorder> hr(rec);
    world.Destroy(parent);
    EXPECT_TRUE(hp && hc && hr) << "still there until the frame ends";
    EXPECT_TRUE(parent->destroyed() && child->destroyed());
    Step();
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_EQ(hr.Get(), nullptr);
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnly) {
    GameObject* a = world.CreateObject("Target");
    a->SetTag("ToBuy");
    GameObject* holder = world.CreateObject("holder");
    GameObject* b = world.CreateObject("Target", holder);
    b->SetTag("ToBuy");
    a->SetActive(false);
    EXPECT_EQ(world.Find("Target"), b);
    EXPECT_EQ(world.FindWithTag("ToBuy"), b);
    holder->SetActive(false);
    EXPECT_EQ(world.Find("Target"), nullptr);
    EXPECT_EQ(world.FindWithTag("ToBuy"), nullptr) << "deactivated carriers must not count";
    EXPECT_TRUE(world.FindAllWithTag("ToBuy").empty());
    a->SetActive(true);
    EXPECT_EQ(world.FindAllWithTag("ToBuy"), std::vector<GameObject*>{a});
}

TEST_F(LifecycleTest, ScenesReplaceObjectsButKeepThoseMarkedToStay) {
    int builds = 0;
    world.RegisterScene("One", [&](World& w) {
        ++builds;
        w.CreateObject("one");
    });
    world.RegisterScene("Two", [&](World& w) { w.CreateObject("two"); });
    GameObject* keeper = world.CreateObject("keeper");
    world.DontDestroyOnLoad(keeper);
    world.LoadScene("One");
    EXPECT_EQ(world.activeScene(), "");
    Step();
    EXPECT_EQ(world.activeScene(), "One");
    EXPECT_NE(world.Find("one"), nullptr);
    world.LoadScene("Two");
    Step();
    EXPECT_EQ(world.Find("one"), nullptr);
    EXPECT_NE(world.Find("two"), nullptr);
    EXPECT_EQ(world.Find("keeper"), keeper);
    world.LoadScene("Two");
    Step();
    EXPECT_EQ(world.FindAllWithTag("Untagged").size(), 2u) << "a reload builds the scene afresh";
    log::CaptureForTests(true);
    world.LoadScene("Nowhere");
    EXPECT_NE(log::Captured().find("Nowhere"), std::string::npos);
    log::CaptureForTests(false);
    log::ClearCaptured();
    EXPECT_EQ(builds, 1);
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoTicks) {
    auto* r = world.CreateObject("a")->AddComponent<Recorder>();
    g_events.clear();
    r->SetEnabled(false);
    Step();
    EXPECT_EQ(g_events, std::vector<std::string>{"r:disable"});
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "r:update"), 0);
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "r:update"), 1);
}

struct Service : ComponentT<Service, Behaviour> {
    static inline Handle<Service> instance;
    void Awake() override { ClaimInstanceOrLeave(instance, this); }
};

TEST_F(LifecycleTest, SingleInstanceSurvivesReloadsAndLaterCopiesLeave) {
    world.RegisterScene("Play", [](World& w) {
        GameObject* o = w.CreateObject("manager");
        o->AddComponent<Service>();
        w.DontDestroyOnLoad(o);
    });
    world.LoadScene("Play");
    Step();
    Service* first = Service::instance.Get();
    ASSERT_NE(first, nullptr);
    world.LoadScene("Play");
    Step(2);
    EXPECT_EQ(Service::instance.Get(), first) << "the first stays the one in use";
    EXPECT_EQ(world.FindObjectsOfType<Service>().size(), 1u) << "the later copy removed its object";
    world.Destroy(first->gameObject());
    Step();
    EXPECT_FALSE(Service::instance) << "a destroyed instance reads empty, so the next one can claim";
}

}  // namespace
}  // namespace tf::test
