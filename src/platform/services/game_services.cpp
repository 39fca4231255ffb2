/*
 * Keeps the best score of each leaderboard as two settings records, one for the score and one for
 * its date. Reporting checks the id, reads the old best through Best and writes both records only
 * when the new score is higher. The settings store is looked up afresh in each call, so without
 * one a report answers false and Best gives an empty record. Callbacks run before the call
 * returns.
 */
#include "platform/services/game_services.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "platform/core/log.h"
#include "platform/settings/settings_store.h"

namespace tf {

GameServices::~GameServices() = default;

std::unique_ptr<GameServices> GameServices::MakeFallback() {
    return std::make_unique<DesktopGameServices>();
}

namespace {

// The desktop form's own records, not keys of the game's progress.
std::string BestKey(const std::string& id) {
    return "LocalLeaderboardBest_" + id;
}
std::string DateKey(const std::string& id) {
    return "LocalLeaderboardDate_" + id;
}

}  // namespace

std::string LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

bool IsLeaderboardId(const std::string& id) {
    // The cast is needed because isalnum is undefined for negative values, which bytes beyond
    // ASCII can be where char is signed.
    return !id.empty() && id.size() <= 100 && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

DesktopGameServices::DesktopGameServices() : today(LocalDate) {}

void DesktopGameServices::SignIn(std::function<void(bool ok, const SignedInPlayer&)> done) {
    if (done) done(true, SignedInPlayer{"You", "local", false});
}

void DesktopGameServices::ReportScore(const std::string& leaderboardId, long long score, Done done) {
    SettingsStore* store = SettingsStore::Current();
    const bool ok = store && IsLeaderboardId(leaderboardId);
    // A tie keeps the earlier date: with 500 stored, 500 changes nothing and 501 replaces both
    // records. A score that is not kept still answers true.
    if (ok && score > Best(leaderboardId).score) {
        store->SetString(BestKey(leaderboardId), std::to_string(score));
        store->SetString(DateKey(leaderboardId), today());
    }
    if (done) done(ok);
}

void DesktopGameServices::ShowLeaderboard(const std::string& leaderboardId) {
    if (presenter) {
        presenter(leaderboardId);
        return;
    }
    log::Info("leaderboard: nothing shows leaderboards in this run");
}

LocalBest DesktopGameServices::Best(const std::string& leaderboardId) {
    const SettingsStore* store = SettingsStore::Current();
    if (!store || !IsLeaderboardId(leaderboardId)) return {};
    LocalBest best;
    const std::string text = store->GetString(BestKey(leaderboardId));
    char* end = nullptr;
    const long long score = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be a positive number. "120" counts; "120x" leaves end at the x and is
    // treated as no record.
    if (!text.empty() && end && *end == '\0' && score > 0) {
        best.score = score;
        best.date = store->GetString(DateKey(leaderboardId));
    }
    return best;
}

}  // namespace tf
