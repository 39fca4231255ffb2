// Pictures: RGBA pixel buffers the game draws as sprites, built procedurally at load time.
#pragma once

#include <cstdint>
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

// Pixel coordinates run like the game's: x right, y up, (0, 0) the bottom-left pixel.
// Once shared (as std::shared_ptr<const Picture>) a picture no longer changes, which is what
// lets the backends upload it once and keep the texture.
class Picture {
  public:
    Picture() = default;
    Picture(int width, int height);  // fully transparent; negative sizes read as 0
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    Rgba8& At(int x, int y) { return pixels_[Index(x, y)]; }
    const Rgba8& At(int x, int y) const { return pixels_[Index(x, y)]; }
    // Rows top first, 4 bytes a pixel, as image files and textures store them.
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
    int pitch() const { return width_ * 4; }

    // Size in world units = pixels / pixelsPerUnit (times the object's scale).
    float pixelsPerUnit = 100;
    // The point placed at the object's position, in 0..1 of the picture from its bottom left.
    Vec2 pivot{0.5f, 0.5f};

    // Unique for every picture ever made (copies included): the key of uploaded textures.
    uint64_t serial() const { return serial_; }
    // Size in world units at scale 1.
    Vec2 worldSize() const { return {width_ / pixelsPerUnit, height_ / pixelsPerUnit}; }

  private:
    size_t Index(int x, int y) const { return static_cast<size_t>(height_ - 1 - y) * width_ + x; }
    static uint64_t NextSerial();

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
    uint64_t serial_ = NextSerial();
};

}  // namespace tf
