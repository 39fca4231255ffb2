// The online side of the Play-scene controls: the panels' online buttons (social page,
// invitations, sharing, rating, more games, leaderboard), the screenshot share, the level's
// rewarded videos (the money offer and the gift-map replay) and whether an outside service's
// screen covers the game. The online services fill them in when the Play scene is built; the
// defaults log that the action is not available, and no video is ever ready.
#pragma once

#include <functional>

namespace tf {

enum class OnlineAction { socialPage, inviteFriends, shareLink, rateGame, moreGames, leaderBoard };

const char* OnlineActionName(OnlineAction action);

// The rewarded videos the controls offer themselves.
enum class LevelVideo { levelMoney, giftReplay };

struct OnlineServices {
    // Runs the action; false when it could not be done.
    std::function<bool(OnlineAction)> request = ReportNotAvailable;
    // A video for the level money is ready and may be offered now (the spacing of videos holds).
    std::function<bool()> isRewardedVideoReady = [] { return false; };
    // A video for the gift-map replay is ready (it ignores the spacing).
    std::function<bool()> isGiftVideoReady = [] { return false; };
    // Shows the video; `onDelivered` runs once, only when it was watched to its end. False when
    // nothing was shown.
    std::function<bool(LevelVideo, std::function<void()> onDelivered)> showVideo = [](LevelVideo, auto) {
        ReportVideoNotAvailable();
        return false;
    };
    // Saves the screen as a picture and shares it.
    std::function<void()> shareScreenshot = [] { ReportNotAvailable(OnlineAction::shareLink); };
    // An outside service's screen (a reward break, a dialog) covers the game: its taps are not
    // the game's.
    std::function<bool()> isCovered = [] { return false; };

    static bool ReportNotAvailable(OnlineAction action);
    static void ReportVideoNotAvailable();
};

}  // namespace tf
