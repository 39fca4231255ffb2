/*
 * Checks which colliders a point or circle query reports, in what order, and how soon it notices
 * changes to the world. Tests build objects through the shared fixture, step the world where
 * needed, then compare the names found or the captured log. Two tables drive the parameterized
 * tests: one pairs valid shapes with a probe and an expected hit, the other pairs unusable shapes
 * with the error they must log. Moves, layer changes and new colliders are queried without a step,
 * whereas edited polygon points get a frame first.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "physics_fixture.h"

namespace tf::test {
namespace {

using ::testing::HasSubstr;
using QueryTest = PhysicsTest;

TEST_F(QueryTest, ResultsComeInCreationOrderWhereverTheCollidersAre) {
    // Positions run against creation order: c0 sits at x 4 and c4 at x 0, so sorting by place
    // would give the reverse list.
    for (int i = 0; i < 5; ++i) Circle(std::string("c").append(std::to_string(i)), {4.0f - i, 0});
    Frame();
    EXPECT_EQ(Names(physics.OverlapCircleAll({2, 0}, 3, kAllLayers)), (Lines{"c0", "c1", "c2", "c3", "c4"}));
    EXPECT_EQ(physics.OverlapCircle({2, 0}, 3, kAllLayers)->gameObject()->name(), "c0");
    // The point lies exactly on two edges: c2 covers x 1.5 to 2.5 and c3 covers 0.5 to 1.5.
    // Touching the edge counts as a hit, and the single-result query returns the earlier created
    // of the two.
    EXPECT_EQ(Names(physics.OverlapPointAll({1.5f, 0}, kAllLayers)), (Lines{"c2", "c3"}));
    EXPECT_EQ(physics.OverlapPoint({1.5f, 0}, kAllLayers)->gameObject()->name(), "c2");
}

// One collider, then a probe: a point (radius < 0 here) or a circle.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject&)> build;
    Vec2 probe;
    float radius;
    bool hit;
};
// GoogleTest finds this overload by argument type and uses it to print the parameter; without it,
// failures would show the struct as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

// At (0.6, 0.6) the distance from the centre is about 0.85, inside radius 1; at (0.8, 0.8) it is
// about 1.13, outside the circle but within its bounds. A probe at x 1.5 is 0.5 away from the
// edge, so radius 0.45 misses and 0.55 reaches.
void Round(GameObject& o) {
    o.AddComponent<CircleCollider2D>()->radius = 1;
}
// The long side is the line x + y = 2. The point (1.2, 1.2) adds up to 2.4 and is outside, though
// within the 0 to 2 bounds. From (1.5, 1.5) that side is about 0.71 away, too far for a radius of
// 0.6.
void Triangle(GameObject& o) {
    o.AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {0, 2}};
}
// The half sizes are 1 and 0.5 along the turned axes. The probe (0.9, 0.1) lies about 0.71 along
// and 0.57 across, so it misses by the short side; (0.6, 0.4) is only 0.14 across and hits.
void TiltedBox(GameObject& o) {
    o.AddComponent<BoxCollider2D>()->size = {2, 1};
    o.SetRotation(45);
}
void OffsetBox(GameObject& o) {
    o.AddComponent<BoxCollider2D>()->offset = {2, 0};
}
// Scale stretches x alone, so a probe 1.8 along x hits while one 0.55 along y misses.
void WideBox(GameObject& o) {
    o.AddComponent<BoxCollider2D>();
    o.SetLocalScale({4, 1, 1});
}
void ScaledUnderParent(GameObject& o) {
    o.AddComponent<CircleCollider2D>()->radius = 0.5f;
    o.parent()->SetLocalScale({2, 2, 1});
}

class ShapeTest : public QueryTest, public ::testing::WithParamInterface<ShapeCase> {};

// Corners of a shape's bounds are where Box2D's fattened boxes report candidates that the real
// shape does not cover.
const ShapeCase kShapes[] = {
    {"CircleCentre", Round, {0.6f, 0.6f}, -1, true},
    {"CircleBoundsCorner", Round, {0.8f, 0.8f}, -1, false},
    {"CircleNearMiss", Round, {1.5f, 0}, 0.45f, false},
    {"CircleJustReached", Round, {1.5f, 0}, 0.55f, true},
    {"CircleDiagonalMiss", Round, {1.2f, 1.2f}, 0.3f, false},
    {"TriangleInside", Triangle, {0.5f, 0.5f}, -1, true},
    {"TriangleBoundsCorner", Triangle, {1.2f, 1.2f}, -1, false},
    {"TriangleCircleMiss", Triangle, {1.5f, 1.5f}, 0.6f, false},
    {"TiltedBoxInside", TiltedBox, {0.6f, 0.4f}, -1, true},
    {"TiltedBoxBoundsCorner", TiltedBox, {0.9f, 0.1f}, -1, false},
    {"OffsetBoxAtOffset", OffsetBox, {2, 0}, -1, true},
    {"OffsetBoxAtObject", OffsetBox, {0, 0}, -1, false},
    {"ScaledBoxAlongWideAxis", WideBox, {1.8f, 0}, -1, true},
    {"ScaledBoxAlongNarrowAxis", WideBox, {0, 0.55f}, -1, false},
    {"ParentScaleGrowsCircle", ScaledUnderParent, {0.9f, 0}, -1, true},
};

TEST_P(ShapeTest, OnlyTheRealShapeCounts) {
    const ShapeCase& c = GetParam();
    // Every case gets a parent because one builder scales it. The parent has no collider and
    // cannot add to the count.
    GameObject* o = world.CreateObject("shape", world.CreateObject("parent"));
    c.build(*o);
    Frame();
    auto found = c.radius < 0 ? physics.OverlapPointAll(c.probe, kAllLayers)
                              : physics.OverlapCircleAll(c.probe, c.radius, kAllLayers);
    EXPECT_EQ(found.size(), c.hit ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, MaskSelectsLayers) {
    for (int layer : {0, 3, 5})
        Circle(std::string("on").append(std::to_string(layer)), {0, 0})->SetLayer(layer);
    Frame();
    EXPECT_EQ(Names(physics.OverlapCircleAll({0, 0}, 1, Layers::Bit(3) | Layers::Bit(5))),
              (Lines{"on3", "on5"}));
    EXPECT_EQ(Names(physics.OverlapPointAll({0, 0}, Layers::Bit(0))), Lines{"on0"});
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 1, 0), nullptr);
    // The object joins layer 5 after on5 did, yet it is listed first, because order follows
    // creation and not the layer change.
    world.Find("on0")->SetLayer(5);
    EXPECT_EQ(Names(physics.OverlapPointAll({0, 0}, Layers::Bit(5))), (Lines{"on0", "on5"}))
        << "no step needed";
}

TEST_F(QueryTest, QueriesSeePositionsSetThisFrame) {
    GameObject* a = Circle("a", {0, 0});
    Frame();
    a->SetPosition({10, 0});
    EXPECT_EQ(physics.OverlapPoint({0, 0}, kAllLayers), nullptr);
    // The moved circle spans x 9.5 to 10.5, so the probe overlaps it at the new place before any
    // step has run.
    EXPECT_EQ(Names(physics.OverlapCircleAll({10.4f, 0}, 0.2f, kAllLayers)), Lines{"a"});
    Circle("fresh", {-10, 0});
    EXPECT_EQ(Names(physics.OverlapPointAll({-10, 0}, kAllLayers)), Lines{"fresh"}) << "created this frame";
}

TEST_F(QueryTest, OnlyLiveCollidersOfObjectsNotBeingDestroyed) {
    Circle("disabled", {0, 0})->GetComponent<Collider2D>()->SetEnabled(false);
    Circle("inactive", {0, 0})->SetActive(false);
    // The object is left out as soon as Destroy is called; no frame has ended when the query runs.
    world.Destroy(Circle("doomed", {0, 0}));
    world.RegisterTemplate("kept", [](GameObject& root) { root.AddComponent<CircleCollider2D>(); });
    const GameObject* tmpl = world.Template("kept");
    EXPECT_TRUE(physics.OverlapCircleAll({0, 0}, 1, kAllLayers).empty()) << "templates are never live";
    // The copy made from the template is live and gets found, while the template itself stays out
    // of the results.
    world.Instantiate(*tmpl);
    EXPECT_EQ(Names(physics.OverlapCircleAll({0, 0}, 1, kAllLayers)), Lines{"kept"});
}

TEST_F(QueryTest, ShapeScaledToNothingTouchesNothingWithoutComplaint) {
    GameObject* a = Circle("a", {0, 0});
    // Zero scale is a legitimate state, unlike the bad shapes further down, so the log must stay
    // empty. Restoring the scale brings the collider back without another frame.
    a->SetLocalScale({0, 0, 1});
    Frame();
    EXPECT_EQ(physics.OverlapPoint({0, 0}, kAllLayers), nullptr);
    a->SetLocalScale({1, 1, 1});
    EXPECT_EQ(physics.OverlapPoint({0, 0}, kAllLayers), a->GetComponent<Collider2D>());
    EXPECT_EQ(log::Captured(), "");
}

struct BadShape {
    const char* name;
    std::function<void(GameObject&)> build;
    const char* error;
};
void PrintTo(const BadShape& c, std::ostream* os) {
    *os << c.name;
}

class BadShapeTest : public QueryTest, public ::testing::WithParamInterface<BadShape> {};

// Comparisons such as `x < 0` are false for NaN, so a plain range test would let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Points on the unit circle, `step` radians apart: a regular polygon, or a star when it skips.
std::vector<Vec2> Ring(int n, float step) {
    std::vector<Vec2> out;
    // Ring(9, 2 * kPi / 9) goes round once and gives a regular outline with one point too many.
    // Ring(5, 4 * kPi / 5) advances 144 degrees at a time and goes round twice, so its edges cross
    // although every corner turns the same way. Checking the turns alone would accept that star.
    for (int i = 0; i < n; ++i) out.push_back({std::cos(i * step), std::sin(i * step)});
    return out;
}

const BadShape kBadShapes[] = {
    {"TwoPoints",
     [](GameObject& o) {
         o.AddComponent<PolygonCollider2D>()->points = {{0, 0}, {1, 0}};
     },
     "PolygonCollider2D on \"bad\": 2 points; an outline needs 3 to 8"},
    {"NinePoints", [](GameObject& o) { o.AddComponent<PolygonCollider2D>()->points = Ring(9, 2 * kPi / 9); },
     "9 points; an outline needs 3 to 8"},
    {"Concave",
     [](GameObject& o) {
         // The second point lies above the straight line between its neighbours at y -1, which
         // cuts a notch into the outline.
         o.AddComponent<PolygonCollider2D>()->points = {{-1, -1}, {0, -0.2f}, {1, -1}, {0, 1}};
     },
     "the points (-1, -1) (0, -0.2) (1, -1) (0, 1) do not form a convex outline"},
    {"Star", [](GameObject& o) { o.AddComponent<PolygonCollider2D>()->points = Ring(5, 4 * kPi / 5); },
     "do not form a convex outline"},
    {"NegativeRadius", [](GameObject& o) { o.AddComponent<CircleCollider2D>()->radius = -1; },
     "CircleCollider2D on \"bad\": radius -1 must be a number of at least 0"},
    {"WidthNotANumber",
     [](GameObject& o) {
         o.AddComponent<BoxCollider2D>()->size = {kNaN, 1};
     },
     "BoxCollider2D on \"bad\": width nan must be a number of at least 0"},
    {"OffsetNotANumber",
     [](GameObject& o) {
         o.AddComponent<CircleCollider2D>()->offset = {0, kNaN};
     },
     "offset (0, nan) is not a number"},
};

TEST_P(BadShapeTest, IsReportedOnceAndTouchesNothing) {
    // The expected messages in the table quote this object name.
    GameObject* bad = world.CreateObject("bad");
    GetParam().build(*bad);
    // The neighbour covers the origin, where the bad shape sits, and records trigger events. If
    // the bad shape took part in contacts, Take would return an enter line.
    Circle("neighbour", {0.1f, 0.1f});
    Frame(3);
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(Names(physics.OverlapCircleAll({0, 0}, 2, kAllLayers)), Lines{"neighbour"});
    const std::string said = log::Captured();
    EXPECT_THAT(said, HasSubstr(GetParam().error));
    // The first and last occurrence are at the same position only when the text appears once, here
    // after three frames and a query.
    EXPECT_EQ(said.find(GetParam().error), said.rfind(GetParam().error)) << "said once, not every frame";
}

INSTANTIATE_TEST_SUITE_P(Shapes, BadShapeTest, ::testing::ValuesIn(kBadShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, FixedShapeStartsWorking) {
    GameObject* o = world.CreateObject("bad");
    auto* poly = o->AddComponent<PolygonCollider2D>();
    poly->points = {{0, 0}, {1, 0}};
    Frame();
    EXPECT_EQ(physics.OverlapPoint({0.2f, 0.2f}, kAllLayers), nullptr);
    // The probe adds up to 0.4, well inside the side x + y = 1 of the completed triangle.
    poly->points = {{0, 0}, {1, 0}, {0, 1}};
    Frame();  // shape edits reach the queries with the next step
    EXPECT_EQ(physics.OverlapPoint({0.2f, 0.2f}, kAllLayers), poly);
}

TEST_F(QueryTest, BadProbeIsReportedAndFindsNothing) {
    Circle("a", {0, 0});
    // The probe is centred on a live collider, so the empty result comes from refusing the radius
    // and not from a lack of targets.
    EXPECT_TRUE(physics.OverlapCircleAll({0, 0}, -1, kAllLayers).empty());
    EXPECT_THAT(log::Captured(), HasSubstr("with radius -1"));
    EXPECT_EQ(physics.OverlapPoint({kNaN, 0}, kAllLayers), nullptr);
    EXPECT_THAT(log::Captured(), HasSubstr("overlap point (nan, 0) is not a number"));
}

}  // namespace
}  // namespace tf::test
