/*
 * Keeps map progress and the user's details in the settings store, and the friends in memory.
 * Progress keys are built at each call, from CurrentPlay::levelGcoin unless a factor is passed in,
 * so that value must be set before progress is read or written. The mission target is tied to a
 * callback: asking for the target installs it, and writing a target runs it.
 */
#include "progress/game_state.h"

#include "progress/current_play.h"
#include "progress/settings_access.h"

namespace tf {

int GameState::GetMapMax() {
    return GetMapMax(CurrentPlay::levelGcoin);
}

int GameState::GetMapMax(int levelMap) {
    return ReadSetting(keys::MapMax(levelMap));
}

void GameState::SetMapMax(int mapMax) {
    WriteSetting(keys::MapMax(CurrentPlay::levelGcoin), mapMax);
}

int GameState::GetMapTarget(std::function<void()> callback) {
    // Replaces the callback installed before, even when the new one is empty.
    actionSetTarget = std::move(callback);
    int target = ReadSetting(keys::MissionTarget(CurrentPlay::levelGcoin));
    // The game writes -1 for "no target"; no map has a number below 1, so any such value means
    // the same.
    return target < 1 ? GetMapMax() : target;
}

void GameState::SetMapTarget(int mTarget) {
    WriteSetting(keys::MissionTarget(CurrentPlay::levelGcoin), mTarget);
    // The write comes first, so a callback that reads the target gets the new value.
    if (actionSetTarget) actionSetTarget();
}

void GameState::SetStar(int mapIndex, int numberStar) {
    WriteSetting(keys::NumberStar(mapIndex, CurrentPlay::levelGcoin), numberStar);
}

int GameState::GetStar(int mapIndex) {
    // The harder modes open with map 1 counted as fully won.
    int L = keys::DifficultyFactor(CurrentPlay::levelGcoin);
    // Answered before the store is read, so stars saved for map 1 at factor 2 or 3 have no effect
    // here.
    if (L != 1 && mapIndex == 1) return 5;
    return ReadSetting(keys::NumberStar(mapIndex, L));
}

void GameState::SetUserName(const std::string& name) {
    WriteSetting(keys::UserName(), name);
}
std::string GameState::GetUserName() {
    return ReadSetting(keys::UserName());
}
void GameState::SetUserID(const std::string& id) {
    WriteSetting(keys::UserID(), id);
}
std::string GameState::GetUserID() {
    return ReadSetting(keys::UserID());
}
void GameState::SetUserScore(int score) {
    WriteSetting(keys::UserScore(), score);
}
int GameState::GetUserScore() {
    return ReadSetting(keys::UserScore());
}

void GameState::AddFriend(const std::string& name, const std::string& id, int scoreF,
                          std::shared_ptr<const Picture> sprite) {
    if (!sprite || name.empty()) return;
    lisObjFriend.emplace_back(name, id, scoreF, std::move(sprite));
}

void GameState::SetFriendNewScore(const std::string& id, int newScore) {
    // Stops at the first match; a duplicate id further on keeps its old score.
    for (ObjFriend& f : lisObjFriend) {
        if (f.id == id) {
            f.score = newScore;
            return;
        }
    }
}

}  // namespace tf
