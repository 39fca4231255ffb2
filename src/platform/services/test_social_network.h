// The social network's test form: one user and their friends, each with an id, a name, a score
// and a picture, answering the graph paths and dialogs the game uses the way the network does.
// Answers wait in a queue until the test runs them, so a test decides what arrives when.
#pragma once

#include <deque>

#include "platform/services/social_network.h"

namespace tf {

struct TestSocialUser {
    std::string id;
    std::string name;
    int score = 0;                   // what /app/scores lists for them
    Color picture = Color::White();  // their 128 x 128 picture is this colour
    bool hasPicture = true;          // false: their picture request returns no image
};

class TestSocialNetwork final : public SocialNetwork {
  public:
    enum class InviteAnswer { sent, cancelled, error };

    TestSocialUser user{"1000", "Robin", 0, Color::Hex(0x3a6ea5), true};
    std::vector<TestSocialUser> friends;
    bool loggedIn = false;
    bool refuseLogin = false;               // the user closes the login screen
    bool declinePublish = false;            // the user refuses the publish permission
    std::vector<std::string> failingPaths;  // graph paths that answer with an error
    bool scoresWithoutData = false;         // /app/scores answers without a "data" list
    InviteAnswer inviteAnswer = InviteAnswer::sent;
    int friendsInvited = 2;

    void Init(std::function<void()> onInitialised, std::function<void(bool covered)> onCover) override;
    bool IsInitialised() const override { return initialised_; }
    bool IsLoggedIn() const override { return loggedIn; }
    AccessToken Token() const override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginAnswer done) override;
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions, LoginAnswer done) override;
    void GraphGet(const std::string& path, Answer done) override;
    void GraphPost(const std::string& path, const std::map<std::string, std::string>& form,
                   Answer done) override;
    void AppRequest(const std::string& message, const std::string& title, Answer done) override;
    void ShareLink(const std::string& url, Answer done) override;
    void LogAppEvent(const std::string& name, const std::map<std::string, int>& parameters) override;

    // Runs queued answers in order, also those queued while running, until none is left.
    void RunPending();
    size_t pending() const { return queue_.size(); }
    // The SDK's own screens cover (true) or uncover the game.
    void Cover(bool covered);

    // What the game asked for, in order.
    std::vector<std::string> requests;  // "GET /me", "POST /me/scores score=3", "DIALOG invite", ...
    std::vector<std::string> events;    // "game_played score=3"
    std::vector<std::string> permissionsGranted;

  private:
    void Later(std::function<void()> answer) { queue_.push_back(std::move(answer)); }
    SocialResult Get(const std::string& path) const;
    bool Fails(const std::string& path) const;
    std::deque<std::function<void()>> queue_;
    std::function<void(bool)> onCover_;
    bool initialised_ = false;
};

}  // namespace tf
