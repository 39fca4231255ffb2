// What the online services read and change of the player's progress, set by the game at start
// (an empty function reads as 0 or does nothing). The user's id, name and score are the settings
// keys "userID", "userName" and "userScore"; the rest is reached through these.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "online/player_records.h"
#include "platform/render/picture.h"

namespace tf {

struct OnlineProgress {
    std::function<int()> highestMap;  // the player's score: highest unlocked map, difficulty in force
    std::function<int()> difficulty;  // 1 normal, 2 hard, 3 very hard
    RecordSources records;            // per-difficulty figures of the records board
    std::function<void(std::shared_ptr<const Picture>)> setUserPicture;
    std::function<void(const std::string& name, const std::string& id, int score,
                       std::shared_ptr<const Picture> picture)>
        addFriend;
    std::function<void(const std::string& id, int score)> setFriendScore;

    int HighestMap() const { return highestMap ? highestMap() : 0; }
    int Difficulty() const { return difficulty ? difficulty() : 1; }
};

// The one the game installed.
OnlineProgress& GameProgress();

}  // namespace tf
