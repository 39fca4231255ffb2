/*
 * Fills the table of calls with the running game's services. The gift video and quitting look up
 * their object at the moment of the call, so the table can be made before those objects exist; the
 * other entries are plain functions.
 */
#include "menu/menu_services.h"

#include <utility>

#include "online/connectivity.h"
#include "online/online_actions.h"
#include "online/rewarded_videos.h"
#include "online/service_cover.h"
#include "online/social.h"
#include "platform/app/open_url.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace tf {

MenuServices MenuServices::Game() {
    MenuServices s;
    s.checkInternet = Connectivity::Check;
    s.isConnected = Connectivity::IsOnline;
    s.isSocialLoggedIn = SocialManager::IsLoggedIn;
    s.socialLogin = online_actions::WithSocialLogin;
    s.inviteFriends = online_actions::InviteFriends;
    s.shareScreenshot = online_actions::ShareScreen;
    s.showGiftVideo = [](Callback onReward) {
        // Without a videos object the test stops before ShowVideo, so the reward callback is
        // dropped without running.
        RewardedVideos* videos = RewardedVideos::instance.Get();
        if (!videos || !videos->ShowVideo(RewardKind::giftWait, std::move(onReward)))
            log::Info("Menu: no gift video is ready");
    };
    s.isCovered = ServiceCover::IsCovered;
    s.openUrl = OpenUrl;
    s.quit = [] {
        if (Engine* engine = Engine::CurrentOrNull()) engine->RequestQuit();
    };
    return s;
}

}  // namespace tf
