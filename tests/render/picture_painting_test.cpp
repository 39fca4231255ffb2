// Painting put off until the pixels are read: order, copies, threads and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/canvas.h"
#include "platform/render/picture.h"
#include "platform/render/picture_painter.h"
#include "support/captured_log.h"

namespace tf {
namespace {

// Checks that strokes and paint steps given to a Picture wait until a pixel is read, then run once
// and in order. Most tests look at `painted()` or a run counter before and after a read, since the
// read itself sets off the painting; an assertion on a pixel therefore changes the state that
// later lines see. The rest covers copies and moves, several threads reading one picture, steps
// that fail, and a batch painted together.
const Rgba8 kRed{255, 0, 0, 255};
const Rgba8 kBlue{0, 0, 255, 255};

// Left half filled red, then a hand-set pixel, then a blue bar over the middle row: the same
// calls made eagerly would leave exactly these pixels.
Picture Layered() {
    Picture p(8, 4);
    p.pixelsPerUnit = 20;
    p.pivot = {0, 1};
    Canvas(p).Fill(Shape::Rect({0, 0}, {4, 4}), Color::Red());
    // Column 6 is right of the red fill and row 0 is above the blue bar, so neither fill may touch
    // this pixel.
    p.At(6, 0) = {1, 2, 3, 4};
    Canvas(p).Fill(Shape::Rect({0, 1}, {8, 2}), Color(0, 0, 1));
    return p;
}

// Leaves out (6, 0), so it also fits pictures that got the two fills but no hand-set pixel.
void ExpectStrokes(const Picture& p) {
    EXPECT_EQ(p.At(0, 0), kRed);
    EXPECT_EQ(p.At(3, 3), kRed);
    EXPECT_EQ(p.At(1, 1), kBlue) << "a later stroke covers an earlier one";
    EXPECT_EQ(p.At(7, 1), kBlue);
    // Outside both fills, so it keeps the all-zero value of an unpainted pixel.
    EXPECT_EQ(p.At(6, 3), Rgba8{});
}

void ExpectLayered(const Picture& p) {
    ExpectStrokes(p);
    EXPECT_EQ(p.At(6, 0), (Rgba8{1, 2, 3, 4})) << "a pixel set by hand keeps its place among the strokes";
}

TEST(PicturePainting, StrokesWaitForTheFirstReadAndKeepTheirOrder) {
    Picture p(8, 4);
    Canvas(p).Fill(Shape::Rect({0, 0}, {8, 4}), Color::Red());
    EXPECT_FALSE(p.painted());
    EXPECT_EQ(p.width(), 8);
    p.pixelsPerUnit = 4;
    // 8 by 4 pixels at 4 a unit give 2 by 1 units.
    EXPECT_EQ(p.worldSize(), (Vec2{2, 1})) << "the size is known without painting";
    EXPECT_FALSE(p.painted());

    Picture layered = Layered();
    ExpectLayered(layered);
    EXPECT_TRUE(layered.painted());
    Canvas(layered).Fill(Shape::Rect({0, 3}, {8, 4}), Color(0, 0, 1));
    EXPECT_EQ(layered.At(7, 3), kBlue) << "a stroke on a painted picture lands at once";
}

TEST(PicturePainting, CopiesTakeTheWaitingStrokesAlongAndPaintApart) {
    Picture original(8, 4);
    original.pivot = {0, 1};
    Canvas(original).Fill(Shape::Rect({0, 0}, {4, 4}), Color::Red());
    Canvas(original).Fill(Shape::Rect({0, 1}, {8, 2}), Color(0, 0, 1));
    Picture copy = original;
    EXPECT_FALSE(original.painted()) << "copying is no reason to paint";
    EXPECT_FALSE(copy.painted());
    EXPECT_NE(copy.serial(), original.serial());
    EXPECT_EQ(copy.pivot, (Vec2{0, 1}));
    ExpectStrokes(copy);
    // Has to stand between the two reads: it shows that painting the copy left the original
    // waiting, and the next line paints the original.
    EXPECT_FALSE(original.painted());
    ExpectStrokes(original);

    Picture moved = std::move(copy);
    // `copy` was painted by the check above, so this moves finished pixels; Picture promises an
    // empty source, not merely a valid one.
    EXPECT_TRUE(copy.empty());
    ExpectStrokes(moved);
}

TEST(PicturePainting, ReadersOnManyThreadsShareOnePainting) {
    std::atomic<int> runs{0};
    Picture pic(64, 64);
    pic.Paint([&](Picture& p) {
        ++runs;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                p.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 9, 255};
    });
    // Readers go through a const reference and so use the const At, the one that has to cope with
    // several threads arriving at once.
    const Picture& shared = pic;
    std::vector<std::thread> readers;
    std::atomic<int> wrong{0};
    for (int i = 0; i < 4; ++i)
        readers.emplace_back([&, i] {
            // Each pixel holds its own coordinates, and reader i looks in row 63 - i. Those are
            // rows 63 to 60, which the loop fills last, so a reader let in early would most likely
            // find them blank.
            if (shared.At(i, 63 - i) != Rgba8{static_cast<uint8_t>(i), static_cast<uint8_t>(63 - i), 9, 255})
                ++wrong;
        });
    for (std::thread& t : readers) t.join();
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(wrong.load(), 0) << "no reader may see a half-painted picture";
}

TEST(PicturePaintingFailures, AStepThatThrowsLeavesWhatWasPaintedAndSaysSoOnce) {
    test::CapturedLog log;
    Picture p(4, 4);
    Canvas(p).Fill(Shape::Rect({0, 0}, {4, 4}), Color::Red());
    p.Paint([](Picture&) { throw std::runtime_error("out of paint"); });
    EXPECT_EQ(p.At(0, 0), kRed);
    // Reads again after the failure: the throwing step must not run and log a second time, as the
    // count below covers both reads.
    EXPECT_EQ(p.At(3, 3), kRed);
    const std::string said = log.text();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("out of paint"), std::string::npos) << said;
}

TEST(PicturePaintingFailures, PaintedLaterMustKeepTheFramePromised) {
    test::CapturedLog log;
    Picture frame(4, 4);
    frame.pixelsPerUnit = 50;
    struct Case {
        const char* what;
        int size;
        float ppu;
        bool kept;
    };
    for (const Case& c : {Case{"the promised frame", 4, 50, true}, Case{"another size", 5, 50, false},
                          Case{"another scale", 4, 100, false}}) {
        SCOPED_TRACE(c.what);
        // One capture spans the loop, so without this a line from an earlier case would count
        // against the next.
        tf::log::ClearCaptured();
        int runs = 0;
        // The step holds references to `runs` and `c`, so `later` has to be read within this
        // iteration.
        Picture later = Picture::Later(frame, [&] {
            ++runs;
            Picture p(c.size, c.size);
            p.pixelsPerUnit = c.ppu;
            Canvas(p).Clear(Color::Red());
            return p;
        });
        EXPECT_EQ(runs, 0);
        // Answered from the promised frame before anything runs, also where the step will return a
        // picture 5 wide.
        EXPECT_EQ(later.width(), 4);
        // All three cases paint red, so a blank pixel means the result was turned down for its
        // size or scale.
        EXPECT_EQ(later.At(1, 1), c.kept ? kRed : Rgba8{});
        EXPECT_EQ(runs, 1);
        const std::string said = log.text();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), c.kept ? 0 : 1) << said;
    }
}

// A scene's pictures painted together: each once, whatever the order, also where one picture's
// painting reads another of the same batch (a page cut from a land, an icon from its parts).
TEST(PicturePainting, PaintedTogetherEachOnceAlsoWhenOneReadsAnother) {
    // Shared with the steps of the pages, which keep the land alive for as long as they wait.
    auto land = std::make_shared<Picture>(32, 32);
    Canvas(*land).Clear(Color::Red());
    std::vector<Picture> pages;
    for (int i = 0; i < 12; ++i) {
        Picture page(4 + i, 4);
        page.Paint([land, i](Picture& p) {
            // Page i reads the land up to column 2i + 3, which is 25 for the last page and within
            // its 32.
            for (int x = 0; x < p.width(); ++x) p.At(x, 0) = land->At(x + i, 0);
        });
        pages.push_back(std::move(page));
    }
    Picture untouched(2, 2);
    Canvas(untouched).Clear(Color::Red());
    std::vector<const Picture*> batch{nullptr, land.get()};
    // Takes addresses inside `pages`, so the vector must not grow from here on.
    for (const Picture& p : pages) batch.push_back(&p);
    batch.push_back(&pages[0]);  // twice
    // The counter also holds paintings from before this batch, hence the difference.
    const uint64_t before = Picture::paintings();
    PaintTogether(batch, 3);
    // The batch has 15 entries; the null one and the repeated page add nothing, which leaves 13.
    EXPECT_EQ(Picture::paintings() - before, 13u) << "the land and its twelve pages, each once";
    for (const Picture& p : pages) {
        EXPECT_TRUE(p.painted());
        EXPECT_EQ(p.At(p.width() - 1, 0), kRed);
    }
    EXPECT_FALSE(untouched.painted()) << "only what was asked for";
}

}  // namespace
}  // namespace tf
