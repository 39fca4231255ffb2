/*
 * Puts online actions into words for the log and supplies OnlineServices' defaults: a request is
 * logged and answered with false, and a video request is only logged, so its finish callback does
 * not run.
 */
#include "level/button_game_services.h"

#include <string>

#include "platform/core/log.h"

namespace tf {

const char* OnlineActionName(OnlineAction action) {
    switch (action) {
        case OnlineAction::socialPage:
            return "social page";
        case OnlineAction::inviteFriends:
            return "invite friends";
        case OnlineAction::shareLink:
            return "share";
        case OnlineAction::rateGame:
            return "rate game";
        case OnlineAction::moreGames:
            return "more games";
        case OnlineAction::leaderBoard:
            return "leaderboard";
    }
    // Reached only by a value outside the enumeration, since each listed action returns above.
    return "unknown";
}

bool OnlineServices::ReportNotAvailable(OnlineAction action) {
    log::Info(std::string("online: ") + OnlineActionName(action) + " not available");
    return false;
}

void OnlineServices::ReportVideoNotAvailable() {
    log::Info("online: rewarded video not available");
}

}  // namespace tf
