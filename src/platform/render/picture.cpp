/*
 * Holds pixel buffers whose serial identifies their content to texture caches. Copying takes a new
 * serial, while moving carries the old one along with the pixels, so no two pictures share a
 * serial.
 */
#include "platform/render/picture.h"

#include <atomic>
#include <cmath>

namespace tf {

namespace {
uint8_t ToByte(float v) {
    // Rounds to the nearest step after clamping: 0.5 gives 127.5, stored as 128.
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}
}  // namespace

Rgba8 Rgba8::From(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color Rgba8::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

uint64_t Picture::NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// One size of zero or less zeroes both, so the dimensions always agree with the empty buffer.
Picture::Picture(int width, int height)
    : width_(width > 0 && height > 0 ? width : 0),
      height_(width > 0 && height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * height_) {}

// A copy may be edited before it is shared, so it must never reuse the original's texture.
Picture::Picture(const Picture& other)
    : pixelsPerUnit(other.pixelsPerUnit),
      pivot(other.pivot),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_) {}

Picture& Picture::operator=(const Picture& other) {
    if (this != &other) {
        // Moving a fresh copy in brings its new serial along, and leaves this picture untouched if
        // allocating the copy throws.
        Picture copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Picture::Picture(Picture&& other) noexcept
    : pixelsPerUnit(other.pixelsPerUnit),
      pivot(other.pivot),
      width_(other.width_),
      height_(other.height_),
      pixels_(std::move(other.pixels_)),
      serial_(other.serial_) {
    other.width_ = other.height_ = 0;
    other.pixels_.clear();
    // The old serial now belongs to the moved pixels, so the emptied source needs another.
    other.serial_ = NextSerial();
}

Picture& Picture::operator=(Picture&& other) noexcept {
    if (this != &other) {
        pixelsPerUnit = other.pixelsPerUnit;
        pivot = other.pivot;
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = std::move(other.pixels_);
        serial_ = other.serial_;
        other.width_ = other.height_ = 0;
        other.pixels_.clear();
        other.serial_ = NextSerial();
    }
    return *this;
}

}  // namespace tf
