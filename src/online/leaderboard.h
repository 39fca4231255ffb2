// The game's calls into the game-services platform and the maker's store page: reporting the
// player's score to a leaderboard, showing it, and the more-games link. Plus the platform's start:
// the local player is signed in once the device reports a network.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace tf::leaderboard {

// Reports `score` to that leaderboard; "Report successful!" or the warning "Failed to Report!".
void RankSubmitScore(const std::string& leaderboardId, int score);
// Shows that leaderboard's screen, only to a signed-in player.
void RankShow(const std::string& leaderboardId);
// Opens the maker's developer page (the setting "DeveloperPageLink"); false when it could not.
bool MoreGame();

}  // namespace tf::leaderboard

namespace tf {

// Signs the local player in once the device has a network, unless already signed in. One
// instance; a later copy removes itself.
class GameServicesStart : public ComponentT<GameServicesStart, Behaviour> {
  public:
    static inline Handle<GameServicesStart> instance;
    void Awake() override;

  private:
    Task SignInWhenReachable();
};

}  // namespace tf
