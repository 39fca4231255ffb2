/*
 * Finds the unpainted pictures a queue would draw, by running its drawables against a target that
 * only takes notes, and settles a list of pictures across several threads. The calling thread
 * paints too, so the work gets done even with no workers.
 */
#include "platform/render/picture_painter.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/render/draw_queue.h"
#include "platform/render/drawable.h"
#include "platform/render/picture.h"

namespace tf {

namespace {

// Draws nothing: notes the pictures a frame would draw that are not painted yet.
class WaitingCollector final : public DrawTarget {
  public:
    explicit WaitingCollector(std::vector<const Picture*>& out) : out_(out) {}
    void Quad(const Picture& picture, const std::array<Vec2, 4>&, Color) override {
        // A picture drawn twice is noted twice; PaintTogether removes the repeats.
        if (!picture.painted()) out_.push_back(&picture);
    }
    void Strip(std::span<const Vec2>, std::span<const Color>) override {}
    void Text(const TextRenderer&, const Pose&) override {}

  private:
    std::vector<const Picture*>& out_;
};

size_t Pixels(const Picture* p) {
    return static_cast<size_t>(p->width()) * static_cast<size_t>(p->height());
}

}  // namespace

void PaintTogether(std::vector<const Picture*> pictures, unsigned workers) {
    std::erase_if(pictures, [](const Picture* p) { return !p || p->painted(); });
    // Sorting by address puts repeats side by side for unique, so no picture is handed to two
    // threads.
    std::sort(pictures.begin(), pictures.end());
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const Picture* a, const Picture* b) { return Pixels(a) > Pixels(b); });
    // hardware_concurrency may return 0; raising it to 1 first keeps the subtraction from
    // wrapping. Eight cores give 7 workers plus the caller.
    if (workers == 0) workers = std::max(1u, std::thread::hardware_concurrency()) - 1;
    // Three pictures need at most 2 workers; an empty list gives 0, not a wrapped -1.
    workers =
        std::min<unsigned>(workers, static_cast<unsigned>(pictures.size()) - (pictures.empty() ? 0 : 1));
    std::atomic<size_t> next{0};
    auto paint = [&] {
        // Each next++ claims one index atomically, so a thread that finishes early takes the next
        // largest picture.
        for (size_t i = next++; i < pictures.size(); i = next++) pictures[i]->Settle();
    };
    std::vector<std::thread> threads;
    threads.reserve(workers);
    for (unsigned i = 0; i < workers; ++i) threads.emplace_back(paint);
    paint();
    for (std::thread& t : threads) t.join();
}

std::vector<const Picture*> WaitingPictures(const DrawQueue& queue) {
    std::vector<const Picture*> waiting;
    WaitingCollector collector(waiting);
    for (const DrawQueue::Item& item : queue.items()) item.drawable->Draw(collector);
    return waiting;
}

}  // namespace tf
