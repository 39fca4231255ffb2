/*
 * Wraps the game-services platform in free functions for reporting and showing scores, and signs
 * the player in at the start. GameServicesStart claims the single instance, survives scene loads
 * and runs a coroutine that waits for a network before asking for the sign-in. RankShow depends on
 * that sign-in having succeeded, while RankSubmitScore hands the score over without checking and
 * learns the outcome in its callback.
 */
#include "online/leaderboard.h"

#include "online/online_settings.h"
#include "platform/app/open_url.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/trace.h"
#include "platform/services/game_services.h"

namespace tf::leaderboard {

void RankSubmitScore(const std::string& leaderboardId, int score) {
    // The score is captured by value, so the callback can run after this function has returned.
    GameServices::Current().ReportScore(leaderboardId, score, [score](bool ok) {
        if (!ok) {
            log::Warning("Failed to Report!");
            return;
        }
        log::Info("Report successful!");
        TF_TRACE("scorePublished", {"score", score}, {"where", "leaderboard"});
    });
}

void RankShow(const std::string& leaderboardId) {
    GameServices& services = GameServices::Current();
    if (!services.IsSignedIn()) {
        log::Info("leaderboard: not shown, the player is not signed in");
        return;
    }
    services.ShowLeaderboard(leaderboardId);
}

bool MoreGame() {
    const std::string url = online::Address(online::kDeveloperPageLink);
    // An empty address gives false without calling OpenUrl.
    return !url.empty() && OpenUrl(url);
}

}  // namespace tf::leaderboard

namespace tf {

void GameServicesStart::Awake() {
    // A later copy stops here, so only the claimed instance starts the coroutine.
    if (!ClaimInstanceOrLeave(instance, this)) return;
    gameObject()->world()->DontDestroyOnLoad(gameObject());
    StartCoroutine(SignInWhenReachable());
}

Task GameServicesStart::SignInWhenReachable() {
    // There is no time limit: offline, the coroutine stays suspended here until a network is
    // reported.
    co_await WaitUntil([] { return GameServices::Current().IsNetworkReachable(); });
    GameServices& services = GameServices::Current();
    // Checked after the wait, as the player may have been signed in meanwhile.
    if (services.IsSignedIn()) co_return;
    services.SignIn([](bool ok, const SignedInPlayer& player) {
        // The player's id stays with the platform; the log names the player only.
        if (ok)
            log::Info("Authentication successful\nUsername: " + player.userName +
                      "\nIsUnderage: " + (player.underage ? "True" : "False"));
        else
            log::Info("Authentication failed");
    });
}

}  // namespace tf
