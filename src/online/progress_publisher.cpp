/*
 * Sends the player's highest map to the outside services once a network probe has succeeded. The
 * static entry points look up the one instance and do nothing without it; otherwise they start the
 * Publish coroutine with a SubmitType. Publish waits for the probe, reads the score and branches
 * by that type.
 */
#include "online/progress_publisher.h"

#include <memory>

#include "online/leaderboard.h"
#include "online/online_progress.h"
#include "online/online_settings.h"
#include "online/player_records.h"
#include "online/social.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/services/connectivity_probe.h"
#include "platform/services/game_services.h"
#include "platform/settings/settings_store.h"
#include "progress/settings_keys.h"

namespace tf {

namespace {

void PublishToSocial(int m) {
    // The score is stored before SubmitScore is called, because that call is handed no figure. It
    // stays stored when there is no SocialManager.
    if (SettingsStore* s = SettingsStore::Current()) s->SetInt(keys::UserScore().name, m);
    if (SocialManager* social = SocialManager::instance.Get()) social->SubmitScore();
}

void PublishToLeaderboard(int m) {
    PlayerRecords(GameProgress().records).Note(GameProgress().Difficulty(), ProgressPublisher::today());
    leaderboard::RankSubmitScore(online::Text(online::kLeaderboardId), m);
}

}  // namespace

std::function<std::string()> ProgressPublisher::today = LocalDate;

void ProgressPublisher::Awake() {
    // When the claim fails, Awake ends here and the object is not marked to survive scene loads.
    if (!ClaimInstanceOrLeave(instance, this)) return;
    gameObject()->world()->DontDestroyOnLoad(gameObject());
}

void ProgressPublisher::SubmitFace() {
    if (ProgressPublisher* p = instance.Get()) p->CheckConnectToRank(SubmitType::faceSubmit);
}
void ProgressPublisher::RankSubmit() {
    if (ProgressPublisher* p = instance.Get()) p->CheckConnectToRank(SubmitType::rankFaceSubmit);
}
void ProgressPublisher::RankShow() {
    if (ProgressPublisher* p = instance.Get()) p->CheckConnectToRank(SubmitType::showLeaderBoard);
}

void ProgressPublisher::CheckConnectToRank(SubmitType type) {
    // Each call starts a coroutine with a probe of its own; a call made while another still waits
    // is not merged with it.
    StartCoroutine(Publish(type));
}

Task ProgressPublisher::Publish(SubmitType type) {
    const std::unique_ptr<ProbeRequest> probe =
        HttpProbe::Current().Begin(online::Address(online::kProbeAddress));
    ProbeRequest* request = probe.get();  // the sequence's own local keeps it while it waits
    co_await WaitUntil([request] { return request->Poll().has_value(); });
    // This polls once more after the wait has ended, so it relies on Poll still holding its
    // result.
    const ProbeResult result = *probe->Poll();
    log::Info("ShowLeaderBoard check internet WWW: " + result.error);
    if (!result.ok) {
        log::Info("leaderboard: publishing needs a connection");
        co_return;
    }
    // Read after the wait, so a map unlocked while the probe was running is counted.
    const int m = GameProgress().HighestMap();
    const std::string board = online::Text(online::kLeaderboardId);
    switch (type) {
        case SubmitType::rankSubmit:
            PublishToLeaderboard(m);
            break;
        case SubmitType::faceSubmit:
            PublishToSocial(m);
            break;
        case SubmitType::rankFaceSubmit:
            // Only the social part depends on the login: a player who is logged out still gets the
            // leaderboard submission below.
            if (SocialManager::IsLoggedIn()) {
                log::Info("SubmitScore");
                PublishToSocial(m);
            }
            PublishToLeaderboard(m);
            break;
        case SubmitType::showLeaderBoard:
            // Publishing goes first, so a record just reached has its date stored before the board
            // is asked for.
            PublishToLeaderboard(m);
            leaderboard::RankShow(board);
            break;
    }
}

}  // namespace tf
