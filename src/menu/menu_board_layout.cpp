#include "menu/menu_board_layout.h"

#include <cmath>

namespace tf::menu_layout {

namespace {

constexpr int kRoadSamples = 10;  // points of the road between two buttons

// The road's height at a (fractional) map index: a long wave with a shorter one on top, so no
// two pages look alike.
float RoadY(float index) {
    return -0.05f + 0.98f * std::sin(0.95f * index + 0.4f) + 0.14f * std::sin(2.3f * index);
}

Vec2 RoadPoint(float index) {
    return {-kPageWidth / 2 + kSpacing * (index + 0.5f), RoadY(index)};
}

}  // namespace

Vec2 MapButtonPosition(int map) {
    return RoadPoint(static_cast<float>(map - 1));
}

int PageCount(int buttons) {
    return (buttons + kMapsPerPage - 1) / kMapsPerPage;
}

Rect PageRect(int page) {
    return {-kPageWidth / 2 + kPageWidth * static_cast<float>(page), -kPageHeight / 2, kPageWidth,
            kPageHeight};
}

TerrainTheme PageTheme(int page) {
    constexpr TerrainTheme kThemes[] = {TerrainTheme::Grass,  TerrainTheme::Grass, TerrainTheme::Desert,
                                        TerrainTheme::Desert, TerrainTheme::Snow,  TerrainTheme::Snow,
                                        TerrainTheme::Night};
    constexpr int n = sizeof(kThemes) / sizeof(kThemes[0]);
    return kThemes[page < 0 ? 0 : page % n];
}

std::vector<Vec2> RoadLine(int buttons, float beyond) {
    std::vector<Vec2> line;
    // From half a spacing before the first button to half a spacing after the last (the edges),
    // each end reaching `beyond` further.
    const int extra = static_cast<int>(std::ceil(beyond / kSpacing * kRoadSamples));
    const int steps = buttons * kRoadSamples + 2 * extra;
    for (int i = 0; i <= steps; ++i)
        line.push_back(RoadPoint(-0.5f + static_cast<float>(i - extra) / kRoadSamples));
    return line;
}

float LastPageX(int buttons) {
    return -kPageWidth * static_cast<float>(PageCount(buttons) - 1);
}

}  // namespace tf::menu_layout
