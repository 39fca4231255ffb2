// The way through the scenes around play: the start scene and its kept services, the Menu coming
// back from play with the board open, and pictures of the Menu and of its open board.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "menu_test_fixture.h"
#include "online/connectivity.h"
#include "online/rewarded_videos.h"
#include "platform/render/picture_file.h"
#include "platform/services/connectivity_probe.h"

namespace tf {
namespace {

using menu_testing::kOpenFrames;
using menu_testing::MenuTest;

// Follows the player between scenes: from the start scene into the Menu, and from play back to the
// Menu's board. Static flags in GameData carry the state across a scene load, so tests set them
// before opening a scene and check them after it. The picture tests save real frames and count
// their colours, which catches a scene that was drawn empty or only in part.
TEST_F(MenuTest, TheStartSceneKeepsTheOnlineServicesProbesAndOpensTheMenu) {
    ScriptedProbe probe;
    // Installed before the scene opens, so the request made at the start reaches this probe, which
    // holds its answer until AnswerAll.
    ScopedService<HttpProbe> probeInstalled{probe};
    // Set to true so that the check below proves the start scene clears it.
    GameData::isSetSelectLevelMap = true;
    Open(kStartScene);
    engine.RunFrames(1);
    EXPECT_EQ(world().activeScene(), kMenuScene);
    EXPECT_FALSE(GameData::isSetSelectLevelMap);
    for (const char* kept : {"AdMobClass", "AdColonyControllerB", "FBManager", "GeneralSharing"})
        EXPECT_NE(world().Find(kept), nullptr) << kept << " is kept across the scene load";
    // Asserted because the calls further down rely on both instances.
    ASSERT_TRUE(Connectivity::instance);
    ASSERT_TRUE(RewardedVideos::instance);
    EXPECT_EQ(probe.openRequests(), 1) << "the start asks whether the device is online";
    EXPECT_FALSE(Connectivity::IsOnline()) << "offline until a probe has come back";
    probe.AnswerAll(true);
    engine.RunFrames(1);
    EXPECT_TRUE(Connectivity::IsOnline());
    EXPECT_NE(world().Find("ButtonSceneBegin"), nullptr);
    EXPECT_FALSE(BoardOpen()) << "a player starts on the title screen";
}

TEST_F(MenuTest, BackFromPlayTheMenuOpensOnTheBoard) {
    GameData::isBackFromGamePlay = true;
    // The counter runs on across tests, so only its change from here on means something.
    const uint64_t painted = Picture::paintings();
    Open();
    engine.RunFrames(kOpenFrames);
    EXPECT_TRUE(BoardOpen());
    EXPECT_EQ(Picture::paintings(), painted) << "no landscape is painted for a Menu nobody sees";
    EXPECT_TRUE(GameData::isBackFromGamePlay) << "it stays set for the rest of the run";
}

// Distinct colours in a saved frame, sampled every 4 pixels.
size_t Colours(const std::string& path) {
    auto frame = LoadPicture(path);
    // An unreadable file counts as 0 colours and so fails the caller's minimum.
    if (!frame) return 0;
    std::set<uint32_t> seen;
    for (int y = 0; y < frame->height(); y += 4)
        for (int x = 0; x < frame->width(); x += 4) {
            const Rgba8 p = frame->At(x, y);
            // Packs the three channels into one number, so red 1, green 2, blue 3 gives 66051.
            // Alpha is left out, so it can't make two equal colours differ.
            seen.insert(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
        }
    return seen.size();
}

class MenuPicture : public MenuTest {
  protected:
    MenuPicture() : MenuTest(true) { pictures = true; }
    // The assertion inside leaves only this helper, not the test that called it, so a failed first
    // picture doesn't stop the second.
    void Save(const char* stem) {
        const std::string path = ::testing::TempDir() + "tallowfort_" + stem + ".png";
        ASSERT_TRUE(engine.SaveScreenshot(path)) << path;
        std::printf("menu picture: %s\n", path.c_str());
        EXPECT_GT(Colours(path), 200u) << path << " looks unfinished";
    }
};

TEST_F(MenuPicture, TheTitleScreenAndTheOpenBoard) {
    WriteSetting(keys::MapMax(1), 6);
    const int stars[] = {5, 4, 3, 5, 2};
    // Maps count from 1 and the array from 0: map 3 takes stars[2], which is 3. Map 6 is open but
    // has no stars.
    for (int m = 1; m <= 5; ++m) WriteSetting(keys::NumberStar(m, 1), stars[m - 1]);
    Open();
    engine.RunFrames(30);
    Save("menu");
    OpenBoard();
    // Gives the board time to settle before its picture is taken.
    engine.RunFrames(60);
    Save("menu_board");
}

}  // namespace
}  // namespace tf
