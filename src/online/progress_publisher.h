// Publishing the player's progress: the highest unlocked map of the difficulty in force goes to
// the leaderboard, to the social network, or both, once a fresh probe says the device is online.
// One instance for the process, kept across scene loads.
#pragma once

#include <functional>

#include <string>
#include "platform/core/component.h"

namespace tf {

enum class SubmitType { rankSubmit = 0, faceSubmit = 1, rankFaceSubmit = 2, showLeaderBoard = 3 };

class ProgressPublisher : public ComponentT<ProgressPublisher, Behaviour> {
  public:
    static inline Handle<ProgressPublisher> instance;
    // Today's local date, "YYYY-MM-DD" (tests fix it).
    static std::function<std::string()> today;

    void Awake() override;

    // Through the instance, when there is one.
    static void SubmitFace();  // the social network only (its start with a user logged in)
    static void RankSubmit();  // leaderboard and social network (a map was unlocked)
    static void RankShow();    // leaderboard, then its screen (the leaderboard button)

    void CheckConnectToRank(SubmitType type);

  private:
    Task Publish(SubmitType type);
};

}  // namespace tf
