// The social network as the game uses it: the login with its read and publish permissions, the
// user's name and picture, the friends' scores and pictures (at most one picture request per
// friend in a process) for the map board's badges, publishing the player's score, invitations and
// the link share. One instance for the process, kept across scene loads; a later copy removes
// itself. Everything reaches the network through SocialNetwork::Current().
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/picture.h"
#include "platform/services/social_network.h"

namespace tf {

class SocialManager : public ComponentT<SocialManager, Behaviour> {
  public:
    static inline Handle<SocialManager> instance;

    // --- Process-wide, as the network's state is.
    // Pictures fetched in this process, by user id: an id here is not fetched again.
    static inline std::map<std::string, std::shared_ptr<const Picture>> dic_FriendImages;
    static inline std::function<void()> userDisplay;  // once the user's picture arrived; then cleared
    static inline std::function<void()> userFriend;   // after each friends' list, in the Menu scene
    static inline std::function<void(int invited)> inviteCallBack;
    static const std::vector<std::string> readPermissions;     // "public_profile", "user_friends"
    static const std::vector<std::string> publishPermissions;  // "publish_actions"

    std::function<void()> loginCallBack;         // after a login, once the user's data arrived
    std::function<void()> buttonInviteCallBack;  // after an invitation or a share while logged in

    void Awake() override;

    void FBLogin();
    void SubmitScore();
    void OnInviteFriendClicked();
    void FBShare1();
    static bool IsLoggedIn();

    static void GetInfomationUser1();
    static void GetScores();
    static int GetScoreFromEntry(const nlohmann::json& entry);
    // "/{id}/picture", then "?g" and "&width=", "&height=", "&type=", "&redirect=false" for what is
    // given (width or height 0 and an empty type are not given).
    static std::string GetPictureQuery(const std::string& id, int width, int height, const std::string& type,
                                       bool onlyURL);
    // How many friends an invitation's raw answer names (0 when it names none or is short).
    static int CountInvited(const std::string& rawResult);

    // Forgets the process-wide state (tests).
    static void ResetForTests();

  private:
    void SetUpUserCallBack();
    void SetUpFriendCallBack();
    void InviteCallBack(int invited);
    static void AppRequestCallback(const SocialResult& result);
};

}  // namespace tf
