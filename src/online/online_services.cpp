/*
 * Picks the concrete services of a run and makes each reachable through its interface's
 * SetCurrent. InstallOnlineServices returns one Installed object that owns them: its constructor
 * sets the current pointers and its destructor clears them. The choices are made once, during
 * construction, and hold until that object is destroyed.
 */
#include "online/online_services.h"

#include "online/online_settings.h"
#include "online/records_board.h"
#include "online/reward_break.h"
#include "online/service_cover.h"
#include "platform/engine.h"
#include "platform/services/connectivity_probe.h"
#include "platform/services/game_services.h"
#include "platform/services/mobile_ads.h"
#include "platform/services/screen_share.h"
#include "platform/services/social_network.h"

namespace tf {

OnlineServicesInstalled::~OnlineServicesInstalled() = default;

namespace {

std::unique_ptr<HttpProbe> ChooseProbe(const OnlineChoice& choice) {
    if (choice.headless) return MakeOfflineProbe("a headless run does not go online");
    return MakeCurlProbe();
}

// The first reason that applies gives the text, so a headless run with noRewards set reports the
// headless one. The setting is read only here: changing it later in the run does not swap the
// service.
std::unique_ptr<RewardedVideo> ChooseVideo(const OnlineChoice& choice) {
    if (choice.headless) return MakeUnavailableVideo("a headless run shows no reward break");
    if (choice.noRewards) return MakeUnavailableVideo("--no-rewards");
    if (!online::RewardVideosOn()) return MakeUnavailableVideo("the setting \"RewardVideos\" is 0");
    return std::make_unique<RewardBreak>();
}

class Installed final : public OnlineServicesInstalled {
  public:
    // The share's function captures `engine` by reference and uses it for each later screenshot,
    // which is why the engine has to outlive this object.
    Installed(Engine& engine, const OnlineChoice& choice)
        : video_(ChooseVideo(choice)),
          probe_(ChooseProbe(choice)),
          games_(std::make_unique<DesktopGameServices>()),
          social_(MakeDesktopSocialNetwork()),
          share_(
              MakeDesktopShare([&engine](const std::string& path) { return engine.SaveScreenshot(path); })),
          ads_(MobileAds::MakeFallback()) {
        // The string handed to the presenter is ignored: the same records board shows whatever it
        // holds.
        games_->presenter = [](const std::string&) { RecordsBoard::Show(); };
        RewardedVideo::SetCurrent(video_.get());
        HttpProbe::SetCurrent(probe_.get());
        GameServices::SetCurrent(games_.get());
        SocialNetwork::SetCurrent(social_.get());
        ScreenShare::SetCurrent(share_.get());
        MobileAds::SetCurrent(ads_.get());
    }
    // This body runs before the unique_ptr members are destroyed, so the current pointers are
    // cleared while the services still exist.
    ~Installed() override {
        RewardedVideo::SetCurrent(nullptr);
        HttpProbe::SetCurrent(nullptr);
        GameServices::SetCurrent(nullptr);
        SocialNetwork::SetCurrent(nullptr);
        ScreenShare::SetCurrent(nullptr);
        MobileAds::SetCurrent(nullptr);
        ServiceCover::Reset();
    }

  private:
    std::unique_ptr<RewardedVideo> video_;
    std::unique_ptr<HttpProbe> probe_;
    std::unique_ptr<DesktopGameServices> games_;
    std::unique_ptr<SocialNetwork> social_;
    std::unique_ptr<ScreenShare> share_;
    std::unique_ptr<MobileAds> ads_;
};

}  // namespace

std::unique_ptr<OnlineServicesInstalled> InstallOnlineServices(Engine& engine, OnlineChoice choice) {
    return std::make_unique<Installed>(engine, choice);
}

}  // namespace tf
