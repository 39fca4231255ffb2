// The online services' settings: service ids, the probe address, links and the reward break.
// Addresses and ids are settings so that a build can point elsewhere without a code change; the
// defaults are what this game ships with.
#pragma once

#include <string>

namespace tf::online {

struct TextSetting {
    const char* key;
    const char* def;
};

// Web addresses (only plain http or https addresses are ever used).
inline constexpr TextSetting kProbeAddress{"OnlineProbeAddress",
                                           "http://connectivitycheck.gstatic.com/generate_204"};
inline constexpr TextSetting kSocialPageLink{"SocialPageLink", "https://www.facebook.com/tallowfort2"};
inline constexpr TextSetting kSocialHomeLink{"SocialHomeLink", "https://www.facebook.com/"};
inline constexpr TextSetting kDeveloperPageLink{"DeveloperPageLink",
                                                "https://play.google.com/store/apps/dev?id=tallowfort"};
// Service ids.
inline constexpr TextSetting kVideoGameId{"RewardedVideoGameId", "tallowfort2-rewards"};
inline constexpr TextSetting kVideoPlacement{"RewardedVideoPlacement", "rewardedVideo"};
inline constexpr TextSetting kLeaderboardId{"LeaderboardId", "tallowfort2_highest_map"};
inline constexpr TextSetting kMobileAdsAppId{"MobileAdsAppId", "tallowfort2-mobile-ads"};
// Int settings: 1 on, 0 off.
inline constexpr const char* kVideoTestModeKey = "RewardedVideoTestMode";
inline constexpr const char* kRewardVideosKey = "RewardVideos";
// Float setting: how long the desktop's reward break counts down, in seconds.
inline constexpr const char* kRewardBreakSecondsKey = "RewardBreakSeconds";
inline constexpr float kRewardBreakSecondsDefault = 15;
inline constexpr float kRewardBreakSecondsMin = 1;
inline constexpr float kRewardBreakSecondsMax = 120;

// The stored text, or the default when the key is absent.
std::string Text(const TextSetting& setting);
// The stored address when it is a plain http or https address without spaces or control
// characters; otherwise an error line naming the key and the value, and an empty string.
std::string Address(const TextSetting& setting);
bool VideoTestMode();
// Whether the player wants reward videos at all ("RewardVideos" 0 turns them off).
bool RewardVideosOn();
// The countdown of the reward break; a stored value outside 1..120 s (or not a number) gets an
// error line naming the key and reads as the default.
float RewardBreakSeconds();

}  // namespace tf::online
