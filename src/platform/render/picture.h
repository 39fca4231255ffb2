// Pictures: RGBA pixel buffers the game draws as sprites, painted procedurally.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace tf {

// One pixel, straight (not premultiplied) alpha.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    static Rgba8 From(Color c);
    Color ToColor() const;
};

class Picture;

// Where painted pixels can be found before painting and kept after it (the cache on disk).
// Called on whichever thread paints, so it must be safe to call from several at once.
class PictureStore {
  public:
    virtual ~PictureStore() = default;
    virtual bool Recall(const std::string& key, Picture& picture) const = 0;
    virtual void Keep(const std::string& key, const Picture& picture) const = 0;
};

// Pixel coordinates run like the game's: x right, y up, (0, 0) the bottom-left pixel.
// Once shared (as std::shared_ptr<const Picture>) a picture no longer changes, which is what
// lets the backends upload it once and keep the texture.
//
// Painting is put off until a pixel is first read: a picture's size, pixelsPerUnit and pivot
// are known as soon as it is made, but the strokes laid on it (Paint, and everything Canvas
// does) wait in order until At or bytes asks for the pixels. So a run that never draws a
// picture never pays for painting it, and a picture read from several threads at once is
// painted once, by whichever asks first.
class Picture {
  public:
    using Step = std::function<void(Picture&)>;

    Picture() = default;
    Picture(int width, int height);  // fully transparent; negative sizes read as 0
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    Rgba8& At(int x, int y) {
        Settle();
        return pixels_[Index(x, y)];
    }
    const Rgba8& At(int x, int y) const {
        Settle();
        return pixels_[Index(x, y)];
    }
    // Rows top first, 4 bytes a pixel, as image files and textures store them.
    const uint8_t* bytes() const {
        Settle();
        return reinterpret_cast<const uint8_t*>(pixels_.data());
    }
    int pitch() const { return width_ * 4; }

    // Lays a step of painting on the picture, after those already laid: it runs when the pixels
    // are first read, or at once if they have been. The step gets this picture and must reach
    // it through that reference only (a copy or a move takes the steps along).
    void Paint(Step step);
    // A picture of `frame`'s size, pixelsPerUnit and pivot whose whole painting waits: `paint`
    // runs at the first read of the pixels and must make a picture of that frame (one that does
    // not is left transparent, with one error line). For builders that paint pixel by pixel.
    static Picture Later(Picture frame, std::function<Picture()> paint);
    // Before painting, the pixels are first asked of `store` under `key`; once painted they
    // are handed to it. For a picture whose steps make the same pixels every time from `key`.
    void StoreIn(std::shared_ptr<const PictureStore> store, std::string key);
    // Whether every step laid so far has run.
    bool painted() const { return ready_.load(std::memory_order_acquire); }
    // Pictures painted so far in this process, blank ones included: what a run paid for.
    static uint64_t paintings();
    // Runs the waiting steps now (const: painting is not a change anyone can see).
    void Settle() const {
        if (!ready_.load(std::memory_order_acquire)) SettleSlowly();
    }

    // Size in world units = pixels / pixelsPerUnit (times the object's scale).
    float pixelsPerUnit = 100;
    // The point placed at the object's position, in 0..1 of the picture from its bottom left.
    Vec2 pivot{0.5f, 0.5f};

    // Unique for every picture ever made (copies included): the key of uploaded textures.
    uint64_t serial() const { return serial_; }
    // Size in world units at scale 1.
    Vec2 worldSize() const { return {width_ / pixelsPerUnit, height_ / pixelsPerUnit}; }

  private:
    // Kept for the picture's whole life once made: a reader waiting on the lock must find it.
    struct Pending {
        std::mutex mutex;
        std::vector<Step> steps;
        std::shared_ptr<const PictureStore> store;
        std::string key;
    };
    size_t Index(int x, int y) const { return static_cast<size_t>(height_ - 1 - y) * width_ + x; }
    static uint64_t NextSerial();
    void SettleSlowly() const;
    void TakeFrom(Picture& other) noexcept;

    int width_ = 0;
    int height_ = 0;
    // Painting fills these from const readers, under the pending steps' lock.
    mutable std::vector<Rgba8> pixels_;
    mutable std::unique_ptr<Pending> pending_;  // null once painted
    mutable std::atomic<bool> ready_{true};
    uint64_t serial_ = NextSerial();
};

}  // namespace tf
