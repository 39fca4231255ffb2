// Buy buttons unlocked per map: which of the lockable buttons the played map opens, each then
// taking taps (its collider) and losing its lock (every child).
#include <set>
#include <string>
#include <vector>

#include "button_game_test_fixture.h"
#include "progress/settings_access.h"

namespace tf::button_game_testing {
namespace {

struct UnlockCase {
    const char* name;
    int buttons;
    int mapUnlockFirecracker7;
    int map;
    std::set<int> opened;  // 0-based positions that got their collider
};

class ButtonGameUnlock : public ButtonGameFixture, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(ButtonGameUnlock, OpensThePositionsTheMapReaches) {
    const UnlockCase& c = GetParam();
    WriteSetting(keys::Map(), c.map);
    std::vector<GameObject*> buttons;
    for (int p = 0; p < c.buttons; ++p) {
        GameObject* b = world().CreateObject("Button_BuyFireCreacker" + std::to_string(p + 1));
        world().CreateObject("Lock", b);
        buttons.push_back(b);
    }
    Make([&](ButtonGame& g) {
        g.mapUnlockFirecracker7 = c.mapUnlockFirecracker7;
        for (GameObject* b : buttons) g.objectOpenBuyFirecracker.push_back(b);
    });
    engine.RunFrames(1);  // the locks go at the end of the frame
    for (int p = 0; p < c.buttons; ++p) {
        const bool open = c.opened.count(p) != 0;
        const GameObject& b = *buttons[static_cast<size_t>(p)];
        const auto* collider = b.GetComponent<BoxCollider2D>();
        EXPECT_EQ(collider != nullptr, open) << "position " << p;
        EXPECT_EQ(b.childCount(), open ? 0 : 1) << "position " << p;
        if (collider) {
            EXPECT_FLOAT_EQ(collider->size.x, 0.68f);
            EXPECT_FLOAT_EQ(collider->size.y, 0.86f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    ButtonGame, ButtonGameUnlock,
    ::testing::Values(UnlockCase{"EightOnMap1", 8, 5, 1, {}}, UnlockCase{"EightOnMap2", 8, 5, 2, {2}},
                      UnlockCase{"EightOnMap3", 8, 5, 3, {2, 3}},
                      UnlockCase{"EightOnMap5", 8, 5, 5, {2, 3, 4, 5}},
                      UnlockCase{"EightOnMap7", 8, 5, 7, {2, 3, 4, 5, 6, 7}},
                      UnlockCase{"EightOnMap9", 8, 5, 9, {2, 3, 4, 5, 6, 7}},
                      // The Play scene's seven: six firecrackers and the bomb, opened from map 6.
                      UnlockCase{"SevenOnMap5", 7, 6, 5, {2, 3, 4, 5}},
                      UnlockCase{"SevenOnMap6", 7, 6, 6, {2, 3, 4, 5, 6}},
                      UnlockCase{"SevenLastWaitsForItsMap", 7, 9, 8, {2, 3, 4, 5}},
                      UnlockCase{"TwoButtonsNeverChange", 2, 1, 9, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonGameUnlockMap, NamesTheFirstMapThatOpensEachPosition) {
    const int sevenOfSix[] = {1, 1, 2, 3, 4, 5, 6};
    for (int p = 0; p < 7; ++p) EXPECT_EQ(BuyButtonUnlockMap(p, 7, 6), sevenOfSix[p]) << "position " << p;
    EXPECT_EQ(BuyButtonUnlockMap(6, 7, 3), 6) << "the last one never opens before its own number";
    EXPECT_EQ(BuyButtonUnlockMap(6, 7, 10), 10);
}

}  // namespace
}  // namespace tf::button_game_testing
