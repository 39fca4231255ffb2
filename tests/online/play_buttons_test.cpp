// The online buttons of the Play scene's panel as a player meets them: each answers something
// the player can see: the no-connection notice when the probe says offline, otherwise the page
// in the browser (never in a headless run, so a notice says so), the records board, the social
// network's answer; and the screenshot button writes a picture into the pictures folder.
#include <algorithm>
#include <filesystem>

#include "online/records_board.h"
#include "play_online_fixture.h"

namespace tf::test {
namespace {

// Taps the settings panel's buttons through the panel's camera and reads back what the player
// would see: the no-connection text, the general notice, the records board or a saved picture. The
// tests load a map and open the settings panel first, since the buttons belong to it, and those
// about the network then set the probe's answer. The two kinds of notice are checked against each
// other, so a button that gives the wrong one fails.
class PlayButtonsTest : public PlayOnlineTest {
  protected:
    PlayButtonsTest() {
        // The fixture's presenter calls this after noting the board's id, so a leaderboard request
        // opens the real RecordsBoard and also leaves an entry in boardsShown.
        showRecords = [] { RecordsBoard::Show(); };
    }
    void TapPanel(const std::string& name) { Tap(name, kPanelCamera); }
};

TEST_F(PlayButtonsTest, OfflineEveryOnlineButtonShowsTheNoConnectionNotice) {
    LoadMap();
    OpenSettings();
    SetOnline(false);
    for (const char* name : {"Rate Game", "More_Game", "InviteFace", "FaceBook", "ButtonLeaderBoard"}) {
        SCOPED_TRACE(name);
        Frames(200);  // the last notice has faded
        // The five buttons share one text, so a notice left from the previous button would pass
        // for this one's answer. InternetNotice() gives an empty string once the text's alpha
        // reaches 0.
        ASSERT_EQ(InternetNotice(), "");
        TapPanel(name);
        EXPECT_EQ(InternetNotice(), "You need to connect internet.");
        EXPECT_EQ(OnlineNotice::Showing(), "");
        // Stays empty because the presenter was not called: offline, the leaderboard button stops
        // before any board is asked for.
        EXPECT_TRUE(boardsShown.empty());
    }
}

TEST_F(PlayButtonsTest, OnlineEachButtonAnswersThePlayer) {
    struct Case {
        const char* button;
        const char* notice;
        const char* logged;
    };
    const Case cases[] = {
        {"Rate Game", "Could not open the store page: https://play.google.com/store/apps/details?id=",
         "open url: https://play.google.com/store/apps/details?id=com.tallowfort.tallowfort2 (not opened"},
        {"More_Game", "Could not open the maker's page: https://", "(not opened in a headless run)"},
        {"InviteFace", "Not logged in: this computer has no social network", "Not Logged In"},
        {"FaceBook", "Not logged in: this computer has no social network", "Not Logged In"},
    };
    LoadMap();
    OpenSettings();
    SetOnline(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // InviteFace and FaceBook expect the same log text, so without this the line from the
        // first would satisfy the second.
        log::ClearCaptured();
        TapPanel(c.button);
        // rfind from position 0 can only match at the start, so this is a prefix test: the rest of
        // the address may vary.
        EXPECT_EQ(OnlineNotice::Showing().rfind(c.notice, 0), 0u) << OnlineNotice::Showing();
        EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text();
        EXPECT_EQ(InternetNotice(), "");
    }
}

TEST_F(PlayButtonsTest, TheLeaderboardButtonPublishesTheScoreAndShowsTheRecordsBoard) {
    // Only the first difficulty gets progress: highest map 4, and 3 + 5 stars, which the board
    // must show as "Map 4" and "8". Row 3 has nothing stored and must say so.
    WriteSetting(keys::MapMax(1), 4);
    WriteSetting(keys::NumberStar(1, 1), 3);
    WriteSetting(keys::NumberStar(2, 1), 5);
    LoadMap();
    OpenSettings();
    SetOnline(true);
    TapPanel("ButtonLeaderBoard");
    probe.AnswerAll(true);  // publishing asks afresh
    Frames(2);
    ASSERT_EQ(boardsShown.size(), 1u);
    ASSERT_TRUE(Shown("RecordsBoard"));
    EXPECT_EQ(DesktopGameServices::Best("tallowfort2_highest_map").score, 4);
    EXPECT_TRUE(SawEvent(R"(scorePublished {"score":4,"where":"leaderboard"})"));
    auto text = [this](const char* cell) {
        GameObject* o = world().Find("RecordsBoard")->FindChild(cell);
        return o ? o->GetComponent<TextRenderer>()->text : std::string("(none)");
    };
    EXPECT_EQ(text("Difficulty1"), "Normal");
    EXPECT_EQ(text("Map1"), "Map 4");
    EXPECT_EQ(text("Map1Date"), "since 2027-03-04");
    EXPECT_EQ(text("Stars1"), "8");
    EXPECT_EQ(text("Difficulty3"), "Very hard");
    EXPECT_EQ(text("Map3"), "Not played yet") << "never published on very hard";
    EXPECT_EQ(text("Map3Date"), "");
    EXPECT_TRUE(ServiceCover::IsCovered());

    // Aims at a button of the settings panel beneath the board. Were the cover not blocking it,
    // the tap could leave the map or open a question, which the next two checks would notice.
    TapPanel("Back To Map");
    EXPECT_EQ(world().activeScene(), kPlayScene);
    EXPECT_FALSE(Shown("wellcomClose")) << "the panel under the board takes no tap";
    // The board is drawn by its own camera, so the place of its Close button must be worked out
    // through that one and not the panel's.
    Tap("Close", "RecordsBoardCamera");
    EXPECT_FALSE(Shown("RecordsBoard"));
    EXPECT_FALSE(ServiceCover::IsCovered());
    EXPECT_TRUE(Controls().isSetting) << "the settings panel is still open under it";

    TapPanel("ButtonLeaderBoard");
    probe.AnswerAll(true);
    Frames(2);
    ASSERT_TRUE(Shown("RecordsBoard"));
    Back();
    EXPECT_FALSE(Shown("RecordsBoard")) << "the back key closes it too";
}

TEST_F(PlayButtonsTest, WithALoggedInUserTheInviteButtonOpensTheInvitation) {
    TestSocialNetwork social;
    social.loggedIn = true;
    // Declared after the network it installs, so it is destroyed first and the service does not
    // outlive its object.
    ScopedService<SocialNetwork> socialInstalled{social};
    LoadMap();
    OpenSettings();
    SetOnline(true);
    TapPanel("InviteFace");
    // The test network holds its answers until told to deliver them; the request and the log line
    // are checked only after that.
    social.RunPending();
    EXPECT_NE(std::find_if(social.requests.begin(), social.requests.end(),
                           [](const std::string& r) { return r.rfind("DIALOG invite", 0) == 0; }),
              social.requests.end());
    EXPECT_NE(log.text().find("Request sent"), std::string::npos);
}

class ScreenshotTest : public PlayOnlineTest {
  protected:
    // Turns on the engine's video flag, which PlayOnlineTest leaves off by default; the picture is
    // taken by the engine's own SaveScreenshot.
    ScreenshotTest() : PlayOnlineTest(true) {}
};

TEST_F(ScreenshotTest, ThePausedGamesScreenshotButtonWritesAPictureIntoThePicturesFolder) {
    LoadMap();
    EXPECT_FALSE(Shown("ButtonScreenShot")) << "hidden while the game runs";
    OpenSettings();
    ASSERT_TRUE(Shown("ButtonScreenShot"));
    // Two frames instead of the usual four, to look while the flash is still up; ten more frames
    // then see it gone.
    Tap("ButtonScreenShot", kPanelCamera, 2);
    EXPECT_TRUE(Shown("obj_WhenScreenShot")) << "the white flash";
    Frames(10);
    EXPECT_FALSE(Shown("obj_WhenScreenShot"));
    std::vector<std::filesystem::path> written;
    // The search is recursive because the picture lands in a subfolder. The root is named after
    // this process and test, so the count of one cannot include another test's pictures.
    for (const auto& e : std::filesystem::recursive_directory_iterator(pictures))
        if (e.path().extension() == ".png") written.push_back(e.path());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].parent_path().filename(), "Tallowfort 2");
    EXPECT_GT(std::filesystem::file_size(written[0]), 1000u);
    EXPECT_EQ(OnlineNotice::Showing(), "Screenshot saved: " + written[0].string());
    EXPECT_TRUE(SawEvent("share " + nlohmann::json{{"file", written[0].string()}}.dump()));
}

}  // namespace
}  // namespace tf::test
