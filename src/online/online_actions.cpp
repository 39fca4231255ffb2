/*
 * Carries out the online buttons' actions by handing them to the social manager, the screen
 * sharing or the browser. Work that must wait for the player is stored as a callback on
 * SocialManager before the dialog is opened, and each new request replaces the callback stored
 * there.
 */
#include "online/online_actions.h"

#include <utility>

#include "online/online_notice.h"
#include "online/progress_publisher.h"
#include "online/screen_sharing.h"
#include "online/social.h"
#include "platform/app/open_url.h"

namespace tf::online_actions {

void WithSocialLogin(std::function<void()> then) {
    SocialManager* social = SocialManager::instance.Get();
    if (!social) {
        OnlineNotice::Show("Not logged in: the social network is not available");
        return;
    }
    if (SocialManager::IsLoggedIn()) {
        if (then) then();
        return;
    }
    // Stored before FBLogin, so the callback is in place even if the login answers immediately.
    social->loginCallBack = std::move(then);
    social->FBLogin();
}

void InviteFriends(std::function<void()> onInvited) {
    SocialManager* social = SocialManager::instance.Get();
    if (!social) return;
    // Assigned even when empty, which drops an earlier caller's callback; ShareScreen instead
    // leaves the stored one alone when it is given none.
    social->buttonInviteCallBack = std::move(onInvited);
    social->OnInviteFriendClicked();
    SocialManager::GetInfomationUser1();
}

void OpenSocialPage() {
    OpenPage(online::Address(online::kSocialPageLink), "the game's social page");
}

void ShareScreen(std::function<void()> onInvited) {
    if (onInvited)
        if (SocialManager* social = SocialManager::instance.Get())
            social->buttonInviteCallBack = std::move(onInvited);
    if (ScreenSharing* sharing = ScreenSharing::instance.Get())
        sharing->OnShareTextWithImage();
    else
        OnlineNotice::Show("The screenshot could not be saved: sharing is not available");
}

bool OpenPage(const std::string& url, const std::string& what) {
    if (!url.empty() && OpenUrl(url)) return true;
    // The address is appended only when there is one; with an empty url the notice ends after
    // `what`.
    OnlineNotice::Show("Could not open " + what + (url.empty() ? "" : ": " + url));
    return false;
}

void ShowLeaderboard() {
    ProgressPublisher::RankShow();
}

}  // namespace tf::online_actions
