// What the trigger dispatch keeps between frames: the pairs it knows of and the behaviours each
// object's contacts go to. These must follow every change, however it comes about.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "physics_fixture.h"
#include "platform/core/random.h"

namespace tf::test {
namespace {

using BookkeepingTest = PhysicsTest;

TriggerRecorder* AddRecorder(GameObject& o, Lines& events, const std::string& label) {
    auto* r = o.AddComponent<TriggerRecorder>();
    r->log = &events;
    r->label = label;
    return r;
}

// Runs `change` once, from inside its first stay, after writing that stay down.
class Meddler : public ComponentT<Meddler, TriggerRecorder> {
  public:
    std::function<void()> change;
    void OnTriggerStay2D(Collider2D& other) override {
        TriggerRecorder::OnTriggerStay2D(other);
        if (auto run = std::exchange(change, nullptr)) run();
    }
};

// A change to the behaviours of an object whose contact has begun: made before a frame, or by
// the object's first behaviour in the middle of that frame's stay.
struct Change {
    const char* name;
    bool byHandler;
    std::function<void(GameObject& a, Lines& events)> apply;
    Lines stay;  // that frame
    Lines exit;  // the next one, the partner gone
};
void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

void RemoveA2(GameObject& a) {
    for (TriggerRecorder* r : a.GetComponents<TriggerRecorder>())
        if (r->label == "a2") a.RemoveComponent(r);
}

const Change kChanges[] = {
    {"AddedBeforeTheFrame",
     false,
     [](GameObject& a, Lines& ev) { AddRecorder(a, ev, "a3"); },
     {"a1>stay:b", "a2>stay:b", "a3>stay:b", "b>stay:a"},
     {"a1>exit:b", "a2>exit:b", "a3>exit:b", "b>exit:a"}},
    {"RemovedBeforeTheFrame",
     false,
     [](GameObject& a, Lines&) { RemoveA2(a); },
     {"a1>stay:b", "b>stay:a"},
     {"a1>exit:b", "b>exit:a"}},
    {"ReplacedBeforeTheFrame",
     false,
     [](GameObject& a, Lines& ev) {
         RemoveA2(a);
         AddRecorder(a, ev, "a3");
     },
     {"a1>stay:b", "a3>stay:b", "b>stay:a"},
     {"a1>exit:b", "a3>exit:b", "b>exit:a"}},
    {"AddedByAnEarlierHandler",
     true,
     [](GameObject& a, Lines& ev) { AddRecorder(a, ev, "a3"); },
     {"a1>stay:b", "a2>stay:b", "b>stay:a"},
     {"a1>exit:b", "a2>exit:b", "a3>exit:b", "b>exit:a"}},
    {"RemovedByAnEarlierHandler",
     true,
     [](GameObject& a, Lines&) { RemoveA2(a); },
     {"a1>stay:b", "b>stay:a"},
     {"a1>exit:b", "b>exit:a"}},
    // As many behaviours as before, so only who they are tells the difference.
    {"ReplacedByAnEarlierHandler",
     true,
     [](GameObject& a, Lines& ev) {
         RemoveA2(a);
         AddRecorder(a, ev, "a3");
     },
     {"a1>stay:b", "b>stay:a"},
     {"a1>exit:b", "a3>exit:b", "b>exit:a"}},
};

class ChangeTest : public BookkeepingTest, public ::testing::WithParamInterface<Change> {};

TEST_P(ChangeTest, ContactsReachTheBehavioursOnTheObjectNow) {
    const Change& change = GetParam();
    GameObject* a = world.CreateObject("a");
    a->AddComponent<CircleCollider2D>();
    auto* a1 = a->AddComponent<Meddler>();
    a1->log = &events;
    a1->label = "a1";
    AddRecorder(*a, events, "a2");
    GameObject* b = Circle("b", {0.3f, 0});
    Frame();
    ASSERT_EQ(Take(), (Lines{"a1>enter:b", "a2>enter:b", "b>enter:a"}));
    if (change.byHandler)
        a1->change = [&] { change.apply(*a, events); };
    else
        change.apply(*a, events);
    Frame();
    EXPECT_EQ(Take(), change.stay);
    b->SetPosition({5, 0});
    Frame();
    EXPECT_EQ(Take(), change.exit);
}

INSTANTIATE_TEST_SUITE_P(Ways, ChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BookkeepingTest, ExitHeardInTheMiddleOfAnotherEventOfTheSameObject) {
    GameObject* a = world.CreateObject("a");
    a->AddComponent<CircleCollider2D>();
    auto* a1 = a->AddComponent<Meddler>();
    a1->log = &events;
    a1->label = "a1";
    AddRecorder(*a, events, "a2");
    Circle("b", {0.5f, 0}, 0.2f);
    GameObject* c = Circle("c", {-0.5f, 0}, 0.2f);  // touches a, not b
    Frame();
    ASSERT_EQ(Take(),
              (Lines{"a1>enter:b", "a2>enter:b", "b>enter:a", "a1>enter:c", "a2>enter:c", "c>enter:a"}));
    a1->change = [c] { c->GetComponent<Collider2D>()->SetEnabled(false); };
    Frame();
    EXPECT_EQ(Take(), (Lines{"a1>stay:b", "a1>exit:c", "a2>exit:c", "a2>stay:b", "b>stay:a"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"a1>stay:b", "a2>stay:b", "b>stay:a"}));
}

TEST_F(BookkeepingTest, ContactLostAndFoundAgainWithinAFrameExitsBeforeItEnters) {
    GameObject* a = Circle("a", {0, 0});
    Circle("b", {0.3f, 0});
    Frame();
    ASSERT_EQ(Take(), (Lines{"a>enter:b", "b>enter:a"}));
    // Shrunk to nothing, seen by a query, then grown back before the step.
    a->SetLocalScale({0, 0, 1});
    ASSERT_EQ(physics.OverlapPoint({0, 0}, kAllLayers)->gameObject()->name(), "b");
    a->SetLocalScale({1, 1, 1});
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>exit:b", "b>exit:a", "a>enter:b", "b>enter:a"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"a>stay:b", "b>stay:a"}));
}

// Every kind of outline meets every other: Box2D's tests differ by pair of kinds.
TEST_F(BookkeepingTest, EveryPairOfShapeKindsEntersStaysAndExits) {
    using Shape = std::function<void(GameObject&)>;
    const std::vector<std::pair<std::string, Shape>> shapes = {
        {"circle", [](GameObject& o) { o.AddComponent<CircleCollider2D>(); }},
        {"box", [](GameObject& o) { o.AddComponent<BoxCollider2D>(); }},
        {"triangle",
         [](GameObject& o) {
             o.AddComponent<PolygonCollider2D>()->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
         }},
    };
    for (const auto& [aName, aShape] : shapes) {
        for (const auto& [bName, bShape] : shapes) {
            SCOPED_TRACE(aName + " meets " + bName);
            GameObject* a = world.CreateObject("a");
            aShape(*a);
            AddRecorder(*a, events, "a");
            a->SetPosition({-3, 0});
            GameObject* b = world.CreateObject("b");
            bShape(*b);
            AddRecorder(*b, events, "b");
            Frame();
            EXPECT_EQ(Take(), Lines{});
            a->SetPosition({-0.6f, 0});
            Frame();
            EXPECT_EQ(Take(), (Lines{"a>enter:b", "b>enter:a"}));
            a->SetPosition({0.2f, 0.1f});
            Frame();
            EXPECT_EQ(Take(), (Lines{"a>stay:b", "b>stay:a"}));
            a->SetPosition({3, 0});
            Frame();
            EXPECT_EQ(Take(), (Lines{"a>exit:b", "b>exit:a"}));
            world.Destroy(a);
            world.Destroy(b);
            Frame();
        }
    }
}

// Circles wandering about a small field, meeting and leaving each other many times over: each
// frame's events must be exactly what their overlaps say, pair by pair in creation order.
TEST_F(BookkeepingTest, ManyWanderingObjectsHearExactlyTheirOverlaps) {
    constexpr int kObjects = 24;
    constexpr float kRadius = 0.25f, kField = 2;
    Random random(7);
    std::vector<GameObject*> objects;
    for (int i = 0; i < kObjects; ++i)
        objects.push_back(Circle("o" + std::to_string(i),
                                 {random.Range(-kField, kField), random.Range(-kField, kField)}, kRadius));
    std::vector<std::vector<bool>> touching(kObjects, std::vector<bool>(kObjects, false));
    int changes = 0;
    for (int frame = 0; frame < 150; ++frame) {
        for (GameObject* o : objects) {
            const Vec3 p = o->position() + Vec3{random.Range(-0.15f, 0.15f), random.Range(-0.15f, 0.15f), 0};
            o->SetPosition({std::clamp(p.x, -kField, kField), std::clamp(p.y, -kField, kField), 0});
        }
        Lines expected;
        auto both = [&](int i, int j, const char* kind) {
            expected.push_back(objects[i]->name() + ">" + kind + ":" + objects[j]->name());
            expected.push_back(objects[j]->name() + ">" + kind + ":" + objects[i]->name());
        };
        for (int i = 0; i < kObjects; ++i) {
            for (int j = i + 1; j < kObjects; ++j) {
                const bool now =
                    Distance(objects[i]->position().xy(), objects[j]->position().xy()) < 2 * kRadius;
                const bool before = touching[i][j];
                if (now || before) both(i, j, now ? (before ? "stay" : "enter") : "exit");
                changes += now != before;
                touching[i][j] = now;
            }
        }
        Frame();
        ASSERT_EQ(Take(), expected) << "frame " << frame;
    }
    EXPECT_GT(changes, 200) << "the pairs should have met and parted often";
}

}  // namespace
}  // namespace tf::test
