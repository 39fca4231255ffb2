#include "content/art/follower_art.h"

#include "content/art/sketch.h"

namespace tf::art {

using namespace palette;

Picture RoadArrowPicture() {
    Picture pic = SizedPicture(0.34f, 0.34f);
    Sketch s(pic);
    // Two chevrons, bright enough to read on every ground, soft enough not to look like a button.
    const Color chevron = kWhite.WithAlpha(0.85f);
    for (const float y : {-14.0f, 12.0f})
        s.InkFlat(Shape::Polygon(
                      {{-24, y - 10}, {0, y + 14}, {24, y - 10}, {24, y - 22}, {0, y + 2}, {-24, y - 22}}),
                  chevron, 2);
    return pic;
}

Picture EntryIndicatorPicture() {
    Picture pic = SizedPicture(0.5f, 0.5f);
    Sketch s(pic);
    s.Glow({0, 0}, 48, kRed.WithAlpha(0.45f));
    s.Ink(Shape::Polygon({{0, 44}, {30, 6}, {13, 6}, {13, -34}, {-13, -34}, {-13, 6}, {-30, 6}}), kOrange);
    s.Fill(Shape::Polygon({{0, 30}, {16, 10}, {-16, 10}}), kYellow);
    return pic;
}

}  // namespace tf::art
