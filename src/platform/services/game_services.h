// The game-services platform: the signed-in player, scores reported to leaderboards by id, and
// the leaderboard's own screen.
//
// The desktop form keeps the best score reported to each leaderboard in the settings store, with
// the local date it was reached, and shows a leaderboard through the presenter the game sets (a
// board of the player's own records). Phones install their platform's form.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/installed_service.h"

namespace tf {

struct SignedInPlayer {
    std::string userName;
    std::string id;
    bool underage = false;
};

class GameServices : public InstalledService<GameServices> {
  public:
    using Done = std::function<void(bool ok)>;

    virtual ~GameServices();

    virtual bool IsNetworkReachable() const = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(std::function<void(bool ok, const SignedInPlayer&)> done) = 0;
    virtual void ReportScore(const std::string& leaderboardId, long long score, Done done) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;

    static std::unique_ptr<GameServices> MakeFallback();
};

// The best score reported to a leaderboard of the desktop form, and when.
struct LocalBest {
    long long score = 0;
    std::string date;  // local, "YYYY-MM-DD"; empty when nothing was reported
};

class DesktopGameServices final : public GameServices {
  public:
    // Shows the leaderboard with this id; set by the game. Without one, showing only logs.
    std::function<void(const std::string& leaderboardId)> presenter;
    // Today's local date as "YYYY-MM-DD" (tests fix it).
    std::function<std::string()> today;

    DesktopGameServices();
    bool IsNetworkReachable() const override { return true; }
    bool IsSignedIn() const override { return true; }
    void SignIn(std::function<void(bool ok, const SignedInPlayer&)> done) override;
    // Keeps the score when it beats the stored best. Fails (false) with an empty or unusable id.
    void ReportScore(const std::string& leaderboardId, long long score, Done done) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;

    static LocalBest Best(const std::string& leaderboardId);
};

// Today's local date as "YYYY-MM-DD".
std::string LocalDate();

// A leaderboard id the desktop form can keep: letters, digits, '_', '-' and '.', 1 to 100 of them.
bool IsLeaderboardId(const std::string& id);

}  // namespace tf
