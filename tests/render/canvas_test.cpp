/*
 * Draws shapes with Canvas into small pictures and judges them by the pixels left behind. Alpha
 * stands for coverage, so single pixels show what is inside or outside a shape and their sum gives
 * its area. Other tests check strokes, gradients, blending and shadows, and the last one the
 * picture's own size, row order and identity. Coordinates have y pointing up, and pixel (x, y) has
 * its centre at (x + 0.5, y + 0.5).
 */
#include "platform/render/canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace tf {
namespace {

float Alpha(const Picture& p, int x, int y) {
    return p.At(x, y).a / 255.0f;
}

// With opaque white on a clear picture, each pixel adds the fraction of it that is covered, so the
// sum is the shape's area in pixels.
float TotalAlpha(const Picture& p) {
    float sum = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) sum += Alpha(p, x, y);
    return sum;
}

Picture Filled(const Shape& s, int size = 64) {
    Picture p(size, size);
    Canvas(p).Fill(s, Color::White());
    return p;
}

TEST(Canvas, FilledCircleIsOpaqueInsideClearOutsideAndSoftOnTheEdge) {
    Picture p = Filled(Shape::Circle({32, 32}, 20.5f));
    EXPECT_EQ(p.At(32, 32).a, 255);
    EXPECT_EQ(p.At(2, 2).a, 0);
    EXPECT_EQ(p.At(60, 32).a, 0);
    // The edge crosses the middle of the pixel spanning x = 52..53 on the centre row.
    EXPECT_NEAR(Alpha(p, 52, 32), 0.5f, 0.15f);
    // The soft edge is one pixel wide here: the neighbours on either side of pixel 52 are fully
    // opaque and fully clear.
    EXPECT_EQ(p.At(51, 32).a, 255);
    EXPECT_EQ(p.At(53, 32).a, 0);
}

TEST(Canvas, CoveredAreaMatchesTheShapeArea) {
    struct Case {
        const char* name;
        Shape shape;
        float area;
    };
    // The rounded rect is 40 * 30 less its four corners, (4 - pi) * 6 * 6. Arc and line have round
    // ends: two half discs of radius 2 add pi * 4 to length times width, as in 40 * 4 for the
    // line.
    const Case cases[] = {
        {"circle", Shape::Circle({32, 32}, 20), kPi * 400},
        {"ellipse", Shape::Ellipse({32, 32}, {25, 10}), kPi * 250},
        {"rect on half pixels", Shape::Rect({10.5f, 20.5f}, {40.5f, 30.5f}), 300},
        {"rounded rect", Shape::RoundedRect({10, 10}, {50, 40}, 6), 1200 - (4 - kPi) * 36},
        {"triangle", Shape::Polygon({{10, 10}, {50, 10}, {10, 50}}), 800},
        {"ring", Shape::Ring({32, 32}, 10, 20), kPi * 300},
        {"half pie", Shape::Pie({32, 32}, 20, 0, 180), kPi * 200},
        {"quarter arc", Shape::Arc({32, 32}, 20, 0, 90, 4), kPi * 10 * 4 + kPi * 4},
        {"line", Shape::Line({10, 32}, {50, 32}, 4), 160 + kPi * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance is 1.5% of the area, about 19 pixels for the circle and 4.5 for the rect.
        EXPECT_NEAR(TotalAlpha(Filled(c.shape)), c.area, c.area * 0.015f);
    }
}

TEST(Canvas, ShapesFillTheirInsideOnly) {
    struct Case {
        const char* name;
        Shape shape;
        Vec2 in, out;
    };
    // Angles run counter-clockwise from +x in degrees, so a pie from 0 to 90 is the upper right
    // quarter. For the arc, 10.6 is 15 * cos 45, the middle of its sweep. Each point must lie well
    // clear of an edge, because full and zero alpha are compared exactly.
    const Case cases[] = {
        {"ring hole", Shape::Ring({32, 32}, 10, 20), {32, 47}, {32, 32}},
        {"pie keeps its slice", Shape::Pie({32, 32}, 20, 0, 90), {40, 40}, {24, 24}},
        {"pie over half a turn", Shape::Pie({32, 32}, 20, 90, 360), {24, 24}, {40, 40}},
        {"arc keeps its sweep",
         Shape::Arc({32, 32}, 15, 90, 180, 4),
         {32 - 10.6f, 32 + 10.6f},
         {32 + 10.6f, 32 - 10.6f}},
        {"star point and notch", Shape::Star({32, 32}, 28, 10, 5), {32, 56}, {32 + 14, 32 + 19}},
        {"concave polygon notch",
         Shape::Polygon({{10, 10}, {54, 10}, {54, 54}, {32, 20}, {10, 54}}),
         {14, 40},
         {32, 40}},
        {"rotated bar", Shape::Rect({28, 8}, {36, 56}).Rotated(90, {32, 32}), {52, 32}, {32, 52}},
        {"moved circle", Shape::Circle({20, 20}, 8).Moved({24, 24}), {44, 44}, {20, 20}},
        {"polyline corner", Shape::Polyline({{10, 10}, {50, 10}, {50, 50}}, 4), {50, 30}, {30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture p = Filled(c.shape);
        EXPECT_EQ(p.At(static_cast<int>(c.in.x), static_cast<int>(c.in.y)).a, 255);
        EXPECT_EQ(p.At(static_cast<int>(c.out.x), static_cast<int>(c.out.y)).a, 0);
    }
}

TEST(Canvas, StrokeDrawsTheEdgeAndLeavesTheMiddle) {
    Picture p(64, 64);
    Canvas(p).Stroke(Shape::Circle({32, 32}, 20), 4, Color::White());
    EXPECT_EQ(p.At(32, 32).a, 0);
    // This pixel's centre is 19.5 from the circle's centre, within the 4 wide band around radius
    // 20; the one at y = 58 is 26.5 away.
    EXPECT_EQ(p.At(32, 51).a, 255);  // on the radius
    EXPECT_EQ(p.At(32, 58).a, 0);
}

TEST(Canvas, GradientsBlendBetweenTheirEnds) {
    Picture p(100, 10);
    Canvas(p).Fill(Shape::Rect({0, 0}, {100, 10}),
                   Paint::Linear({0, 0}, Color::Red(), {100, 0}, Color(0, 0, 1)));
    EXPECT_GT(p.At(0, 5).r, 250);
    EXPECT_GT(p.At(99, 5).b, 250);
    // The centre of pixel 50 lies at 50.5 of 100, so red is about 126 and blue about 129.
    EXPECT_NEAR(p.At(50, 5).r, 127, 3);
    EXPECT_NEAR(p.At(50, 5).b, 128, 3);

    Picture q(64, 64);
    Canvas(q).Fill(Shape::Circle({32, 32}, 30), Paint::Radial({32, 32}, 30, Color::White(), Color::Black()));
    EXPECT_GT(q.At(32, 32).g, 245);
    // 26.5 of 30 units out, about 12% of the white is left, near 30.
    EXPECT_LT(q.At(32, 58).g, 40);
}

TEST(Canvas, PaintBlendsOverWhatIsThere) {
    Picture p(4, 4);
    Canvas c(p);
    c.Clear(Color::Red());
    c.Fill(Shape::Rect({0, 0}, {4, 4}), Color(0, 0, 1, 0.5f));
    EXPECT_EQ(p.At(1, 1).a, 255);
    EXPECT_NEAR(p.At(1, 1).r, 128, 1);
    EXPECT_NEAR(p.At(1, 1).b, 128, 1);

    // Over nothing, a half-clear paint keeps its own colour at half alpha.
    Picture q(4, 4);
    Canvas(q).Fill(Shape::Rect({0, 0}, {4, 4}), Color(0, 1, 0, 0.5f));
    // Colour is stored without being multiplied by alpha, so green stays at 255 and not 128.
    EXPECT_EQ(q.At(1, 1).g, 255);
    EXPECT_NEAR(q.At(1, 1).a, 128, 1);
}

TEST(Canvas, SoftShadowIsMovedAndFadesOutward) {
    Picture p(64, 64);
    Canvas(p).Shadow(Shape::Circle({28, 36}, 12), {4, -4}, 8, Color::Black());
    // Centred on the moved circle, fading with distance beyond its edge.
    EXPECT_EQ(p.At(32, 32).a, 255);
    // The moved circle is centred on (32, 32) and its edge is at x = 44, so these samples lie
    // about 0.5, 2.5 and 4.5 beyond it.
    float a1 = Alpha(p, 44, 32), a2 = Alpha(p, 46, 32), a3 = Alpha(p, 48, 32);
    EXPECT_GT(a1, a2);
    EXPECT_GT(a2, a3);
    EXPECT_EQ(p.At(32, 54).a, 0);
}

TEST(Picture, SizesCoordinatesAndIdentity) {
    Picture p(30, 20);
    EXPECT_EQ(p.width(), 30);
    EXPECT_EQ(p.height(), 20);
    p.pixelsPerUnit = 10;
    EXPECT_EQ(p.worldSize(), Vec2(3, 2));

    // y = 0 is the bottom row, which is the last row of the stored bytes.
    p.At(0, 0) = {1, 2, 3, 4};
    const uint8_t* lastRow = p.bytes() + static_cast<size_t>(p.pitch()) * 19;
    // Bytes run red, green, blue, alpha within a pixel.
    EXPECT_EQ(lastRow[0], 1);
    EXPECT_EQ(lastRow[3], 4);

    Picture copy = p;
    EXPECT_NE(copy.serial(), p.serial());  // a copy may be edited: it must not share a texture
    EXPECT_EQ(copy.At(0, 0), p.At(0, 0));

    // A negative size becomes 0 and makes the picture empty.
    EXPECT_TRUE(Picture(-5, 10).empty());
    EXPECT_EQ(Picture(-5, 10).width(), 0);
}

}  // namespace
}  // namespace tf
