// The landscapes behind the Menu: one picture per board page, the road winding through every
// map button, and the title screen's own field.
#include <algorithm>
#include <cmath>
#include <memory>

#include "content/art/map_background.h"
#include "menu/menu_board_layout.h"
#include "menu/menu_scene_parts.h"
#include "platform/render/picture_library.h"

namespace tf::menu_build {

namespace {

using menu_layout::PageTheme;

constexpr float kBlendWidth = 0.8f;  // world units where a new land fades in over the old

// Pages of one theme are painted as one stretch of land and cut into pages, so they meet without
// a seam; where the theme changes, the first page of the new land fades in over the old one.
bool StartsLand(int page) {
    return page == 0 || PageTheme(page) != PageTheme(page - 1);
}

int LastPageOfLand(int first) {
    int last = first;
    while (last + 1 < menu_layout::PageCount() && !StartsLand(last + 1)) ++last;
    return last;
}

Rect LandArea(int first, int last) {
    const Rect from = BoardPageArea(first);
    const Rect to = BoardPageArea(last);
    return {from.x, from.y, to.x + to.w - from.x, from.h};
}

MapLook LandLook(int first, int last, float pixelsPerUnit) {
    MapLook look;
    look.world = LandArea(first, last);
    look.pixelsPerUnit = pixelsPerUnit;
    look.theme = PageTheme(first);
    look.roads.push_back({menu_layout::RoadLine(menu_layout::kMapButtons, menu_layout::kMaxOverscroll),
                          menu_layout::kRoadWidth, false});
    look.seed = static_cast<uint32_t>(101 + first);
    return look;
}

// One land, made when its first page is wanted and let go once every page has its cut (the
// pages' paint steps hold it until they have run).
struct Land {
    int first = 0, last = 0;
    float pixelsPerUnit = 0;
    std::shared_ptr<const Picture> picture;
    int pagesLeft = 0;
};

// A new land's first page starts see-through and turns opaque across its blend strip.
void FadeInLeftEdge(Picture& picture) {
    const int strip = std::min(picture.width(), static_cast<int>(kBlendWidth * picture.pixelsPerUnit));
    for (int x = 0; x < strip; ++x) {
        const float t = (x + 0.5f) / static_cast<float>(strip);
        const float keep = t * t * (3 - 2 * t);
        for (int y = 0; y < picture.height(); ++y) {
            Rgba8& p = picture.At(x, y);
            p.a = static_cast<uint8_t>(static_cast<float>(p.a) * keep + 0.5f);
        }
    }
}

Picture PagePicture(Land& land, int page) {
    if (!land.picture)
        land.picture = RenderMapBackground(LandLook(land.first, land.last, land.pixelsPerUnit));
    std::shared_ptr<const Picture> whole = land.picture;
    if (--land.pagesLeft == 0) land.picture.reset();
    const Rect landArea = LandArea(land.first, land.last), pageArea = BoardPageArea(page);
    const float unit = whole->pixelsPerUnit;
    const int left = static_cast<int>(std::lround((pageArea.x - landArea.x) * unit));
    const int width = std::min(static_cast<int>(std::lround(pageArea.w * unit)), whole->width() - left);
    Picture cut(width, whole->height());
    cut.pixelsPerUnit = unit;
    const bool fade = page > 0 && StartsLand(page);
    cut.Paint([whole, left, fade](Picture& p) {
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) p.At(x, y) = whole->At(left + x, y);
        if (fade) FadeInLeftEdge(p);
    });
    return cut;
}

MapLook TitleLook(float pixelsPerUnit) {
    MapLook look;
    look.world = menu_layout::PageRect(0);
    look.pixelsPerUnit = pixelsPerUnit;
    look.theme = TerrainTheme::Grass;
    look.roads.push_back(
        {{{-4.4f, -0.9f}, {-2.6f, -1.2f}, {-1.0f, -0.6f}, {0.4f, -1.5f}, {2.2f, -1.1f}, {4.4f, -1.6f}},
         0.5f,
         false});
    look.water.push_back(
        {{2.3f, 0.6f}, {3.6f, 0.35f}, {4.6f, 1.2f}, {4.4f, 2.6f}, {2.9f, 2.7f}, {2.0f, 1.7f}});
    look.buildSpots = {{-3.1f, -0.35f}, {1.75f, -0.4f}, {-1.8f, -1.95f}, {3.2f, -0.45f}};
    look.seed = 7;
    return look;
}

}  // namespace

Rect BoardPageArea(int page) {
    Rect r = menu_layout::PageRect(page);
    if (page > 0 && StartsLand(page)) {
        r.x -= kBlendWidth;
        r.w += kBlendWidth;
    }
    // The first and the last page reach as far as the board can be pulled past them.
    if (page == 0) {
        r.x -= menu_layout::kMaxOverscroll;
        r.w += menu_layout::kMaxOverscroll;
    }
    if (page == menu_layout::PageCount() - 1) r.w += menu_layout::kMaxOverscroll;
    return r;
}

std::string BoardPagePicture(int page) {
    return "menu.board.page." + std::to_string(page);
}

std::string TitleBackgroundPicture() {
    return "menu.title.background";
}

void RegisterMenuLandscapes(float pixelsPerUnit) {
    PictureLibrary& library = PictureLibrary::Shared();
    if (pixelsPerUnit <= 0) return;
    for (int first = 0; first < menu_layout::PageCount(); first = LastPageOfLand(first) + 1) {
        auto land = std::make_shared<Land>();
        land->first = first;
        land->last = LastPageOfLand(first);
        land->pixelsPerUnit = pixelsPerUnit;
        land->pagesLeft = land->last - first + 1;
        for (int page = first; page <= land->last; ++page)
            if (!library.Has(BoardPagePicture(page)))
                library.Register(BoardPagePicture(page), [land, page] { return PagePicture(*land, page); });
    }
    if (!library.Has(TitleBackgroundPicture()))
        library.Register(TitleBackgroundPicture(),
                         [pixelsPerUnit] { return *RenderMapBackground(TitleLook(pixelsPerUnit)); });
}

}  // namespace tf::menu_build
