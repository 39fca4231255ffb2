#include "menu/menu_services.h"

#include <utility>

#include "level/button_game_services.h"
#include "menu/start_services.h"
#include "platform/app/open_url.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace tf {

MenuServices MenuServices::Game() {
    MenuServices s;
    s.checkInternet = [] {
        if (AdMobClass* probe = AdMobClass::instance.Get()) probe->CheckInternet();
    };
    s.isConnected = [] {
        const AdMobClass* probe = AdMobClass::instance.Get();
        return probe && probe->isConnect;
    };
    s.isSocialLoggedIn = [] { return false; };
    s.socialLogin = [](Callback) { log::Info("online: social login not available"); };
    s.inviteFriends = [](Callback) { OnlineServices::ReportNotAvailable(OnlineAction::inviteFriends); };
    s.shareScreenshot = [](Callback) { OnlineServices::ReportNotAvailable(OnlineAction::shareLink); };
    s.showGiftVideo = [](Callback onReward) {
        AdColonyControllerB* videos = AdColonyControllerB::instance.Get();
        if (!videos) {
            log::Info("online: gift video not available");
            return;
        }
        videos->rewardCallback = std::move(onReward);
        videos->ShowAdColony();
    };
    s.openUrl = OpenUrl;
    s.quit = [] {
        if (Engine* engine = Engine::CurrentOrNull()) engine->RequestQuit();
    };
    return s;
}

}  // namespace tf
