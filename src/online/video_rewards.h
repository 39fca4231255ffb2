// What a watched rewarded video gives, and how far apart videos are offered.
#pragma once

#include <string>

namespace tf {

enum class RewardKind { hearts, levelMoney, gcoin, giftWait, giftReplay };

// "hearts", "money", "gcoin", "giftWait", "giftReplay": the words of the trace.
const char* RewardKindName(RewardKind kind);
// What the reward break's card says the video earns.
std::string RewardText(RewardKind kind);
// Rewards that only make sense in the scene that offered them (the level's hearts and money, a
// replay of the map just played); the others change stored progress and outlive the scene.
bool IsSceneReward(RewardKind kind);

struct RewardAmounts {
    static constexpr int hearts = 3;
    static constexpr int levelMoney = 300;
    static constexpr int gcoin = 200;
    static constexpr int giftWaitHours = 2;
};

// Game seconds from now before the next video is offered (the gift video and the gift-map replay
// ignore them).
struct VideoSpacing {
    static constexpr float atStart = 68;
    static constexpr float playScene = 100;
    static constexpr float afterVideo = 86;
    static constexpr float afterGcoin = 100000;
};

// Hearts below this, the heart video is offered.
inline constexpr int kHeartVideoBelow = 20;

}  // namespace tf
