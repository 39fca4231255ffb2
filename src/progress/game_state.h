// Map progress of the difficulty in force, the social-network user and the friends list.
// Progress lives in the settings store and is read on every call, so a change of
// CurrentPlay::levelGcoin switches every answer to that difficulty's key set at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/picture.h"
#include "progress/obj_friend.h"

namespace tf {

class GameState {
  public:
    GameState() = delete;

    // --- In memory only; they start empty at each launch.
    static inline std::shared_ptr<const Picture> userSprite;
    // Filled from the social network's score query; never cleared by the game.
    static inline std::vector<ObjFriend> lisObjFriend;
    // Run after every change of the target map. It outlives the scene that installed it, so it
    // must reach that scene through handles (which read empty once it is gone), never raw pointers.
    static inline std::function<void()> actionSetTarget;

    // --- Map progress.
    // Highest unlocked map: 1 on a fresh normal game, 2 on a fresh hard or very hard one.
    static int GetMapMax();
    static int GetMapMax(int levelMap);  // for a given difficulty factor 1..3
    static void SetMapMax(int mapMax);
    // Installs `callback` as actionSetTarget, then returns the mission pop-up's target map, or
    // the highest unlocked map while no target is set.
    static int GetMapTarget(std::function<void()> callback);
    static void SetMapTarget(int mTarget);
    // Best stars (0..5) of a map. In hard and very hard, map 1 is always worth 5.
    static void SetStar(int mapIndex, int numberStar);
    static int GetStar(int mapIndex);

    // --- The social-network user.
    static void SetUserName(const std::string& name);
    static std::string GetUserName();
    static void SetUserID(const std::string& id);
    static std::string GetUserID();
    static void SetUserScore(int score);
    static int GetUserScore();
    static void SetUserSprite(std::shared_ptr<const Picture> sprite) { userSprite = std::move(sprite); }
    static const std::shared_ptr<const Picture>& GetUserSprite() { return userSprite; }

    // --- Friends.
    // Appends a friend that has a name and a picture; no duplicate check is made.
    static void AddFriend(const std::string& name, const std::string& id, int scoreF,
                          std::shared_ptr<const Picture> sprite);
    // Updates the first friend with this id, if any.
    static void SetFriendNewScore(const std::string& id, int newScore);
    static std::vector<ObjFriend>& GetLisObjFriend() { return lisObjFriend; }
};

}  // namespace tf
