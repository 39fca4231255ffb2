#include "online/online_objects.h"

#include <type_traits>

#include "level/button_game.h"
#include "level/pause_owner.h"
#include "online/connectivity.h"
#include "online/leaderboard.h"
#include "online/mobile_ads_start.h"
#include "online/online_progress.h"
#include "online/progress_publisher.h"
#include "online/rewarded_videos.h"
#include "online/screen_sharing.h"
#include "online/service_cover.h"
#include "online/social.h"
#include "progress/current_play.h"
#include "progress/game_state.h"
#include "progress/settings_access.h"

namespace tf {

namespace {

// Stars won on one difficulty: the harder ones open with map 1 counted as fully won.
int StarsWon(int difficulty) {
    const int factor = keys::DifficultyFactor(difficulty);
    int stars = 0;
    for (int map = 1; map <= GameState::GetMapMax(factor); ++map)
        stars += factor != 1 && map == 1 ? 5 : ReadSetting(keys::NumberStar(map, factor));
    return stars;
}

void ConnectProgress() {
    OnlineProgress& p = GameProgress();
    p.highestMap = [] { return GameState::GetMapMax(); };
    p.difficulty = [] { return CurrentPlay::levelGcoin; };
    p.records.highestMap = [](int difficulty) {
        return GameState::GetMapMax(keys::DifficultyFactor(difficulty));
    };
    p.records.stars = StarsWon;
    p.setUserPicture = [](std::shared_ptr<const Picture> picture) {
        GameState::SetUserSprite(std::move(picture));
    };
    p.addFriend = [](const std::string& name, const std::string& id, int score,
                     std::shared_ptr<const Picture> picture) {
        GameState::AddFriend(name, id, score, std::move(picture));
    };
    p.setFriendScore = [](const std::string& id, int score) { GameState::SetFriendNewScore(id, score); };
}

// A service's screen holds the Play scene under its own pause type, never one that is stopped
// already or held by another type.
void ConnectPause() {
    ServiceCover::Pause pause;
    pause.hold = [](const std::string& type) {
        ButtonGame* game = ButtonGame::instance.Get();
        if (!game) return false;
        if (game->PauseOwnerType().empty() && IsRunning(game->gameObject()->world()->time().timeScale()))
            game->PauseGame(type);
        return game->PauseOwnerType() == type;
    };
    pause.release = [](const std::string& type) {
        ButtonGame* game = ButtonGame::instance.Get();
        if (game && game->PauseOwnerType() == type) game->PauseGame(type);
    };
    ServiceCover::SetPause(std::move(pause));
}

// Adds each behaviour that has no instance yet to one object of that name.
template <class... Behaviours>
void Kept(World& world, const char* name) {
    GameObject* o = nullptr;
    auto add = [&](auto* none) {
        using B = std::remove_pointer_t<decltype(none)>;
        if (B::instance) return;
        if (!o) o = world.CreateObject(name);
        o->AddComponent<B>();
    };
    (add(static_cast<Behaviours*>(nullptr)), ...);
}

}  // namespace

void CreateOnlineServiceObjects(World& world) {
    ConnectProgress();
    ConnectPause();
    // Each behaviour keeps its object across scene loads when it wakes.
    Kept<Connectivity, ProgressPublisher, GameServicesStart>(world, "AdMobClass");
    Kept<RewardedVideos, MobileAdsStart>(world, "AdColonyControllerB");
    Kept<SocialManager>(world, "FBManager");
    Kept<ScreenSharing>(world, "GeneralSharing");
}

}  // namespace tf
