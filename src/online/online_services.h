// The forms of the outside services a run uses, chosen once at start: the reward break for
// rewarded videos in a window (never headless, with --no-rewards or with "RewardVideos" 0), the
// libcurl probe, and the desktop's game services, social network, screen share and advert start.
// Game code only ever sees the interfaces.
#pragma once

#include <memory>

namespace tf {

class Engine;

struct OnlineChoice {
    bool headless = true;
    bool noRewards = false;
};

class OnlineServicesInstalled {
  public:
    virtual ~OnlineServicesInstalled();
};

// Installed for as long as the result lives; the engine must outlive it.
std::unique_ptr<OnlineServicesInstalled> InstallOnlineServices(Engine& engine, OnlineChoice choice);

}  // namespace tf
