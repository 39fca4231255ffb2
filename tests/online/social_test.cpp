// The social network through its test form: the login chain, publishing the score, friends'
// scores and pictures for the map board, invitations, and what its screens do to the game.
#include <gtest/gtest.h>

#include "online/online_progress.h"
#include "online/progress_publisher.h"
#include "online/social.h"
#include "online_fixture.h"

namespace tf::test {
namespace {

// A friend as the addFriend hook received it. The id is the key by which later scores find the
// entry, and the list keeps the order of arrival.
struct Friend {
    std::string name, id;
    int score;
};

// Stands in for both sides of SocialManager: `social` plays the network and holds its answers
// until RunPending, and the GameProgress hooks record in members what the game would have been
// told. A test therefore sets up the network, calls the manager, runs the pending answers and then
// reads the members, the settings, the request list and the log.
class SocialTest : public OnlineFixture {
  protected:
    SocialTest() {
        // Reads the member at the time of the call, so a test may change highestMap after the
        // fixture is built.
        GameProgress().highestMap = [this] { return highestMap; };
        GameProgress().setUserPicture = [this](std::shared_ptr<const Picture> p) {
            userPicture = std::move(p);
        };
        // Runs for every friend added in any test, so the 128 by 128 picture is checked each time
        // and not in one test only.
        GameProgress().addFriend = [this](const std::string& n, const std::string& id, int s,
                                          std::shared_ptr<const Picture> p) {
            friends.push_back({n, id, s});
            EXPECT_TRUE(p && p->width() == 128 && p->height() == 128);
        };
        // Changes an entry already recorded; an unknown id adds nothing, so a friend wrongly sent
        // here instead of to addFriend would be missing from the list.
        GameProgress().setFriendScore = [this](const std::string& id, int s) {
            for (Friend& f : friends)
                if (f.id == id) f.score = s;
        };
        social.friends = {{"2001", "Ada", 4, Color::Hex(0xaa3333), true},
                          {"2002", "Bo", 7, Color::Hex(0x33aa33), true}};
        GameObject* o = world().CreateObject("FBManager");
        o->AddComponent<ProgressPublisher>();
        manager = o->AddComponent<SocialManager>();
    }
    ~SocialTest() override {
        SocialManager::instance = nullptr;
        ProgressPublisher::instance = nullptr;
        SocialManager::ResetForTests();
        // The hooks capture this fixture, so they must not stay in the global progress after it is
        // destroyed.
        GameProgress() = {};
    }
    // Counts the requests that begin with the prefix: rfind from position 0 can match only at the
    // start. "GET /2001/picture" therefore counts that picture whatever its query, and "POST"
    // counts every post.
    int Requests(const std::string& prefix) const {
        int n = 0;
        for (const std::string& r : social.requests) n += r.rfind(prefix, 0) == 0;
        return n;
    }
    // A key that was never stored reads as an empty string, which is how the refused login is
    // recognised.
    std::string Stored(const char* key) { return engine.settings().GetString(key); }

    SocialManager* manager = nullptr;
    int highestMap = 6;
    std::shared_ptr<const Picture> userPicture;
    std::vector<Friend> friends;
};

// The first RunPending finishes the start with nobody logged in, so everything checked below comes
// from FBLogin. The second carries the chain through to its end: user stored, callback run, score
// posted, pictures and friends fetched.
TEST_F(SocialTest, LoginStoresTheUserPublishesTheScoreAndFetchesFriends) {
    social.RunPending();  // initialised, nobody logged in
    int logins = 0;
    manager->loginCallBack = [&logins] { ++logins; };
    manager->FBLogin();
    social.RunPending();

    EXPECT_TRUE(social.IsLoggedIn());
    EXPECT_EQ(Stored("userID"), "1000");
    EXPECT_EQ(Stored("userName"), "Hi, Robin");
    // The published score is the highest map, 6 from the fixture.
    EXPECT_EQ(engine.settings().GetInt("userScore"), 6);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(social.user.score, 6) << "the score was posted";
    // At least one, since the login may lead to more than one post of the same score.
    EXPECT_GE(Requests("POST /me/scores score=6"), 1);
    ASSERT_FALSE(social.events.empty());
    EXPECT_EQ(social.events[0], "game_played score=6");
    ASSERT_TRUE(userPicture);
    EXPECT_EQ(userPicture->pivot.x, 0.5f);
    // The player's own entry is a friend like any other; the map board skips it by id.
    EXPECT_EQ(friends.size(), 3u);
    EXPECT_EQ(log.text().find("1000"), std::string::npos) << "no user id in the log";
    EXPECT_FALSE(EventsNamed("scorePublished").empty());
}

// Refusing the permission to publish does not undo the login: the user is stored as usual, and
// only the posts are left out.
TEST_F(SocialTest, DecliningThePublishPermissionLeavesTheScoreUnpublishedFromTheLogin) {
    social.declinePublish = true;
    manager->FBLogin();
    social.RunPending();
    EXPECT_TRUE(social.IsLoggedIn());
    EXPECT_EQ(Stored("userID"), "1000");
    EXPECT_EQ(Requests("POST"), 0);
    EXPECT_NE(log.text().find("Not Logged In Public Action"), std::string::npos);
}

TEST_F(SocialTest, ARefusedLoginChangesNothing) {
    social.refuseLogin = true;
    manager->FBLogin();
    social.RunPending();
    EXPECT_FALSE(social.IsLoggedIn());
    EXPECT_EQ(Stored("userID"), "");
    EXPECT_NE(log.text().find("Not Logged In"), std::string::npos);
}

// The first pass adds three entries and fetches each picture; the second finds the ids known and
// goes through setFriendScore, so the list keeps its length and Ada's score goes from 4 to 9.
TEST_F(SocialTest, AFriendSeenAgainOnlyGetsTheNewScore) {
    social.loggedIn = true;
    SocialManager::GetScores();
    social.RunPending();
    ASSERT_EQ(friends.size(), 3u);
    const int pictureRequests = Requests("GET /2001/picture");
    EXPECT_EQ(pictureRequests, 1);
    EXPECT_EQ(Requests("GET /2001/picture?g&width=128&height=128"), 1)
        << "the path as the network expects it";

    social.friends[0].score = 9;
    SocialManager::GetScores();
    social.RunPending();
    EXPECT_EQ(Requests("GET /2001/picture"), pictureRequests) << "the picture is not fetched again";
    ASSERT_EQ(friends.size(), 3u);
    // Ada is at index 1 here but at 0 in social.friends, because the player's own entry arrives
    // first.
    EXPECT_EQ(friends[1].score, 9);
}

// Both passes get a list without data, so the scene is the only difference between them: the count
// stays 0 outside the Menu and becomes 1 inside it.
TEST_F(SocialTest, TheFriendsCallbackRunsOnlyInTheMenuEvenForAListWithoutData) {
    social.loggedIn = true;
    social.scoresWithoutData = true;
    int refreshed = 0;
    SocialManager::userFriend = [&refreshed] { ++refreshed; };
    SocialManager::GetScores();
    social.RunPending();
    EXPECT_EQ(refreshed, 0) << "not in the Menu scene";

    world().RegisterScene("Menu", [](World&) {});
    world().LoadScene("Menu");
    // Lets the load take effect, so that the Menu is the current scene when the scores are asked
    // for.
    Frames(1);
    SocialManager::GetScores();
    social.RunPending();
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(friends.empty());
}

// Covers two ways to lack a picture: Bo has none, and the request for Ada's fails. Either way the
// friend is left out, so only the player's own entry remains.
TEST_F(SocialTest, AFriendWithoutAPictureIsNotAdded) {
    social.loggedIn = true;
    social.friends[1].hasPicture = false;
    social.failingPaths = {"/2001/picture?g&width=128&height=128"};
    SocialManager::GetScores();
    social.RunPending();
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].id, "1000");
    EXPECT_NE(log.text().find("LoadFriendImg: No Texture returned"), std::string::npos);
    EXPECT_NE(log.text().find(": for friend Ada"), std::string::npos);
}

TEST(SocialRules, PictureQuery) {
    struct Case {
        int width, height;
        const char* type;
        bool onlyUrl;
        const char* path;
    };
    // A size of zero or an empty type is left out. "?g" opens the query as soon as there is one
    // parameter, so each parameter can begin with "&" without knowing whether it is the first;
    // with no parameter the path ends at "picture".
    const Case cases[] = {
        {128, 128, "", false, "/42/picture?g&width=128&height=128"},
        {0, 0, "", false, "/42/picture"},
        {0, 64, "square", false, "/42/picture?g&height=64&type=square"},
        {50, 0, "", true, "/42/picture?g&width=50&redirect=false"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SocialManager::GetPictureQuery("42", c.width, c.height, c.type, c.onlyUrl), c.path);
}

// A score may come as a number or as digits in a string. A fraction is cut off, so 3.9 gives 3,
// and an entry without a score or a null entry gives 0.
TEST(SocialRules, ScoreFromEntryAndFriendsInvited) {
    EXPECT_EQ(SocialManager::GetScoreFromEntry({{"score", 7}}), 7);
    EXPECT_EQ(SocialManager::GetScoreFromEntry({{"score", "12"}}), 12);
    EXPECT_EQ(SocialManager::GetScoreFromEntry({{"score", 3.9}}), 3);
    EXPECT_EQ(SocialManager::GetScoreFromEntry({{"user", "x"}}), 0);
    EXPECT_EQ(SocialManager::GetScoreFromEntry(nullptr), 0);

    EXPECT_EQ(SocialManager::CountInvited(R"({"request":"420","to":"1,2"})"), 1);
    EXPECT_EQ(SocialManager::CountInvited(R"({"to":"1,2,3","request":"420"})"), 3);
    EXPECT_EQ(SocialManager::CountInvited(R"({"cancelled":true})"), 0) << "a short answer must not fail";
    EXPECT_EQ(SocialManager::CountInvited(""), 0);
}

// Three dialogs are opened in turn, each with a different answer. The callback runs for the first
// two, so the count ends at 2 and not 3.
TEST_F(SocialTest, InvitationCallsBackAfterSendingOrCancellingButNotOnAnError) {
    social.loggedIn = true;
    int refreshed = 0;
    manager->buttonInviteCallBack = [&refreshed] { ++refreshed; };
    for (auto answer : {TestSocialNetwork::InviteAnswer::sent, TestSocialNetwork::InviteAnswer::cancelled,
                        TestSocialNetwork::InviteAnswer::error}) {
        social.inviteAnswer = answer;
        manager->OnInviteFriendClicked();
        social.RunPending();
    }
    EXPECT_EQ(refreshed, 2);
    EXPECT_NE(log.text().find("Request sent"), std::string::npos);
    EXPECT_NE(log.text().find("Request cancelled"), std::string::npos);
    EXPECT_EQ(social.requests.front(),
              "DIALOG invite \"Play Tallowfort 2 with me!\" \"Tallowfort 2 is smashing! Check it out.\"");
    EXPECT_EQ(log.text().find("2000"), std::string::npos) << "invited friends' ids stay out of the log";
}

TEST_F(SocialTest, TheDesktopFormSaysPlainlyThatNobodyIsLoggedIn) {
    auto desktop = MakeDesktopSocialNetwork();
    // Takes the place of the fixture's network for this test. Nothing is pending in this form, so
    // the log can be read straight after FBLogin.
    ScopedService<SocialNetwork> installed{*desktop};
    manager->FBLogin();
    EXPECT_FALSE(SocialManager::IsLoggedIn());
    EXPECT_NE(log.text().find(kNotLoggedIn), std::string::npos);
}

// The manager is already built when loggedIn is set, but its start waits for RunPending and so
// finds a user. The order after that matters: the probe is answered, frames let the publisher act
// on the answer, and the last RunPending completes the post.
TEST_F(SocialTest, AUserLoggedInAtStartPublishesToTheSocialNetworkOnly) {
    social.loggedIn = true;
    social.RunPending();  // initialised with a user: publish (faceSubmit)
    probe.AnswerAll(true);
    Frames(2);
    social.RunPending();
    EXPECT_EQ(engine.settings().GetInt("userScore"), 6);
    EXPECT_EQ(Requests("POST /me/scores score=6"), 1);
    EXPECT_EQ(DesktopGameServices::Best("tallowfort2_highest_map").score, 0) << "no leaderboard";
}

// The network's own screens: covered, the Play scene's shared pause holds the game under its own
// type; uncovered, only that type resumes it.
struct FakePause {
    // The type that holds the pause, empty while nobody does.
    std::string owner;
    bool running = true;
    // Builds the take and release pair. Taking succeeds when the pause is free or already held by
    // the same type; otherwise it returns false and changes nothing. With "buttonPause" as owner,
    // a service screen is refused, and its later release is ignored because the owner differs.
    ServiceCover::Pause Seam() {
        return {[this](const std::string& type) {
                    if (!owner.empty() || !running) return owner == type;
                    owner = type;
                    running = false;
                    return true;
                },
                [this](const std::string& type) {
                    if (owner != type) return;
                    owner.clear();
                    running = true;
                }};
    }
};

TEST_F(SocialTest, CoverHoldsTheSharedPauseAndUncoverReleasesOnlyItsOwn) {
    FakePause pause;
    ServiceCover::SetPause(pause.Seam());
    social.Cover(true);
    EXPECT_EQ(pause.owner, kServiceScreenPause);
    EXPECT_FALSE(pause.running);
    // The fake never touches time, so a changed scale could only come from the cover itself.
    EXPECT_EQ(world().time().timeScale(), 1) << "the time scale is the pause's business";
    social.Cover(false);
    EXPECT_TRUE(pause.running);

    // The cover is now refused the pause, so uncovering must not end one it never held.
    pause.owner = "buttonPause";  // the player paused first
    pause.running = false;
    social.Cover(true);
    social.Cover(false);
    EXPECT_EQ(pause.owner, "buttonPause") << "a game paused by the player stays paused";
    EXPECT_FALSE(pause.running);
}

}  // namespace
}  // namespace tf::test
