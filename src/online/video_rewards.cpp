/*
 * Turns a reward kind into its trace word, its card text and a yes or no on whether it belongs to
 * the scene.
 */
#include "online/video_rewards.h"

namespace tf {

const char* RewardKindName(RewardKind kind) {
    switch (kind) {
        case RewardKind::hearts:
            return "hearts";
        case RewardKind::levelMoney:
            return "money";
        case RewardKind::gcoin:
            return "gcoin";
        case RewardKind::giftWait:
            return "giftWait";
        case RewardKind::giftReplay:
            return "giftReplay";
    }
    // Reached just by a value outside the enumerators; without a default case, compilers can warn
    // when a new kind is left out of the switch.
    return "hearts";
}

std::string RewardText(RewardKind kind) {
    switch (kind) {
        case RewardKind::hearts:
            return "+" + std::to_string(RewardAmounts::hearts) + " hearts";
        case RewardKind::levelMoney:
            return "+" + std::to_string(RewardAmounts::levelMoney) + " money";
        case RewardKind::gcoin:
            return "+" + std::to_string(RewardAmounts::gcoin) + " Gcoin";
        case RewardKind::giftWait:
            return "The gift comes " + std::to_string(RewardAmounts::giftWaitHours) + " hours sooner";
        case RewardKind::giftReplay:
            return "Play the gift map again";
    }
    return "";
}

// A kind added to the enum counts as outliving the scene until it is listed here.
bool IsSceneReward(RewardKind kind) {
    return kind == RewardKind::hearts || kind == RewardKind::levelMoney || kind == RewardKind::giftReplay;
}

}  // namespace tf
