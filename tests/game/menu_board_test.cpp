// The map board as the Menu builds it from stored progress: tappable maps, finished looks and
// stars, the target marker and its scroll, the bonus marker, maps still to come, and friends'
// badges.
#include <gtest/gtest.h>

#include "menu_test_fixture.h"
#include "platform/render/picture_library.h"

namespace tf {
namespace {

using menu_testing::MenuTest;

// Shared pointers compare by address, so the checks against this result rely on the library
// handing out the same picture for the same name.
std::shared_ptr<const Picture> Library(const std::string& name) {
    return PictureLibrary::Shared().Get(name);
}

class MenuBoard : public MenuTest {
  protected:
    // Stores progress for the Menu to read, so it has to run before Open(). Entry i of stars
    // belongs to map i + 1, and maps beyond the list get no star entry: Progress(1, 4, {5, 5, 5})
    // writes stars for maps 1 to 3 and leaves map 4 without any.
    void Progress(int L, int mapMax, std::vector<int> stars = {}) {
        WriteSetting(keys::MapMax(L), mapMax);
        for (size_t i = 0; i < stars.size(); ++i)
            WriteSetting(keys::NumberStar(static_cast<int>(i) + 1, L), stars[i]);
    }
    void Difficulty(EnumLevelMap level) { WriteSetting(keys::LevelMap(), LevelMapName(level)); }
    // The maps come out in ascending order, so a test can compare the result with a plain sorted
    // list.
    std::vector<int> TappableMaps() {
        std::vector<int> maps;
        for (int m = 1; m <= menu_layout::kMapButtons; ++m)
            if (Tappable(m)) maps.push_back(m);
        return maps;
    }
    // Where the target marker stands, as a map number; 0 when it is on no button.
    int TargetMap() {
        // The marker is matched by its place in the plane, so depth plays no part. The small
        // tolerance absorbs rounding, and the lowest matching map is returned.
        for (int m = 1; m <= menu_layout::kMapButtons; ++m)
            if (Distance2D(Button(m)->position(), Target().position()) < 1e-4f) return m;
        return 0;
    }
};

// Normal starts with map 1 alone. The two harder boards start with maps 1 and 2 open and the
// target on 2, although nothing is stored for map 1.
TEST_F(MenuBoard, FreshInstallInEachDifficulty) {
    struct Case {
        EnumLevelMap level;
        const char* board;
        std::vector<int> tappable;
        int target;
        const char* finished;
    };
    for (const Case& c :
         {Case{EnumLevelMap::normal, "MapNormal", {1}, 1, "menu.map.finish.normal"},
          Case{EnumLevelMap::hard, "MapHard", {1, 2}, 2, "menu.map.finish.hard"},
          Case{EnumLevelMap::veryHard, "MapVeryHard", {1, 2}, 2, "menu.map.finish.veryHard"}}) {
        SCOPED_TRACE(c.board);
        // Static values outlive a menu, so each difficulty has to start from reset ones or it
        // would inherit the target of the one before.
        menu_testing::ResetMenuStatics();
        Difficulty(c.level);
        Open();
        EXPECT_EQ(Board().objectSelectMap->name(), c.board);
        EXPECT_TRUE(Board().objectSelectMap->activeInHierarchy());
        EXPECT_EQ(TappableMaps(), c.tappable);
        EXPECT_EQ(TargetMap(), c.target);
        EXPECT_EQ(Look(Button(c.target)), Library("menu.map.target"));
        EXPECT_EQ(Look(Button(3)), Library("menu.map.locked"));
        EXPECT_FALSE(StarHolderShown(3));
        // The newest map shows its (empty) star holder even before it has a star.
        EXPECT_TRUE(StarHolderShown(c.target));
        EXPECT_EQ(StarLook(c.target), nullptr);
        // Just the harder boards have a map behind the target, so the finished look and the stars
        // of map 1 are checked there.
        if (c.target == 2) {
            EXPECT_EQ(Look(Button(1)), Library(c.finished));
            EXPECT_EQ(StarLook(1), Library("menu.stars.5")) << "map 1 counts as five stars";
        }
        EXPECT_FALSE(Board().mapBonus.objMapBonusInNormal->activeSelf())
            << "no bonus while only map 1 is open";
        EXPECT_EQ(CurrentPlay::xGcoin, 1);
    }
}

TEST_F(MenuBoard, StoredStarsAndTheTargetOfTheMissionPopUp) {
    // Map 3 is stored with 0 stars on purpose: it lies below the highest map 5, so the board has
    // to lift it to one star.
    Progress(1, 5, {3, 5, 0, 1, 2});
    // The stored mission target takes precedence over the newest map. The marker goes to 3, and
    // map 5 gets the finished look.
    WriteSetting(keys::MissionTarget(1), 3);
    Open();
    EXPECT_EQ(TappableMaps(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(StarLook(1), Library("menu.stars.3"));
    EXPECT_EQ(StarLook(2), Library("menu.stars.5"));
    EXPECT_EQ(StarLook(3), Library("menu.stars.1")) << "a reached map shows at least one star";
    EXPECT_EQ(StarLook(5), Library("menu.stars.2"));
    EXPECT_EQ(TargetMap(), 3);
    EXPECT_EQ(Look(Button(3)), Library("menu.map.target"));
    EXPECT_EQ(Look(Button(5)), Library("menu.map.finish.normal"));
    // The board was scrolled so that the target rests at the display position.
    EXPECT_NEAR(Button(3)->position().x, Board().positionDisplayTarget->position().x, 1e-3f);
}

TEST_F(MenuBoard, ANewTargetMovesTheMarkerAndGivesTheOldOneItsFinishedLookBack) {
    Progress(1, 6, {5, 5, 2, 5, 5, 4});
    Open();
    // With no mission target stored, the marker begins on the highest map. The test needs this
    // start, or the move below would prove nothing.
    ASSERT_EQ(TargetMap(), 6);
    // The board is already open and no frame runs before the checks, so the change has to reach
    // the marker and both looks within this call.
    GameState::SetMapTarget(3);
    EXPECT_EQ(TargetMap(), 3);
    EXPECT_EQ(Look(Button(3)), Library("menu.map.target"));
    EXPECT_EQ(Look(Button(6)), Library("menu.map.finish.normal"));
}

// The old target is set before the board opens. Giving a former target its finished look back must
// not touch a map that is still locked here.
TEST_F(MenuBoard, ATargetLeftFromAnotherDifficultyNeverUnlocksALookOnThisBoard) {
    // Normal pointed at map 9; the player switches to hard, where only maps 1 and 2 are open.
    MapBoard::targetOld = 9;
    Difficulty(EnumLevelMap::hard);
    Open();
    EXPECT_EQ(Look(Button(9)), Library("menu.map.locked"));
    EXPECT_FALSE(Tappable(9));
}

TEST_F(MenuBoard, MapsWithoutContentStayComingSoonEvenWhenReached) {
    // Content ends at map 10 while progress reaches 12, so maps 11 and 12 are reached but have
    // nothing to play.
    playableMaps = 10;
    Progress(1, 12, std::vector<int>(12, 5));
    Open();
    EXPECT_TRUE(Tappable(10));
    EXPECT_FALSE(Tappable(11));
    EXPECT_FALSE(Tappable(12));
    EXPECT_EQ(Look(Button(11)), Library("menu.map.soon"));
    EXPECT_EQ(Look(Button(12)), Library("menu.map.soon")) << "the target marker sits on it, the look stays";
    EXPECT_EQ(TargetMap(), 12);
    EXPECT_NE(world().Find("ComingSoon"), nullptr);
}

TEST_F(MenuBoard, BonusPositionBandsOfTheHighestUnlockedMap) {
    // Each pair is a highest map and the expected index, given for the first and last map of a
    // band. Map 9 still yields 2 and map 10 already yields 3, so a limit shifted by one fails. The
    // last band starts at 30 and is tried up to 49.
    const std::pair<int, int> bands[] = {{1, 0},  {4, 0},  {5, 1},  {7, 1},  {8, 2},  {9, 2},  {10, 3},
                                         {11, 3}, {12, 4}, {15, 4}, {16, 5}, {20, 5}, {21, 6}, {23, 6},
                                         {24, 7}, {26, 7}, {27, 8}, {29, 8}, {30, 9}, {49, 9}};
    for (auto [mapMax, index] : bands) EXPECT_EQ(MapBoard::BonusPositionIndex(mapMax), index) << mapMax;
}

TEST_F(MenuBoard, TheBonusMarkerStandsAtThePositionOfItsBand) {
    playableMaps = 49;
    // Map 21 opens band 6, which is why the marker is compared with child 6 of the position parent
    // below.
    Progress(1, 21, std::vector<int>(21, 5));
    Open();
    GameObject& marker = *Board().mapBonus.objMapBonusInNormal;
    ASSERT_TRUE(marker.activeSelf());
    EXPECT_EQ(Board().objMapBonus, &marker);
    // The position is read after Open(), when the board has already scrolled to its target, so
    // both places belong to the same scroll state.
    const Vec3 spot = Board().mapBonus.objParentPos->GetChild(6)->position();
    EXPECT_NEAR(Distance2D(marker.position(), spot), 0, 1e-4f);
    EXPECT_TRUE(marker.IsDescendantOf(Board().objectSelectMap.Get())) << "it scrolls with the board";
}

TEST_F(MenuBoard, NoBonusMarkerOnceTheBonusHasBeenWithdrawn) {
    // Map 8 falls into band 2, so a position for the marker exists. What the test takes away is
    // the isBonus flag.
    Progress(1, 8, std::vector<int>(8, 5));
    GameData::isBonus = false;
    Open();
    EXPECT_FALSE(Board().mapBonus.objMapBonusInNormal->activeSelf());
}

// Friends' badges have three children: the avatar, the name and the frame.
TEST_F(MenuBoard, FriendsGetOneBadgePerMapAndNetworkScoresWithoutAButtonAreIgnored) {
    Progress(1, 4, {5, 5, 5});
    WriteSetting(keys::UserID(), "me");
    const auto face = Library("menu.face");
    // Ann and Bob compete for map 2. Cid is on map 4, the player's own. Eve carries the player's
    // ID and stands before Ivy on map 3, so Ivy gets the badge only if Eve is skipped without
    // claiming the map. The scores 0, -7, 50 and the largest int belong to no button and must not
    // be used as an index.
    for (const ObjFriend& f :
         {ObjFriend("Ann", "a", 2, face), ObjFriend("Bob", "b", 2, face), ObjFriend("Cid", "c", 4, face),
          ObjFriend("Dee", "d", 0, face), ObjFriend("Eve", "me", 3, face), ObjFriend("Fay", "f", -7, face),
          ObjFriend("Gus", "g", 50, face), ObjFriend("Hal", "h", 2147483647, face),
          ObjFriend("Ivy", "i", 3, face)})
        GameState::lisObjFriend.push_back(f);
    Open();
    MapBoard& board = Board();
    // Badges need a logged-in player. The answer is replaced after Open(), when the board exists.
    board.social.isLoggedIn = [] { return true; };
    // The direct call skips the delay that DelaySetFriend() puts before a refresh.
    board.SetFriend();
    // Collects the names on the badges of one button. A badge is told from the star, the star
    // holder and the number by its three children, and the name is read from the second of them.
    auto badges = [&](int map) {
        std::vector<std::string> names;
        GameObject* button = Button(map);
        for (const auto& child : button->children())
            if (child->childCount() == 3)
                if (auto* text = child->GetChild(1)->GetComponent<TextRenderer>())
                    names.push_back(text->text);
        return names;
    };
    EXPECT_EQ(badges(2), std::vector<std::string>{"Ann"}) << "the earliest friend on a map wins";
    EXPECT_TRUE(badges(4).empty()) << "no friend on the player's own map";
    EXPECT_EQ(badges(3), std::vector<std::string>{"Ivy"}) << "the player's own entry is skipped";
    // The log counts the list as received, so the entries that got no badge are among the nine.
    EXPECT_TRUE(log.text().find("LisObjFriend: 9") != std::string::npos) << log.text();
}

TEST_F(MenuBoard, NobodyLoggedInMeansNoBadges) {
    GameState::lisObjFriend.push_back(ObjFriend("Ann", "a", 1, Library("menu.face")));
    Open();
    Board().SetFriend();
    // Ann would have a place on map 1, so the missing login is what keeps the badge away.
    EXPECT_EQ(Button(1)->childCount(), 3) << "star, star holder, number; no badge";
}

TEST_F(MenuBoard, ABurstOfFriendUpdatesRefreshesTheBadgesOnceFourSecondsAfterTheLast) {
    Progress(1, 3, {5, 5});
    GameState::lisObjFriend.push_back(ObjFriend("Ann", "a", 2, Library("menu.face")));
    Open();
    Board().social.isLoggedIn = [] { return true; };
    // Three requests come 60 frames apart, and each puts the refresh off again. After the loop 60
    // frames have passed since the last one. The 300 that follow make 360, or six seconds at 60
    // frames a second, which is past the delay.
    for (int i = 0; i < 3; ++i) {
        Board().DelaySetFriend();
        engine.RunFrames(60);
    }
    EXPECT_EQ(Button(2)->childCount(), 3);
    engine.RunFrames(5 * 60);
    // Three buttons' children are there from the start, so a count of 4 means one badge. A refresh
    // per request that piled badges up would give more.
    EXPECT_EQ(Button(2)->childCount(), 4) << "one badge from the one refresh";
}

}  // namespace
}  // namespace tf
