// The desktop forms of the game services, the screen share and the online settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "online/online_progress.h"
#include "online/online_settings.h"
#include "online/progress_publisher.h"
#include "online/screen_sharing.h"
#include "online_fixture.h"
#include "platform/services/screen_share.h"

namespace fs = std::filesystem;

namespace tf::test {
namespace {

class DesktopServicesTest : public OnlineFixture {};

TEST_F(DesktopServicesTest, ALeaderboardKeepsTheBestScoreWithItsDate) {
    std::vector<bool> answers;
    auto report = [&](const std::string& id, long long score) {
        // Collects the answers in call order. The lower score of 3 is also answered with true: the
        // flag means the report was accepted, not that it set a new best.
        games.ReportScore(id, score, [&answers](bool ok) { answers.push_back(ok); });
    };
    report("board_1", 5);
    // The date moves on between the two reports, so a lower score that wrongly renewed the entry
    // would show 2027-03-09.
    games.today = [] { return std::string("2027-03-09"); };
    report("board_1", 3);
    // Ids with spaces or punctuation such as a semicolon, and the empty id, are refused; both are
    // answered with false.
    report("board 1; DROP", 9);
    report("", 9);
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false, false}));
    const LocalBest best = DesktopGameServices::Best("board_1");
    EXPECT_EQ(best.score, 5);
    EXPECT_EQ(best.date, "2027-03-04") << "a lower score keeps the date the best was reached";
}

TEST_F(DesktopServicesTest, PublishingNeedsAFreshProbeAndRecordsEachDifficulty) {
    int shown = 0;
    // Counts only requests for this one board, so opening another would leave the count at 0.
    games.presenter = [&shown](const std::string& id) { shown += id == "tallowfort2_highest_map"; };
    int map = 4;
    GameProgress().highestMap = [&map] { return map; };
    GameProgress().difficulty = [] { return 2; };
    // Only difficulty 2 has records. The rows below start at difficulty 1, so its values are
    // expected in rows[1] while rows[0] stays without a date.
    GameProgress().records.highestMap = [&map](int d) { return d == 2 ? map : 0; };
    GameProgress().records.stars = [](int d) { return d == 2 ? 11 : 0; };
    ProgressPublisher::today = [] { return std::string("2027-03-04"); };
    auto* publisher = world().CreateObject("Publisher")->AddComponent<ProgressPublisher>();

    publisher->CheckConnectToRank(SubmitType::showLeaderBoard);
    Frames(2);
    EXPECT_EQ(shown, 0) << "nothing before the probe answers";
    // A failed probe drops the request: no board is shown and no score is stored.
    probe.AnswerAll(false);
    Frames(2);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(DesktopGameServices::Best("tallowfort2_highest_map").score, 0);

    // The player has to ask again. Just one scorePublished event is expected at the end, so the
    // attempt that failed must not be caught up on later.
    publisher->CheckConnectToRank(SubmitType::showLeaderBoard);
    probe.AnswerAll(true);
    Frames(2);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(DesktopGameServices::Best("tallowfort2_highest_map").score, 4);
    const auto published = EventsNamed("scorePublished");
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].fields, (nlohmann::json{{"score", 4}, {"where", "leaderboard"}}));

    const std::vector<RecordRow> rows = PlayerRecords(GameProgress().records).Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].highestMap, 4);
    EXPECT_EQ(rows[1].mapDate, "2027-03-04");
    EXPECT_EQ(rows[1].stars, 11);
    EXPECT_EQ(rows[0].mapDate, "");

    // These are globals that outlive the test. The callbacks in GameProgress capture the local
    // variable map by reference, so leaving them set would let a later test read a dead variable.
    ProgressPublisher::instance = nullptr;
    ProgressPublisher::today = LocalDate;
    GameProgress() = {};
}

// A home folder of the test's own, with or without a user-dirs.dirs naming the pictures folder.
class ShareTest : public OnlineFixture {
  protected:
    ShareTest() {
        // The process id keeps test programs running at the same time apart; a folder left behind
        // under the same id is removed before use.
        home = fs::temp_directory_path() / ("tf-share-" + std::to_string(::getpid()));
        fs::remove_all(home);
        fs::create_directories(home / ".config");
        Set("HOME", home.string());
        // An empty value makes Set remove the variable, so the player's real configuration folder
        // is not consulted and the one under the test's HOME is used.
        Set("XDG_CONFIG_HOME", "");
    }
    ~ShareTest() override {
        // A variable that did not exist before is removed again rather than left as an empty
        // string, which programs can tell apart.
        for (const auto& [name, value] : saved_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        fs::remove_all(home);
    }
    void Set(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        // The old value is copied before the change below, since setenv may invalidate the pointer
        // that getenv returned.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value.empty() ? ::unsetenv(name.c_str()) : ::setenv(name.c_str(), value.c_str(), 1);
    }
    void UserDirs(const std::string& line) {
        // Opening the stream truncates the file, so each call replaces the line written before.
        std::ofstream(home / ".config" / "user-dirs.dirs") << line << "\n";
    }

    fs::path home;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(ShareTest, PicturesFolderComesFromUserDirsElseHomePictures) {
    // No user-dirs.dirs exists yet, so this is the fallback. The steps after it try a path below
    // $HOME, an absolute path, and $HOME alone, which leads back to the fallback.
    EXPECT_EQ(PlayerPicturesFolder(), (home / "Pictures").string());
    UserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"");
    EXPECT_EQ(PlayerPicturesFolder(), (home / "Bilder").string());
    UserDirs("XDG_PICTURES_DIR=\"/srv/shots\"");
    EXPECT_EQ(PlayerPicturesFolder(), "/srv/shots");
    UserDirs("XDG_PICTURES_DIR=\"$HOME/\"");
    EXPECT_EQ(PlayerPicturesFolder(), (home / "Pictures").string()) << "the home folder itself is not taken";
}

TEST_F(ShareTest, EachShareWritesANewTimeStampedPictureAndSaysWhere) {
    std::vector<std::string> written;
    // Takes the place of the real screen capture: it writes a small file, records the path and
    // returns true for success.
    auto share = MakeDesktopShare([&written](const std::string& path) {
        std::ofstream(path) << "png";
        written.push_back(path);
        return true;
    });
    // Declared after share, so it is destroyed first and the service is withdrawn before the
    // object it refers to goes away.
    ScopedService<ScreenShare> installed{*share};
    auto* sharing = world().CreateObject("GeneralSharing")->AddComponent<ScreenSharing>();
    int saved = 0;
    // Only the first call passes a callback. The count of 1 below shows that it runs once and is
    // not repeated for the second share.
    sharing->OnShareTextWithImage([&saved] { ++saved; });
    sharing->OnShareTextWithImage();
    Frames(1);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_NE(written[0], written[1]) << "a second share in the same second does not overwrite the first";
    for (const std::string& file : written) {
        EXPECT_EQ(fs::path(file).parent_path(), home / "Pictures" / "Tallowfort 2");
        EXPECT_EQ(fs::path(file).extension(), ".png");
        // rfind with position 0 tests for a prefix; the 20 at its end is the start of the year.
        EXPECT_EQ(fs::path(file).filename().string().rfind("Tallowfort 2 20", 0), 0u) << file;
    }
    EXPECT_EQ(saved, 1);
    const auto shares = EventsNamed("share");
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].fields["file"], written[0]);
    EXPECT_NE(log.text().find("Screenshot saved: " + written[1]), std::string::npos);
    ScreenSharing::instance = nullptr;
}

TEST_F(ShareTest, AFailedCaptureIsReportedNotShared) {
    // Returning false stands for a capture that failed; then no share event may be logged, only
    // the error message.
    auto share = MakeDesktopShare([](const std::string&) { return false; });
    ScopedService<ScreenShare> installed{*share};
    auto* sharing = world().CreateObject("GeneralSharing")->AddComponent<ScreenSharing>();
    sharing->OnShareTextWithImage();
    Frames(1);
    EXPECT_TRUE(EventsNamed("share").empty());
    EXPECT_NE(log.text().find("The screenshot could not be saved"), std::string::npos);
    ScreenSharing::instance = nullptr;
}

TEST(ShotFileName, IsTheLocalDateAndTime) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 127 and 0 mean January 2027. Day, hour,
    // minute and second are plain values, padded to two digits in the name.
    t.tm_year = 127;
    t.tm_mon = 0;
    t.tm_mday = 31;
    t.tm_hour = 18;
    t.tm_min = 5;
    t.tm_sec = 9;
    EXPECT_EQ(ShotFileName(t), "Tallowfort 2 2027-01-31 18.05.09.png");
}

TEST_F(DesktopServicesTest, OnlyPlainWebAddressesAreUsedAsLinks) {
    struct Case {
        const char* value;
        bool used;
    };
    // The refused values include other schemes as well as https addresses spoiled by a space or a
    // control character. In "\x01y" the escape ends before the y, which is not a hex digit.
    for (const Case& c :
         {Case{"https://example.org/tallowfort", true}, Case{"http://example.org", true},
          Case{"javascript:alert(1)", false}, Case{"https://a b", false}, Case{"https://x\x01y", false},
          Case{"file:///home", false}, Case{"; rm -rf ~", false}}) {
        engine.settings().SetString("DeveloperPageLink", c.value);
        // Address returns an empty string for a refused value, so being non-empty means the link
        // would be used.
        EXPECT_EQ(!online::Address(online::kDeveloperPageLink).empty(), c.used) << c.value;
    }
    EXPECT_NE(log.text().find("setting \"DeveloperPageLink\""), std::string::npos);
}

}  // namespace
}  // namespace tf::test
