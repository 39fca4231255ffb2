/*
 * Overlaps small circle triggers, disturbs them, and compares the callbacks they log with an exact
 * ordered list. Circle places an object, Frame runs the world on by one or more frames, and Take
 * hands over the lines logged since the previous Take, so a test has to drain events it does not
 * care about. A logged line names the receiver, the event and the other object. Calling Take right
 * after a change, with no Frame between, shows that an event was sent at once.
 */
#include <functional>
#include <utility>

#include "physics_fixture.h"

namespace tf::test {
namespace {

using TriggerTest = PhysicsTest;

// The steps straddle both thresholds: at x = -1.2 the centres are 1.2 apart and nothing is logged,
// at -0.8 the pair enters, and at 1.2 it exits once.
TEST_F(TriggerTest, ObjectMovedAcrossAnotherEntersStaysAndExits) {
    GameObject* a = Circle("a", {-2, 0});
    Circle("b", {0, 0});
    // Radii 0.5 each: they overlap while the centres are closer than 1.
    const std::vector<std::pair<float, Lines>> path = {
        {-1.6f, {}},
        {-1.2f, {}},
        {-0.8f, {"a>enter:b", "b>enter:a"}},
        {-0.4f, {"a>stay:b", "b>stay:a"}},
        {0.4f, {"a>stay:b", "b>stay:a"}},
        {0.8f, {"a>stay:b", "b>stay:a"}},
        {1.2f, {"a>exit:b", "b>exit:a"}},
        {1.6f, {}},
    };
    Frame();
    ASSERT_EQ(Take(), Lines{});
    for (const auto& [x, expected] : path) {
        a->SetPosition({x, 0});
        Frame();
        EXPECT_EQ(Take(), expected) << "a at x = " << x;
    }
}

// All three circles overlap one another. Pairs go by age, x-y, x-z, then y-z, and within a pair
// the older object hears first.
TEST_F(TriggerTest, PairsAreDispatchedInCreationOrder) {
    // Placed right to left, so Box2D's own ordering would differ from creation order.
    Circle("x", {0.2f, 0});
    Circle("y", {0.1f, 0});
    Circle("z", {0, 0});
    Frame();
    EXPECT_EQ(Take(), (Lines{"x>enter:y", "y>enter:x", "x>enter:z", "z>enter:x", "y>enter:z", "z>enter:y"}));
}

TEST_F(TriggerTest, EveryBehaviourOnBothObjectsHears) {
    GameObject* a = Circle("a", {0, 0});
    Circle("b", {0.3f, 0});
    // Relabelled so its lines differ from those of the second recorder. The name after the colon
    // is still the object's, so b logs b>enter:a.
    a->GetComponent<TriggerRecorder>()->label = "a1";
    auto* second = a->AddComponent<TriggerRecorder>();
    second->log = &events;
    second->label = "a2";
    // Disabled behaviours hear contacts too, so one can wake itself on contact.
    second->SetEnabled(false);
    Frame();
    EXPECT_EQ(Take(), (Lines{"a1>enter:b", "a2>enter:b", "b>enter:a"}));
}

// Ways of switching b's collider off and back on.
struct Switch {
    const char* name;
    // The ParentActive way goes through b.parent(), so a test using these must create b under a
    // parent; hence the holder objects.
    std::function<void(GameObject& b, bool on)> set;
};
// GoogleTest finds this by argument-dependent lookup and prints the name, not the raw bytes of the
// struct, for a failing case.
void PrintTo(const Switch& c, std::ostream* os) {
    *os << c.name;
}

class SwitchTest : public TriggerTest, public ::testing::WithParamInterface<Switch> {};

const Switch kSwitches[] = {
    {"ColliderEnabled", [](GameObject& b, bool on) { b.GetComponent<Collider2D>()->SetEnabled(on); }},
    {"ObjectActive", [](GameObject& b, bool on) { b.SetActive(on); }},
    {"ParentActive", [](GameObject& b, bool on) { b.parent()->SetActive(on); }},
};

TEST_P(SwitchTest, SwitchedOnWhileOverlappingEnters) {
    Circle("a", {0, 0});
    GameObject* b = Circle("b", {0.3f, 0}, 0.5f, world.CreateObject("holder"));
    GetParam().set(*b, false);
    Frame(2);
    ASSERT_EQ(Take(), Lines{});
    // b was off in every frame so far, so its return has to count as a new contact: an enter
    // first, and a stay one frame later.
    GetParam().set(*b, true);
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>enter:b", "b>enter:a"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>stay:b", "b>stay:a"}));
}

TEST_P(SwitchTest, SwitchedOffExitsAtOnceOnTheLiveSideOnly) {
    Circle("a", {0, 0});
    GameObject* b = Circle("b", {0.3f, 0}, 0.5f, world.CreateObject("holder"));
    Frame();
    ASSERT_EQ(Take(), (Lines{"a>enter:b", "b>enter:a"}));
    GetParam().set(*b, false);
    // No Frame has run since the switch, so the exit must be sent from inside the switching call.
    // The two frames that follow must not repeat it.
    EXPECT_EQ(Take(), Lines{"a>exit:b"}) << "before the next step, while b is still whole";
    Frame(2);
    EXPECT_EQ(Take(), Lines{});
}

// The names become test name suffixes, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Ways, SwitchTest, ::testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, DestroyedObjectExitsAtTheEndOfTheFrame) {
    Circle("a", {0, 0});
    GameObject* b = Circle("b", {0.3f, 0});
    Frame();
    Take();
    world.Destroy(b);
    Frame();
    EXPECT_EQ(Take(), Lines{"a>exit:b"}) << "no stay with an object marked for destruction";
    Frame();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(TriggerTest, RemovedColliderExits) {
    Circle("a", {0, 0});
    GameObject* b = Circle("b", {0.3f, 0});
    Frame();
    Take();
    b->RemoveComponent(b->GetComponent<Collider2D>());
    // Read before any Frame: the exit is sent during RemoveComponent itself.
    EXPECT_EQ(Take(), Lines{"a>exit:b"});
    Frame();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(TriggerTest, LayerAndTagChangesKeepTheContact) {
    Circle("a", {0, 0});
    GameObject* b = Circle("b", {0.3f, 0});
    Frame();
    Take();
    // If either change made a new contact, the next frame would log exit or enter lines in place
    // of the stay pair.
    b->SetLayer(7);
    b->SetTag("Enemy");
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>stay:b", "b>stay:a"}));
}

TEST_F(TriggerTest, NothingHappensWhilePaused) {
    GameObject* a = Circle("a", {-3, 0});
    Circle("b", {0, 0});
    Frame();
    world.time().SetTimeScale(0);
    a->SetPosition({0.2f, 0});
    // a already lies over b during these three frames, yet the enter waits for a frame in which
    // time runs.
    Frame(3);
    EXPECT_EQ(Take(), Lines{});
    world.time().SetTimeScale(1);
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>enter:b", "b>enter:a"}));
}

TEST_F(TriggerTest, GrowingAndShrinkingShapesKeepOrEndTheContact) {
    GameObject* a = Circle("a", {0, 0});
    Circle("b", {0.9f, 0});
    Frame();
    ASSERT_EQ(Take(), (Lines{"a>enter:b", "b>enter:a"}));
    // The centres are 0.9 apart. The radii first sum to 1, and now to 0.75 + 0.5 = 1.25, so the
    // overlap never breaks.
    a->SetLocalScale({1.5f, 1.5f, 1});
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>stay:b", "b>stay:a"})) << "a resized collider is not a new contact";
    a->SetLocalScale({0.5f, 0.5f, 1});  // radius 0.25: no longer reaches b
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>exit:b", "b>exit:a"}));
    // The object's scale still applies: 1 * 0.5 = 0.5, and with b's 0.5 that spans the 0.9 gap
    // again.
    a->GetComponent<CircleCollider2D>()->radius = 1;
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>enter:b", "b>enter:a"}));
}

TEST_F(TriggerTest, CopyOfAnObjectMeetsTheOriginal) {
    GameObject* a = Circle("a", {0, 0});
    Frame();
    GameObject* copy = world.Instantiate(*a, Vec3{0.2f, 0, 0});
    // Renamed before the frame because the logged lines carry the object's name.
    copy->SetName("copy");
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>enter:copy", "copy>enter:a"}));
}

// What a handler does to the other object when it first meets it.
struct Harm {
    const char* name;
    std::function<void(World&, GameObject& victim)> apply;
    Lines expected;
};
void PrintTo(const Harm& c, std::ostream* os) {
    *os << c.name;
}

// Logs the enter first and only then harms the other object, so an exit caused by the harm follows
// its enter in the log. Only b is harmed; c is met normally.
class Harmful : public ComponentT<Harmful, TriggerRecorder> {
  public:
    const Harm* harm = nullptr;
    World* world = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override {
        TriggerRecorder::OnTriggerEnter2D(other);
        if (other.gameObject()->name() == "b") harm->apply(*world, *other.gameObject());
    }
};

class HarmTest : public TriggerTest, public ::testing::WithParamInterface<Harm> {};

// The place of a>exit:b tells the ways apart. Deactivating or removing sends it inside a's
// handler, before a meets c, while a destroyed object exits at the end of the frame, after the a-c
// pair.
const Harm kHarms[] = {
    {"Destroy",
     [](World& w, GameObject& v) { w.Destroy(&v); },
     {"a>enter:b", "a>enter:c", "c>enter:a", "a>exit:b"}},
    {"Deactivate",
     [](World&, GameObject& v) { v.SetActive(false); },
     {"a>enter:b", "a>exit:b", "a>enter:c", "c>enter:a"}},
    {"RemoveCollider",
     [](World&, GameObject& v) { v.RemoveComponent(v.GetComponent<Collider2D>()); },
     {"a>enter:b", "a>exit:b", "a>enter:c", "c>enter:a"}},
};

TEST_P(HarmTest, HandlerHarmingTheOtherObjectMidDispatch) {
    GameObject* a = world.CreateObject("a");
    a->AddComponent<CircleCollider2D>();
    auto* h = a->AddComponent<Harmful>();
    // The handler follows all three pointers without checking them, so they must be set before the
    // first frame.
    h->log = &events;
    h->harm = &GetParam();
    h->world = &world;
    Circle("b", {0.1f, 0});
    Circle("c", {0.2f, 0});
    Frame();
    EXPECT_EQ(Take(), GetParam().expected) << "b's own events and its pair with c are skipped";
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>stay:c", "c>stay:a"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, HarmTest, ::testing::ValuesIn(kHarms),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, HandlerDeactivatingItsOwnObjectStopsTheRestOfItsEvents) {
    struct Quitter : ComponentT<Quitter, TriggerRecorder> {
        bool quit = false;
        void OnTriggerEnter2D(Collider2D& other) override {
            TriggerRecorder::OnTriggerEnter2D(other);
            // exchange returns the old value, so the object is switched off on the first enter
            // only and can stay active when it meets b again.
            if (!std::exchange(quit, true)) gameObject()->SetActive(false);
        }
    };
    GameObject* a = world.CreateObject("a");
    a->AddComponent<CircleCollider2D>();
    a->AddComponent<Quitter>()->log = &events;
    a->AddComponent<TriggerRecorder>()->log = &events;
    Circle("b", {0.1f, 0});
    Frame();
    // a's second behaviour and b's enter are skipped; b never heard of a, so it gets no exit.
    EXPECT_EQ(Take(), Lines{"a>enter:b"});
    a->SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>enter:b", "a>enter:b", "b>enter:a"}))
        << "both behaviours of a hear the new contact";
}

}  // namespace
}  // namespace tf::test
