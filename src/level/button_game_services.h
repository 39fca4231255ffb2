// The online actions of the Play-scene panels (social page, invitations, sharing, rating, more
// games, leaderboard) and the rewarded video. They are not built yet: the defaults log the
// action and report that it is not available.
#pragma once

#include <functional>

namespace tf {

enum class OnlineAction { socialPage, inviteFriends, shareLink, rateGame, moreGames, leaderBoard };

const char* OnlineActionName(OnlineAction action);

struct OnlineServices {
    // Runs the action; false when it could not be done.
    std::function<bool(OnlineAction)> request = ReportNotAvailable;
    std::function<bool()> isRewardedVideoReady = [] { return false; };
    // Shows a rewarded video; `onFinished` runs when it was watched to the end.
    std::function<void(std::function<void()> onFinished)> showRewardedVideo = [](auto) {
        ReportVideoNotAvailable();
    };

    static bool ReportNotAvailable(OnlineAction action);
    static void ReportVideoNotAvailable();
};

}  // namespace tf
