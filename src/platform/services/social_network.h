// The social network's SDK: initialisation, the logged-in user's token, logins that ask for
// permissions, graph GET and POST requests, the invitation and link-share dialogs and analytics
// events. Answers come later, on the main thread.
//
// The desktop has no social network: its form is never logged in, and every login, request and
// dialog answers at once with the error kNotLoggedIn. The test form plays a network with one user
// and their friends, so that everything the game does with one runs in tests.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/services/installed_service.h"

namespace tf {

inline constexpr const char* kNotLoggedIn = "not logged in: this computer has no social network";

struct AccessToken {
    std::string userId;
    std::vector<std::string> permissions;
};

struct LoginResult {
    bool loggedIn = false;
    bool cancelled = false;
    std::string error;  // empty when none was given
};

// What a graph request or a dialog gives back.
struct SocialResult {
    std::string error;                       // empty on success
    std::string rawResult;                   // the answer's text
    nlohmann::json data;                     // the answer as a dictionary (null when it is not one)
    std::shared_ptr<const Picture> texture;  // picture requests only
};

class SocialNetwork : public InstalledService<SocialNetwork> {
  public:
    using Answer = std::function<void(const SocialResult&)>;
    using LoginAnswer = std::function<void(const LoginResult&)>;

    virtual ~SocialNetwork();

    // `onInitialised` once the SDK is ready; `onCover` whenever the SDK's own screens cover (true)
    // or uncover (false) the game.
    virtual void Init(std::function<void()> onInitialised, std::function<void(bool covered)> onCover) = 0;
    virtual bool IsInitialised() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual AccessToken Token() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginAnswer done) = 0;
    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                             LoginAnswer done) = 0;
    virtual void GraphGet(const std::string& path, Answer done) = 0;
    virtual void GraphPost(const std::string& path, const std::map<std::string, std::string>& form,
                           Answer done) = 0;
    virtual void AppRequest(const std::string& message, const std::string& title, Answer done) = 0;
    virtual void ShareLink(const std::string& url, Answer done) = 0;
    virtual void LogAppEvent(const std::string& name, const std::map<std::string, int>& parameters) = 0;

    // The desktop form.
    static std::unique_ptr<SocialNetwork> MakeFallback();
};

std::unique_ptr<SocialNetwork> MakeDesktopSocialNetwork();

}  // namespace tf
