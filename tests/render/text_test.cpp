#include "platform/render/text_renderer.h"

#include "render_fixture.h"

namespace tf::testing {
namespace {

struct Box {
    // The starting values lie past either end, so the first match sets all four. With no match,
    // height and width come out as large negatives, so check count first. Both edges are included:
    // rows 218 to 261 make a height of 44.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    int count = 0;
    int height() const { return maxY - minY + 1; }
    int width() const { return maxX - minX + 1; }
};

// Where the frame has pixels matching `pick`.
template <class Pick>
Box Find(const Picture& f, Pick pick) {
    Box b;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x)
            if (pick(f.At(x, y))) {
                b.minX = std::min(b.minX, x);
                b.maxX = std::max(b.maxX, x);
                b.minY = std::min(b.minY, y);
                b.maxY = std::max(b.maxY, y);
                ++b.count;
            }
    return b;
}

bool Reddish(Rgba8 p) {
    return p.r > 180 && p.g < 100;
}
// Cannot match a pixel that Reddish does, as green must be above 180 here and below 100 there;
// white text and red outline are measured apart.
bool Bright(Rgba8 p) {
    return p.r > 180 && p.g > 180 && p.b > 180;
}

class Text : public RenderFixture {
  protected:
    TextRenderer* AddText(const std::string& s, Color color = Color::Red()) {
        text = world.CreateObject("Label")->AddComponent<TextRenderer>();
        text->text = s;
        text->fontSize = 60;
        text->color = color;
        return text;
    }
    TextRenderer* text = nullptr;
};

TEST_F(Text, DrawsInItsColourAtTheSizeRule) {
    AddText("HH");
    Box b = Find(Frame(), Reddish);
    ASSERT_GT(b.count, 200);
    // Centred on the object; capitals are about 0.73 em: 60 font pixels of 0.01 units, 100 px a unit.
    EXPECT_NEAR((b.minX + b.maxX) / 2.0, 427, 3);
    EXPECT_NEAR((b.minY + b.maxY) / 2.0, 240, 6);
    EXPECT_NEAR(b.height(), 44, 4);

    // Twice the units for each font pixel: 60 * 0.02 * 100 * 0.73 = 87.6.
    text->characterSize = 0.02f;
    EXPECT_NEAR(Find(Frame("double"), Reddish).height(), 88, 6);
}

TEST_F(Text, ALineWiderThanItsRoomIsDrawnSmallerToFitAndAShortOneIsLeftAlone) {
    AddText("Congratulations! You have completed map 1");
    text->fontSize = 36;  // the whole line on the frame, so its width is measured, not cut
    const Box free = Find(Frame("no limit"), Reddish);
    ASSERT_GT(free.width(), 500);
    ASSERT_LT(free.maxX, 850);
    struct Case {
        const char* what;
        TextAlign align;
        float room;  // world units; 100 px a unit
        int anchor;  // the screen x the aligned end keeps
    };
    for (const Case& c :
         {Case{"centred", TextAlign::Center, 4.0f, 427}, Case{"from the left", TextAlign::Left, 3.0f, 427}}) {
        SCOPED_TRACE(c.what);
        text->alignment = c.align;
        text->maxWidth = c.room;
        const Box fitted = Find(Frame(c.what), Reddish);
        ASSERT_GT(fitted.count, 100);
        EXPECT_LE(fitted.width(), c.room * 100 + 2);
        // Fitted in whole pixels an em, so up to one em pixel in 20 narrower than the room.
        EXPECT_GE(fitted.width(), c.room * 100 * 0.9f) << "shrunk no more than it needs";
        const double anchored = c.align == TextAlign::Left ? fitted.minX : (fitted.minX + fitted.maxX) / 2.0;
        EXPECT_NEAR(anchored, c.anchor, 6);
    }
    text->alignment = TextAlign::Center;
    text->maxWidth = 10;
    EXPECT_EQ(Find(Frame("room to spare"), Reddish).width(), free.width());
}

TEST_F(Text, AlignmentAnchorsTheChosenEnd) {
    AddText("Wave 3");
    struct Case {
        TextAlign align;
        const char* name;
        double (*anchor)(const Box&);  // the part of the drawn text that sits on the object
    };
    const Case cases[] = {
        {TextAlign::Left, "left", [](const Box& b) { return double(b.minX); }},
        {TextAlign::Center, "centre", [](const Box& b) { return (b.minX + b.maxX) / 2.0; }},
        {TextAlign::Right, "right", [](const Box& b) { return double(b.maxX); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text->alignment = c.align;
        Box b = Find(Frame(c.name), Reddish);
        ASSERT_GT(b.count, 100);
        EXPECT_NEAR(c.anchor(b), 427, 8);  // glyphs keep a little side bearing
        // Wide enough that a wrong anchor would miss 427 by about 75 pixels or more, far beyond
        // the tolerance.
        EXPECT_GT(b.width(), 150);
    }
}

TEST_F(Text, IsRasterisedAtItsSizeOnTheRealScreen) {
    AddText("HH");
    int small = Find(Frame("small"), Reddish).height();
    Open(1708, 960);
    Picture big = Frame("big");
    Box b = Find(big, Reddish);
    EXPECT_NEAR(b.height(), small * 2, 3);
    // Drawn sharp at the larger size, not stretched: the strokes have solid cores.
    EXPECT_GT(Find(big, [](Rgba8 p) { return p.r > 250 && p.g < 10; }).count, b.count / 2);
}

TEST_F(Text, OutlineShadowLinesAndEmptyText) {
    AddText("O", Color::White());
    text->outlineColor = Color::Red();
    text->outlineWidth = 3;
    Picture f = Frame("outlined");
    Box white = Find(f, Bright), red = Find(f, Reddish);
    ASSERT_GT(red.count, 50);
    // The outline rings the glyph.
    EXPECT_LT(red.minX, white.minX);
    EXPECT_GT(red.maxX, white.maxX);
    EXPECT_LT(red.minY, white.minY);

    text->outlineColor = Color::Clear();
    text->shadowColor = Color::Red();
    text->shadowOffset = {6, -6};
    f = Frame("shadowed");
    red = Find(f, Reddish);
    white = Find(f, Bright);
    // The shadow is the same glyph moved 6 right and 6 down, so it shows past the white at those
    // edges.
    EXPECT_NEAR(red.maxX - white.maxX, 6, 1);
    EXPECT_NEAR(white.minY - red.minY, 6, 1);

    text->shadowColor = Color::Clear();
    int oneLine = Find(Frame("one"), Bright).height();
    text->text = "O\nO";
    // Two lines span one line step plus one glyph; more than twice a glyph means a gap between
    // them.
    EXPECT_GT(Find(Frame("two"), Bright).height(), oneLine * 2);

    text->text = "";
    EXPECT_EQ(Find(Frame("empty"), Bright).count, 0);
}

}  // namespace
}  // namespace tf::testing
