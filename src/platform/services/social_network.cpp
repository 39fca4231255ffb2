/*
 * Implements the form for a computer with no network. Init succeeds and answers inside the call,
 * so code waiting for it goes on, while logins, requests and dialogs go to the Refuse overload
 * that fits their callback. That also answers inside the call, so a caller must have its own state
 * ready before asking. App events are dropped.
 */
#include "platform/services/social_network.h"

namespace tf {

SocialNetwork::~SocialNetwork() = default;

std::unique_ptr<SocialNetwork> SocialNetwork::MakeFallback() {
    return MakeDesktopSocialNetwork();
}

namespace {

class DesktopSocialNetwork final : public SocialNetwork {
  public:
    void Init(std::function<void()> onInitialised, std::function<void(bool)>) override {
        initialised_ = true;
        if (onInitialised) onInitialised();
    }
    bool IsInitialised() const override { return initialised_; }
    bool IsLoggedIn() const override { return false; }
    AccessToken Token() const override { return {}; }
    void LogInWithReadPermissions(const std::vector<std::string>&, LoginAnswer done) override {
        Refuse(done);
    }
    void LogInWithPublishPermissions(const std::vector<std::string>&, LoginAnswer done) override {
        Refuse(done);
    }
    void GraphGet(const std::string&, Answer done) override { Refuse(done); }
    void GraphPost(const std::string&, const std::map<std::string, std::string>&, Answer done) override {
        Refuse(done);
    }
    void AppRequest(const std::string&, const std::string&, Answer done) override { Refuse(done); }
    void ShareLink(const std::string&, Answer done) override { Refuse(done); }
    void LogAppEvent(const std::string&, const std::map<std::string, int>&) override {}

  private:
    // Leaves cancelled false, so a caller can tell this refusal from a player backing out.
    static void Refuse(const LoginAnswer& done) {
        if (done) done(LoginResult{false, false, kNotLoggedIn});
    }
    // The data is null here, so callers should look at error before reading any key.
    static void Refuse(const Answer& done) {
        if (done) done(SocialResult{kNotLoggedIn, "", nullptr, nullptr});
    }
    bool initialised_ = false;
};

}  // namespace

std::unique_ptr<SocialNetwork> MakeDesktopSocialNetwork() {
    return std::make_unique<DesktopSocialNetwork>();
}

}  // namespace tf
