// The player's records as the desktop's leaderboard board shows them: per difficulty the highest
// unlocked map and the stars won, each with the local date it was first reached. The dates are
// noted whenever the player's score is published; the figures come from the stored progress.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tf {

struct RecordRow {
    int difficulty = 1;  // 1 normal, 2 hard, 3 very hard
    int highestMap = 0;
    std::string mapDate;  // empty when never noted
    int stars = 0;
    std::string starsDate;
};

// What the records read of the stored progress (set by the game; empty reads as 0).
struct RecordSources {
    std::function<int(int difficulty)> highestMap;
    std::function<int(int difficulty)> stars;
};

class PlayerRecords {
  public:
    explicit PlayerRecords(RecordSources sources) : sources_(std::move(sources)) {}
    // Notes `today` for each figure of `difficulty` that is higher than when last noted.
    void Note(int difficulty, const std::string& today) const;
    std::vector<RecordRow> Rows() const;  // normal, hard, very hard

  private:
    int Figure(const std::function<int(int)>& f, int difficulty) const { return f ? f(difficulty) : 0; }
    RecordSources sources_;
};

}  // namespace tf
