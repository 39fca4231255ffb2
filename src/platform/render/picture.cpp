#include "platform/render/picture.h"

#include <cmath>
#include <exception>
#include <mutex>
#include <string>

#include "platform/core/log.h"

namespace tf {

namespace {
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// The picture whose steps this thread is running: its own reads must not wait for themselves.
thread_local const Picture* tPainting = nullptr;
std::atomic<uint64_t> gPaintings{0};
}  // namespace

Rgba8 Rgba8::From(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color Rgba8::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

uint64_t Picture::paintings() {
    return gPaintings.load(std::memory_order_relaxed);
}

uint64_t Picture::NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

Picture::Picture(int width, int height)
    : width_(width > 0 && height > 0 ? width : 0), height_(width > 0 && height > 0 ? height : 0) {
    if (empty()) return;
    // Even the transparent pixels wait: a picture nobody reads never holds its buffer.
    pending_ = std::make_unique<Pending>();
    ready_.store(false, std::memory_order_relaxed);
}

// A copy may be edited before it is shared, so it must never reuse the original's texture.
// It takes the original's waiting steps along, so copying costs no painting either.
Picture::Picture(const Picture& other)
    : pixelsPerUnit(other.pixelsPerUnit), pivot(other.pivot), width_(other.width_), height_(other.height_) {
    const bool waiting = !other.painted() && tPainting != &other;
    std::unique_lock<std::mutex> lock;
    if (waiting) lock = std::unique_lock(other.pending_->mutex);
    pixels_ = other.pixels_;
    if (waiting && !other.painted()) {
        pending_ = std::make_unique<Pending>();
        // Not its store: a copy may be painted on further, and is no longer what the key names.
        pending_->steps = other.pending_->steps;
        ready_.store(false, std::memory_order_relaxed);
    } else if (pixels_.size() != static_cast<size_t>(width_) * height_) {
        // Copied from inside the original's own painting: what is painted so far is the copy.
        pixels_.resize(static_cast<size_t>(width_) * height_);
    }
}

Picture& Picture::operator=(const Picture& other) {
    if (this != &other) {
        // Moving a fresh copy in brings its new serial along, and leaves this picture untouched if
        // allocating the copy throws.
        Picture copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void Picture::TakeFrom(Picture& other) noexcept {
    pixelsPerUnit = other.pixelsPerUnit;
    pivot = other.pivot;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = std::move(other.pixels_);
    pending_ = std::move(other.pending_);
    ready_.store(other.ready_.load(std::memory_order_acquire), std::memory_order_release);
    serial_ = other.serial_;
    other.width_ = other.height_ = 0;
    other.pixels_.clear();
    other.ready_.store(true, std::memory_order_release);
    other.serial_ = NextSerial();
}

Picture::Picture(Picture&& other) noexcept {
    TakeFrom(other);
}

Picture& Picture::operator=(Picture&& other) noexcept {
    if (this != &other) TakeFrom(other);
    return *this;
}

void Picture::Paint(Step step) {
    if (painted() || tPainting == this) {
        step(*this);
        return;
    }
    pending_->steps.push_back(std::move(step));
}

Picture Picture::Later(Picture frame, std::function<Picture()> paint) {
    frame.Paint([paint = std::move(paint)](Picture& p) {
        Picture made = paint();
        if (made.width() != p.width() || made.height() != p.height() ||
            made.pixelsPerUnit != p.pixelsPerUnit || made.pivot != p.pivot) {
            log::Error("a picture painted later came out " + std::to_string(made.width()) + " x " +
                       std::to_string(made.height()) + " where " + std::to_string(p.width()) + " x " +
                       std::to_string(p.height()) + " (with its pixelsPerUnit and pivot) was promised");
            return;
        }
        made.Settle();
        p.pixels_ = std::move(made.pixels_);
    });
    return frame;
}

void Picture::StoreIn(std::shared_ptr<const PictureStore> store, std::string key) {
    if (painted() || !store) return;
    pending_->store = std::move(store);
    pending_->key = std::move(key);
}

void Picture::SettleSlowly() const {
    if (tPainting == this) return;
    std::lock_guard lock(pending_->mutex);
    if (ready_.load(std::memory_order_acquire)) return;
    struct Painting {
        const Picture* outer = tPainting;
        explicit Painting(const Picture* p) { tPainting = p; }
        ~Painting() { tPainting = outer; }
    } painting(this);
    pixels_.resize(static_cast<size_t>(width_) * height_);
    // Steps touch nothing but the pixels, which are mutable: painting a shared picture is safe.
    auto& self = const_cast<Picture&>(*this);
    std::vector<Step> steps = std::move(pending_->steps);
    pending_->steps.clear();
    const std::shared_ptr<const PictureStore> store = std::move(pending_->store);
    try {
        if (!store || !store->Recall(pending_->key, self)) {
            for (Step& step : steps) step(self);
            if (store) store->Keep(pending_->key, self);
        }
    } catch (const std::exception& e) {
        // What was painted stays; the picture is never asked to paint again.
        log::Error("a " + std::to_string(width_) + " x " + std::to_string(height_) +
                   " picture could not be painted: " + e.what());
    }
    gPaintings.fetch_add(1, std::memory_order_relaxed);
    ready_.store(true, std::memory_order_release);
}

}  // namespace tf
