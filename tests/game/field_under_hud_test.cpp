// The field stays in sight: the content check names every build spot and road that lies under
// the Play scene's interface.
#include <gtest/gtest.h>

#include "play/hud_cover_check.h"
#include "play/hud_layout.h"

namespace tf {
namespace {

// Builds the smallest map the check needs: one road, any build spots and an epsilon of 0.16. Each
// case can then place a single thing under the interface, and FieldUnderHudProblems has to answer
// with a text that starts with the element's index and mentions the cover, which Names looks for.
MapData OneRoad(std::vector<Vec2> road, std::vector<Vec2> spots) {
    MapData map;
    map.epsilon = 0.16f;
    map.roads.push_back({});
    map.roads.back().points = std::move(road);
    map.buildSpots = std::move(spots);
    return map;
}

bool Names(const std::vector<std::string>& problems, const std::string& start, const std::string& what) {
    // rfind with position 0 can match only at the very start, so it serves as a prefix test. Other
    // problems in the list are ignored.
    for (const std::string& p : problems)
        if (p.rfind(start, 0) == 0 && p.find(what) != std::string::npos) return true;
    return false;
}

TEST(FieldUnderHud, SpotsAndRoadsUnderTheInterfaceAreNamed) {
    // Shared by the spot cases. The first case proves this road clear, so a problem named there
    // comes from the spot.
    const std::vector<Vec2> middle = {{-5, 0.2f}, {-1, 0.1f}, {3.4f, 0}};
    struct Case {
        const char* what;
        MapData map;
        const char* start;  // "" when the map is clear
        const char* cover;
    };
    // The buy bar case puts its bad spot second, so index 1 shows that the right element is named
    // and not just the first. The wave button case at (3.26, -1.36) expects no problem, which
    // holds only if that button is tested as a circle rather than by its box.
    const Case cases[] = {
        {"a clear map", OneRoad(middle, {{0, 0.9f}, {-2, -0.9f}}), "", ""},
        {"a spot on the buy bar", OneRoad(middle, {{0, 0.9f}, {hud::CardX(2), hud::kBuyButtonY + 0.5f}}),
         "buildSpots[1]", "the buy bar"},
        {"a spot half under the map and wave bar", OneRoad(middle, {{0.5f, hud::kTopRow - 0.4f}}),
         "buildSpots[0]", "the map and wave bar"},
        {"a spot touching the shop button",
         OneRoad(middle, {{hud::kShopButtonAt.x, hud::kShopButtonAt.y - 0.3f}}), "buildSpots[0]",
         "the shop button"},
        {"a spot on the closed item bar's handle",
         OneRoad(middle, {{hud::kItemHandleClosedX + 0.3f, hud::kItemBarY}}), "buildSpots[0]",
         "the item bar's handle"},
        {"a spot under the information button", OneRoad(middle, {{3.9f, 1.1f}}), "buildSpots[0]",
         "the information button"},
        {"a spot by the wave button, inside the corner of its box but clear of its round",
         OneRoad(middle, {{3.26f, -1.36f}}), "", ""},
        {"a sea lane along the bottom", OneRoad({{-5, -1.9f}, {0, -1.95f}, {3.6f, -1.85f}}, {}), "roads[0]",
         "the buy bar"},
        {"a road that turns under the wave button",
         OneRoad({{-5, 0}, {2, 0}, {3.8f, -1.5f}, {3.9f, -1.2f}}, {}), "roads[0]", "the wave button"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = FieldUnderHudProblems(c.map);
        // Looks at the first character, not the pointer: an empty start marks a map that must give
        // no problems at all.
        if (*c.start == '\0')
            EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems[0]);
        else
            EXPECT_TRUE(Names(problems, c.start, c.cover)) << c.what;
    }
}

TEST(FieldUnderHud, ARoadMayComeInBeneathThePlatesFromTheScreensEdge) {
    // In from the top edge between the plates' rows, then down into the field.
    const MapData map = OneRoad({{-1.5f, 2.4f}, {-1.4f, 0.6f}, {3.4f, 0}}, {});
    // The road begins at y 2.4, so a check that refused every road point near the top would fail
    // here.
    EXPECT_TRUE(FieldUnderHudProblems(map).empty());
}

}  // namespace
}  // namespace tf
