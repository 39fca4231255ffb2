#include "firecrackers/firecracker_art.h"

#include <array>
#include <functional>

#include "firecrackers/firecracker_records.h"
#include "platform/render/canvas.h"
#include "platform/render/picture_library.h"

namespace tf {
namespace {

constexpr int kSize = 64;
constexpr Vec2 kCentre{kSize / 2.0f, kSize / 2.0f};
// One colour per kind: minigun, slow, laser, rocket, burn fire, lightning.
constexpr std::array<uint32_t, kFireCrackerKinds> kKindColours{0x8a9aa8, 0x4aa8e0, 0xd04a4a,
                                                               0x6a8a3a, 0xe07a2a, 0xd8c84a};

Picture Painted(int size, const std::function<void(Canvas&)>& paint) {
    Picture pic(size, size);
    Canvas canvas(pic);
    paint(canvas);
    return pic;
}

// A level shows as a brighter body with one more rivet per level.
Picture Base(Color colour, int level) {
    return Painted(kSize, [&](Canvas& c) {
        const Color body = Lerp(colour, Color::White(), 0.08f * static_cast<float>(level));
        c.Fill(Shape::RoundedRect({10, 10}, {54, 54}, 8), body);
        c.Stroke(Shape::RoundedRect({10, 10}, {54, 54}, 8), 2, Color::Hex(0x202020));
        for (int i = 0; i < level; ++i)
            c.Fill(Shape::Circle({16.0f + 8.0f * static_cast<float>(i), 15}, 2), Color::Hex(0xf0f0f0));
    });
}

// Pointing up (the barrel's own up axis is its aim).
Picture Barrel(Color colour, int level) {
    return Painted(kSize, [&](Canvas& c) {
        const float width = 6.0f + static_cast<float>(level);
        c.Fill(Shape::Line(kCentre, {kCentre.x, 60}, width), Color::Hex(0x303030));
        c.Fill(Shape::Circle(kCentre, 12), colour);
        c.Stroke(Shape::Circle(kCentre, 12), 2, Color::Hex(0x202020));
    });
}

void RegisterOnce(PictureLibrary& library, const std::string& name, PictureLibrary::Builder builder) {
    if (!library.Has(name)) library.Register(name, std::move(builder));
}

}  // namespace

std::string FireCrackerPictureName(int kind, const std::string& part, int level) {
    return "fc." + std::to_string(kind) + "." + part + "." + std::to_string(level);
}

void RegisterFireCrackerArt() {
    PictureLibrary& library = PictureLibrary::Shared();
    for (int kind = 1; kind <= kFireCrackerKinds; ++kind) {
        const Color colour = Color::Hex(kKindColours[static_cast<size_t>(kind - 1)]);
        for (int level = 0; level < kFireCrackerLevels; ++level) {
            RegisterOnce(library, FireCrackerPictureName(kind, "base", level),
                         [colour, level] { return Base(colour, level); });
            RegisterOnce(library, FireCrackerPictureName(kind, "barrel", level),
                         [colour, level] { return Barrel(colour, level); });
        }
    }
    RegisterOnce(library, "fc.shadow", [] {
        return Painted(kSize, [](Canvas& c) {
            c.Fill(Shape::Ellipse(kCentre, {26, 14}), Color(0, 0, 0, 0.35f));
        });
    });
    // 200 pixels high: at scale 1 its radius is 1 world unit.
    RegisterOnce(library, "fc.ring", [] {
        return Painted(200, [](Canvas& c) {
            c.Fill(Shape::Circle({100, 100}, 99), Color(1, 1, 1, 0.12f));
            c.Stroke(Shape::Circle({100, 100}, 98), 2, Color(1, 1, 1, 0.6f));
        });
    });
    RegisterOnce(library, "fc.hellfire", [] {
        return Painted(kSize,
                       [](Canvas& c) { c.Fill(Shape::Ring(kCentre, 22, 30), Color(1, 0.3f, 0, 0.7f)); });
    });
    RegisterOnce(library, "fc.hellfire.ready", [] {
        return Painted(32, [](Canvas& c) { c.Fill(Shape::Star({16, 16}, 15, 7, 5), Color::Hex(0xff6020)); });
    });
    RegisterOnce(library, "fc.missile", [] {
        return Painted(16, [](Canvas& c) {
            c.Fill(Shape::Polygon({{8, 15}, {12, 3}, {4, 3}}), Color::Hex(0xd0d0d0));
            c.Stroke(Shape::Polygon({{8, 15}, {12, 3}, {4, 3}}), 1, Color::Hex(0x404040));
        });
    });
}

}  // namespace tf
