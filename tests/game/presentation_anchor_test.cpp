/*
 * Checks how AnchorPoints moves and scales an object when the screen has other proportions than
 * the 854 x 480 design. Each test sets the static screenSize first and then adds the component
 * with its kind already chosen, because the adjustment is done by the time AddConfigured returns
 * and no frame is stepped. Expected values come from the ratio r of the two width-to-height
 * proportions and from the stretch line at x = 28.79111. Sizes or kinds that cannot be used must
 * leave the object untouched and log an error.
 */
#include <string>

#include "presentation/anchor_points.h"
#include "presentation_fixture.h"

namespace tf::presentation_testing {
namespace {

class AnchorPointsTest : public PresentationTest {
  protected:
    AnchorPoints* Anchor(GameObject* obj, TypeAnchor type) {
        return AddConfigured<AnchorPoints>(obj, [&](AnchorPoints& a) { a.typeAnchor = type; });
    }
};

// The point kinds scale the distance to the line: 2 units right become 28.79111 + 2 * 2 =
// 32.79111. The reverse kind divides instead and adds 0.2, giving 1.2 units. ScaleX stretches x
// alone and Scale stretches x and y, while z keeps its scale throughout. ScaleAndPointAnchorX also
// lowers y by 2.24 here.
TEST_F(AnchorPointsTest, EachKindOnAScreenTwiceAsWide) {
    struct Case {
        TypeAnchor type;
        Vec3 position;
        Vec3 scale;
    };
    // Start: 2 units right of the stretch line, scale (1.5, 0.5, 0.7); r = 2.
    const Case cases[] = {
        {TypeAnchor::ScaleX, {30.79111f, 1, 3}, {3, 0.5f, 0.7f}},
        {TypeAnchor::Scale, {30.79111f, 1, 3}, {3, 1, 0.7f}},
        {TypeAnchor::PointAnchor, {32.79111f, 1, 3}, {1.5f, 0.5f, 0.7f}},
        {TypeAnchor::PointAnchorReverse, {28.79111f + 1 + 0.2f, 1, 3}, {1.5f, 0.5f, 0.7f}},
        {TypeAnchor::ScaleAndPointAnchor, {32.79111f, 1, 3}, {3, 1, 0.7f}},
        {TypeAnchor::ScaleAndPointAnchorX, {32.79111f, 1 - 2.24f, 3}, {3, 1, 0.7f}},
    };
    AnchorPoints::screenSize = {2 * 854, 480};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GameObject* obj = Make("Anchored", {30.79111f, 1, 3});
        obj->SetLocalScale({1.5f, 0.5f, 0.7f});
        Anchor(obj, c.type);
        EXPECT_NEAR(obj->position().x, c.position.x, 1e-4f);
        EXPECT_NEAR(obj->position().y, c.position.y, 1e-4f);
        EXPECT_FLOAT_EQ(obj->position().z, c.position.z);
        EXPECT_FLOAT_EQ(obj->localScale().x, c.scale.x);
        EXPECT_FLOAT_EQ(obj->localScale().y, c.scale.y);
        EXPECT_FLOAT_EQ(obj->localScale().z, c.scale.z);
    }
}

// The ratio compares proportions, not widths: 854 x 960 is as wide as the design but twice as
// high, so r is 0.5 and distances halve.
TEST_F(AnchorPointsTest, PointAnchorScalesTheDistanceFromTheLineByTheRatio) {
    struct Case {
        Vec2 screen;
        float startX;
        float endX;
    };
    const Case cases[] = {
        {{1708, 480}, 25.79111f, 22.79111f},  // twice as wide: 3 left becomes 6 left
        {{854, 480}, 25.79111f, 25.79111f},   // the design screen: unchanged
        {{854, 960}, 32.79111f, 30.79111f},   // half as wide: 4 right becomes 2 right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y);
        AnchorPoints::screenSize = c.screen;
        GameObject* obj = Make("Anchored", {c.startX, 0, 0});
        Anchor(obj, TypeAnchor::PointAnchor);
        EXPECT_NEAR(obj->position().x, c.endX, 1e-4f);
    }
}

// The child stands at world x 20 + 2 * 5 = 30, and that value is measured against the line, giving
// 31.20889. Its own scale of 1 doubles to 2; starting from the world scale, which already includes
// the panel's 2, would give 4.
TEST_F(AnchorPointsTest, UsesTheWorldPositionAndTheLocalScaleOfAChild) {
    AnchorPoints::screenSize = {1708, 480};
    GameObject* panel = Make("Panel", {20, 0, 0});
    panel->SetLocalScale({2, 2, 1});
    GameObject* button = world.CreateObject("Button", panel);
    button->SetLocalPosition({5, 1, 0});  // world x 30
    AddConfigured<AnchorPoints>(button,
                                [](AnchorPoints& a) { a.typeAnchor = TypeAnchor::ScaleAndPointAnchor; });
    EXPECT_NEAR(button->position().x, 2 * (30 - 28.79111f) + 28.79111f, 1e-4f);
    EXPECT_FLOAT_EQ(button->position().y, 2);
    EXPECT_EQ(button->localScale(), Vec3(2, 2, 1));
}

TEST_F(AnchorPointsTest, BadSizesOrKindLeaveTheObjectAsItWasAndSaySo) {
    struct Case {
        const char* what;
        float widthDefault;
        Vec2 screen;
        // Kept as a plain int so that a value outside the enum, such as 9, can be put into the
        // component.
        int type;
        std::string error;
    };
    const Case cases[] = {
        {"no design width",
         0,
         {854, 480},
         2,
         "sizes must be positive numbers (design 0 x 480, screen 854 x 480)"},
        {"no screen", 854, {0, 0}, 2, "sizes must be positive numbers (design 854 x 480, screen 0 x 0)"},
        {"unknown kind", 854, {1708, 480}, 9, "unknown typeAnchor 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each case, so a message from an earlier one cannot satisfy the
        // check.
        log::ClearCaptured();
        AnchorPoints::screenSize = c.screen;
        GameObject* obj = Make("Odd", {30, 1, 0});
        AddConfigured<AnchorPoints>(obj, [&](AnchorPoints& a) {
            a.widthDefault = c.widthDefault;
            a.typeAnchor = static_cast<TypeAnchor>(c.type);
        });
        EXPECT_EQ(obj->position(), Vec3(30, 1, 0));
        EXPECT_EQ(obj->localScale(), Vec3(1, 1, 1));
        EXPECT_NE(logText().find("error: AnchorPoints on Odd: " + c.error), std::string::npos) << logText();
    }
}

}  // namespace
}  // namespace tf::presentation_testing
