/*
 * Draws small scenes through the fixture's renderer and checks single pixels of the finished
 * picture. A test builds objects in the fixture's world, calls Frame for a Picture, then compares
 * At with an expected colour through Near. Coordinates are canvas pixels with y growing upwards:
 * the world origin lands at 427, 240 and one unit covers 100 pixels. Objects live on in the shared
 * world, so a loop over cases destroys its own before the next case. The Letterbox test needs no
 * renderer and checks the arithmetic alone.
 */
#include <fstream>
#include <iterator>

#include "platform/core/camera.h"
#include "platform/render/letterbox.h"
#include "platform/render/text_renderer.h"
#include "render_fixture.h"

namespace tf::testing {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

using Headless = RenderFixture;

TEST_F(Headless, SpritesLandAtTheirPoseAndSize) {
    struct Case {
        const char* name;
        Vec3 position;
        float rotation;
        Vec3 scale;
        Vec2 inside, outside;  // canvas pixels
    };
    // The turned box tells rotation from scaling: at 45 degrees its corner points straight up at
    // 50 * 1.414 = 70.7 pixels, so 68 is inside. The unturned corner area at 45, 45 is 63.6 pixels
    // out, in a direction where the edge is now only 50 away.
    const Case cases[] = {
        {"at the origin", {0, 0, 0}, 0, {1, 1, 1}, {427 + 45, 240 + 45}, {427 + 55, 240}},
        {"moved", {1, 0.5f, 0}, 0, {1, 1, 1}, {527 + 45, 290 - 45}, {527 - 55, 290}},
        {"scaled", {0, 0, 0}, 0, {2, 0.5f, 1}, {427 + 95, 240 + 20}, {427, 240 + 30}},
        {"turned", {0, 0, 0}, 45, {1, 1, 1}, {427, 240 + 68}, {427 + 45, 240 + 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* s = AddSprite("Box", kRed, c.position);
        s->gameObject()->SetRotation(c.rotation);
        s->gameObject()->SetLocalScale(c.scale);
        Picture f = Frame();
        EXPECT_TRUE(Near(f.At(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)), kRed));
        EXPECT_TRUE(Near(f.At(static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)), kBackground));
        // Left alive, the first unrotated box would cover the turned case's outside point and make
        // it red.
        DestroyNow(s->gameObject());
    }
}

TEST_F(Headless, PivotFlipAndTint) {
    Picture halves(100, 50);
    Canvas(halves).Fill(Shape::Rect({0, 0}, {50, 50}), kRed);
    Canvas(halves).Fill(Shape::Rect({50, 0}, {100, 50}), kBlue);
    halves.pivot = {0, 0};
    auto pic = std::make_shared<const Picture>(std::move(halves));

    SpriteRenderer* s = AddSprite("Halves", kRed, {0, 0, 0});
    s->picture = pic;
    // Pivot at the bottom left: the picture spreads right and up of the object.
    Picture f = Frame("plain");
    EXPECT_TRUE(Near(f.At(427 + 25, 240 + 25), kRed));
    EXPECT_TRUE(Near(f.At(427 + 75, 240 + 25), kBlue));
    EXPECT_TRUE(Near(f.At(427 - 25, 240 + 25), kBackground));

    // Mirrored about the pivot: it now spreads left, its red half still beside the object.
    s->flipX = true;
    f = Frame("flipped");
    EXPECT_TRUE(Near(f.At(427 - 25, 240 + 25), kRed));
    EXPECT_TRUE(Near(f.At(427 - 75, 240 + 25), kBlue));
    EXPECT_TRUE(Near(f.At(427 + 25, 240 + 25), kBackground));

    // The tint multiplies: cyan turns red black and keeps blue, both at half alpha.
    s->flipX = false;
    s->color = Color(0, 1, 1, 0.5f);
    f = Frame("tinted");
    EXPECT_TRUE(Near(f.At(427 + 25, 240 + 25), Lerp(kBackground, Color::Black(), 0.5f), 4));
    EXPECT_TRUE(Near(f.At(427 + 75, 240 + 25), Lerp(kBackground, kBlue, 0.5f), 4));
}

TEST_F(Headless, OnePictureKeepsEachSpritesOwnTint) {
    // Upright and turned sprites reach SDL by different routes; a tint must not carry over.
    auto white = Solid(100, 100, Color::White());
    // Created first and so drawn first at equal order and depth: if its red tint stuck to the
    // shared picture, the two later sprites would show it.
    SpriteRenderer* tinted = AddSprite("Tinted", kRed, {-2, 0, 0});
    SpriteRenderer* turned = AddSprite("Turned", kRed, {0, 0, 0});
    SpriteRenderer* plain = AddSprite("Plain", kRed, {2, 0, 0});
    // AddSprite's red sits in the picture it makes, not in the sprite's tint, so swapping the
    // picture leaves turned and plain white.
    for (SpriteRenderer* s : {tinted, turned, plain}) s->picture = white;
    tinted->color = kRed;
    turned->gameObject()->SetRotation(30);
    Picture f = Frame();
    EXPECT_TRUE(Near(f.At(227, 240), kRed));
    EXPECT_TRUE(Near(f.At(427, 240), Color::White()));
    EXPECT_TRUE(Near(f.At(627, 240), Color::White()));
}

TEST_F(Headless, OverlapsFollowSortingOrderThenDepthThenAge) {
    struct Case {
        const char* name;
        int orderFirst, orderSecond;
        float zFirst, zSecond;
        Color top;
    };
    // Smaller z is nearer. In "order beats z" the red sprite lies at z 5, behind green at -5, yet
    // order 1 over 0 keeps it on top. The first sprite is the older one, so a full tie goes to
    // green.
    const Case cases[] = {
        {"higher order on top", 5, 1, 0, 0, kRed},       {"order beats z", 1, 0, 5, -5, kRed},
        {"nearer z on top", 0, 0, -1, 1, kRed},          {"farther z below", 0, 0, 1, -1, kGreen},
        {"younger on top at a tie", 0, 0, 0, 0, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* first = AddSprite("First", kRed, {0, 0, c.zFirst});
        SpriteRenderer* second = AddSprite("Second", kGreen, {0, 0, c.zSecond});
        first->sortingOrder = c.orderFirst;
        second->sortingOrder = c.orderSecond;
        EXPECT_TRUE(Near(Frame().At(427, 240), c.top));
        DestroyNow(first->gameObject());
        DestroyNow(second->gameObject());
    }
}

TEST_F(Headless, CamerasCullByLayerDrawInDepthOrderAndStayInTheirViewport) {
    constexpr int kEnemies = 8;
    SpriteRenderer* enemy = AddSprite("Enemy", kRed, {0, 0, 0});
    enemy->gameObject()->SetLayer(kEnemies);
    camera->cullingMask = kAllLayers & ~Layers::Bit(kEnemies);
    EXPECT_TRUE(Near(Frame("culled").At(427, 240), kBackground));

    // A second camera over the left half of the screen, drawn later, sees only that layer.
    Camera* overlay = world.CreateObject("Overlay")->AddComponent<Camera>();
    overlay->depth = 1;
    overlay->cullingMask = Layers::Bit(kEnemies);
    overlay->viewport = {0, 0, 0.5f, 1};
    // Half the view height in units: 480 pixels over 4.8 units keeps 100 pixels a unit, so sizes
    // match the main view.
    overlay->orthographicSize = 2.4f;
    // Its view is centred on its viewport: the world origin lands at canvas x = 213.5.
    Picture f = Frame("overlay");
    EXPECT_TRUE(Near(f.At(213, 240), kRed));
    EXPECT_TRUE(Near(f.At(427, 240), kBackground));

    // The enemy spans 163..263 across the left viewport; a sprite crossing its right edge is cut.
    enemy->gameObject()->SetPosition({2.0f, 0, 0});  // 100 px wide at x = 363..463
    f = Frame("clipped");
    // The sprite's centre is 213.5 + 200 = 413.5. The viewport ends at 427, so 420 is drawn and
    // 432, though inside the sprite, is cut.
    EXPECT_TRUE(Near(f.At(420, 240), kRed));
    EXPECT_TRUE(Near(f.At(432, 240), kBackground));

    // A clearing camera drawn later covers what the earlier one drew in its viewport.
    overlay->clear = true;
    overlay->background = kGreen;
    // Back on layer 0 the enemy leaves the overlay's mask and enters the main camera's, around x =
    // 577..677, away from both sampled points.
    enemy->gameObject()->SetLayer(0);
    f = Frame("cleared");
    EXPECT_TRUE(Near(f.At(100, 100), kGreen));
    EXPECT_TRUE(Near(f.At(700, 100), kBackground));
}

TEST_F(Headless, OnlyLiveDrawablesAreDrawn) {
    SpriteRenderer* s = AddSprite("Box", kRed, {0, 0, 0});
    s->SetEnabled(false);
    EXPECT_TRUE(Near(Frame("disabled").At(427, 240), kBackground));
    s->SetEnabled(true);
    s->gameObject()->SetActive(false);
    EXPECT_TRUE(Near(Frame("inactive").At(427, 240), kBackground));
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(Near(Frame("live").At(427, 240), kRed));
    DestroyNow(s->gameObject());
    EXPECT_TRUE(Near(Frame("destroyed").At(427, 240), kBackground));
    EXPECT_EQ(renderer->registry().drawables.size(), 0u);
}

TEST_F(Headless, ComponentsMadeBeforeTheRendererAreAdopted) {
    renderer.reset();
    ASSERT_EQ(Renderer::Current(), nullptr);
    SpriteRenderer* s = AddSprite("Early", kRed, {0, 0, 0});  // no renderer to tell: no crash
    s->SetEnabled(false);
    s->SetEnabled(true);
    Open(Screen::kWidth, Screen::kHeight);
    // Registered by the new renderer itself, as the sprite had nobody to report to when it was
    // made.
    EXPECT_TRUE(renderer->registry().drawables.Contains(*s));
    EXPECT_TRUE(Near(Frame().At(427, 240), kRed));
}

TEST_F(Headless, FramesAreWrittenAsPngAndRepeatExactly) {
    // Builds the same scene in each run's own world, with its own camera since the fixture's
    // belongs to another world. Turned, partly transparent boxes and outlined text bring in
    // rounding and blending, where runs could differ.
    auto build = [](World& w) {
        w.CreateObject("Camera")->AddComponent<Camera>()->clear = true;
        for (int i = 0; i < 5; ++i) {
            GameObject* o = w.CreateObject("Box");
            o->SetPosition({-2.0f + i, 0.3f * i, 0});
            o->SetRotation(17.0f * i);
            auto* s = o->AddComponent<SpriteRenderer>();
            s->picture = Solid(60, 40, Color(0.2f * i, 1 - 0.2f * i, 0.5f));
            s->color = Color(1, 1, 1, 0.8f);
        }
        auto* t = w.CreateObject("Title")->AddComponent<TextRenderer>();
        t->text = "Tallowfort";
        t->outlineColor = Color::Black();
    };
    std::string bytes[2];
    for (int run = 0; run < 2; ++run) {
        World w;
        RendererConfig cfg;
        Renderer r(w, cfg);
        build(w);
        r.Render();
        std::string path = TempPng("run" + std::to_string(run));
        ASSERT_TRUE(r.SavePng(path));
        std::ifstream in(path, std::ios::binary);
        bytes[run].assign(std::istreambuf_iterator<char>(in), {});
        std::remove(path.c_str());
    }
    // Makes the fixture's world current again now that both local worlds are gone.
    SetCurrentWorld(&world);
    // Guards the comparison below: two empty reads would be equal too.
    EXPECT_GT(bytes[0].size(), 1000u);
    EXPECT_EQ(bytes[0], bytes[1]);
}

TEST_F(Headless, SavingFailsCleanly) {
    log::CaptureForTests(true);
    log::SetQuiet(true);
    log::ClearCaptured();
    // With a frame already drawn, the bad path is what makes saving fail.
    renderer->Render();
    EXPECT_FALSE(renderer->SavePng("/nonexistent-folder/frame.png"));
    EXPECT_NE(log::Captured().find("/nonexistent-folder/frame.png"), std::string::npos);

    Renderer none(world, RendererConfig{RendererConfig::Mode::None});
    none.Render();
    EXPECT_FALSE(none.SavePng(TempPng("none")));
    // The log switches are global; left on, they would affect later tests.
    log::CaptureForTests(false);
    log::SetQuiet(false);
}

TEST_F(Headless, LetterboxKeepsTheCanvasShapeWithBlackBars) {
    AddSprite("Box", kRed, {0, 0, 0});
    Open(1708, 1200);  // twice the canvas width; 240 px of bars above and below
    // Width allows a scale of 2 and height 2.5; the smaller wins. The canvas is then 960 pixels
    // high, from y = 120 to 1080, which puts 10 and 1190 in the bars and 250 on the canvas.
    Picture f = Frame();
    ASSERT_EQ(f.width(), 1708);
    ASSERT_EQ(f.height(), 1200);
    EXPECT_TRUE(Near(f.At(854, 600), kRed));
    EXPECT_TRUE(Near(f.At(854 + 95, 600), kRed));  // 100 canvas px are 200 here
    EXPECT_TRUE(Near(f.At(854 + 105, 600), kBackground));
    EXPECT_TRUE(Near(f.At(10, 10), Color::Black()));  // bars
    EXPECT_TRUE(Near(f.At(10, 250), kBackground));
    EXPECT_TRUE(Near(f.At(10, 1190), Color::Black()));
    EXPECT_EQ(renderer->windowSize(), Vec2(1708, 1200));
}

TEST(Letterbox, MapsCanvasAndWindowBothWays) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
    };
    // Spare room is split evenly: 1000 - 854 = 146 gives 73 at each side, and 600 - 480 = 120
    // gives 60 above and below.
    for (const Case& c : {Case{854, 480, 1, 0, 0}, Case{1708, 960, 2, 0, 0}, Case{1000, 480, 1, 73, 0},
                          Case{854, 600, 1, 0, 60}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Letterbox b = Letterbox::Fit(c.w, c.h);
        EXPECT_FLOAT_EQ(b.scale, c.scale);
        EXPECT_FLOAT_EQ(b.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(b.offsetY, c.offsetY);
        // The canvas's bottom-left corner is the window's lower-left inner corner.
        Vec2 corner = b.ToWindow({0, 0});
        EXPECT_FLOAT_EQ(corner.x, c.offsetX);
        // Window y grows downwards and canvas y upwards, so canvas 0 maps to the bottom: 600 - 60
        // = 540 in the last case.
        EXPECT_FLOAT_EQ(corner.y, c.h - c.offsetY);
        Vec2 back = b.ToCanvas(b.ToWindow({100, 400}));
        EXPECT_NEAR(back.x, 100, 1e-3);
        EXPECT_NEAR(back.y, 400, 1e-3);
    }
}

}  // namespace
}  // namespace tf::testing
