/*
 * Drives a small world by hand and checks when behaviours' hooks run, when destroyed objects go
 * away and what a scene load keeps. The tests create objects and call Step to run frames; hooks
 * append "tag:hook" to one shared list, which is mostly compared whole, so that both order and
 * absence count. Destroy and LoadScene only file a request that takes effect as a frame ends,
 * which is why several tests check both before and after a Step. The list is emptied before each
 * test, and within a test where earlier events would blur the result.
 */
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
    // Awake and OnEnable run inside AddComponent on an active object, before the caller can set
    // the tag, so those two are logged as "r" even when a test renames it straight after.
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
    // Off and on again with no frame between still runs both hooks; Start is not repeated because
    // it already ran in the Step above.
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
            // Created in mid-frame: awake and enable are logged at once, between "spawner" and
            // "b:start", while Start waits for the next frame and comes after b, in creation
            // order.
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
    // Destroying the parent marks the child as well, yet both can be read until the frame ends.
    // After the Step below only the handles may be used; parent, child and rec must not be
    // followed.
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
    // b itself is still switched on; its parent being off is enough to hide it from the searches
    // below.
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
    // The builder runs as the frame ends, so no scene is active yet.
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
    // The two are the keeper and the fresh "two", neither of which was given a tag. Had the reload
    // left the old "two" in place, there would be three.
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
    // Counts updates only, since coming back also logs enable and the Start that was held off
    // while the behaviour was disabled.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "r:update"), 1);
}

TEST_F(LifecycleTest, SleepingAndDestroyedBehavioursKeepTheOthersInCreationOrder) {
    std::vector<GameObject*> objects;
    for (const char* tag : {"a", "b", "c", "d"}) {
        objects.push_back(world.CreateObject(tag));
        objects.back()->AddComponent<Recorder>()->tag = tag;
    }
    // This frame gets Start done for all four, so in the lists below only the newcomer e still has
    // one.
    Step();
    objects[1]->SetActive(false);  // asleep, as in a pool
    world.Destroy(objects[2]);
    Step();
    g_events.clear();
    Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:update", "d:update"}));
    objects[1]->SetActive(true);
    world.CreateObject("e")->AddComponent<Recorder>()->tag = "e";
    // Drops b:enable and e's creation hooks, which have already run, so that the list holds only
    // what the next frame does.
    g_events.clear();
    Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:update", "b:update", "d:update", "e:start", "e:update"}))
        << "a behaviour back from sleep ticks in its creation place";
    EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 4u);
}

// A behaviour that takes itself off its object from one of its own hooks, then still uses its
// own members before returning: the engine keeps it whole until the hook returns.
struct SelfRemover : ComponentT<SelfRemover, Behaviour> {
    std::string hook;  // which hook removes it
    std::string said;
    void Start() override { MaybeLeave("start"); }
    void Update() override { MaybeLeave("update"); }
    void OnApplicationPause(bool) override { MaybeLeave("pause"); }
    void MaybeLeave(const std::string& now) {
        if (now != hook) return;
        gameObject()->RemoveComponent(this);
        said = hook + " finished";  // this object's own memory, after the removal
        g_events.push_back(said);
    }
};

TEST_F(LifecycleTest, ABehaviourRemovingItselfFinishesItsHookAndIsGoneAfter) {
    for (const char* hook : {"start", "update", "pause"}) {
        SCOPED_TRACE(hook);
        g_events.clear();
        GameObject* o = world.CreateObject(hook);
        auto* b = o->AddComponent<SelfRemover>();
        b->hook = hook;
        Handle<SelfRemover> handle(b);
        Step();
        // Start and Update run within Step, but the pause is sent between frames, so in that case
        // the removal must be complete when the broadcast returns, with no frame end to finish it.
        world.BroadcastApplicationPause(true);
        EXPECT_EQ(g_events, std::vector<std::string>{std::string(hook) + " finished"});
        EXPECT_FALSE(handle) << "gone once its hook has returned";
        EXPECT_EQ(o->GetComponent<SelfRemover>(), nullptr);
        Step();
        EXPECT_EQ(g_events.size(), 1u);
    }
}

TEST_F(LifecycleTest, HandlesOfDifferentTypesAgreeOnTheSameObject) {
    GameObject* o = world.CreateObject("a");
    auto* r = o->AddComponent<Recorder>();
    Handle<Recorder> typed(r);
    // A handle widens to a base type, here from Recorder to Behaviour to Component, and the
    // widened ones still read empty once the object is destroyed.
    Handle<Behaviour> base(typed);
    Handle<Component> copied = base;
    EXPECT_EQ(base.Get(), r);
    EXPECT_EQ(copied.Get(), r);
    EXPECT_TRUE(copied == Handle<Component>(r));
    Handle<Recorder> other(world.CreateObject("b")->AddComponent<Recorder>());
    EXPECT_FALSE(typed == other);
    world.Destroy(o);
    world.Destroy(other->gameObject());
    Step();
    EXPECT_EQ(base.Get(), nullptr);
    EXPECT_EQ(copied.Get(), nullptr);
    // Equality compares what the handles read now, so handles to two different objects are equal
    // once both are gone. It tells objects apart only while at least one of them lives.
    EXPECT_TRUE(typed == other) << "two handles whose objects are gone both read empty";
    EXPECT_TRUE(typed == nullptr);
}

struct Service : ComponentT<Service, Behaviour> {
    // Static, so it outlives any one world. Being a handle and not a raw pointer, it reads empty
    // after its object is destroyed, and another service can then claim it.
    static inline Handle<Service> instance;
    void Awake() override { ClaimInstanceOrLeave(instance, this); }
};

TEST_F(LifecycleTest, SingleInstanceSurvivesReloadsAndLaterCopiesLeave) {
    world.RegisterScene("Play", [](World& w) {
        GameObject* o = w.CreateObject("manager");
        // Awake runs inside this call, so the first copy claims the instance here and a later one
        // gives up here, before the builder marks its object to stay.
        o->AddComponent<Service>();
        w.DontDestroyOnLoad(o);
    });
    world.LoadScene("Play");
    Step();
    Service* first = Service::instance.Get();
    ASSERT_NE(first, nullptr);
    world.LoadScene("Play");
    // The scene is rebuilt as the first frame ends; the second gives the copy's removal time to
    // finish.
    Step(2);
    EXPECT_EQ(Service::instance.Get(), first) << "the first stays the one in use";
    EXPECT_EQ(world.FindObjectsOfType<Service>().size(), 1u) << "the later copy removed its object";
    world.Destroy(first->gameObject());
    Step();
    EXPECT_FALSE(Service::instance) << "a destroyed instance reads empty, so the next one can claim";
}

}  // namespace
}  // namespace tf::test
