// The desktop's leaderboard screen: a board of the player's own records, per difficulty the
// highest unlocked map and the stars won, each with the date it was first reached. It opens over
// the game (covering it, ServiceCover) and closes with "Close" or the back key.
#pragma once

#include "platform/core/component.h"

namespace tf {

class RecordsBoard : public ComponentT<RecordsBoard, Behaviour> {
  public:
    static inline Handle<RecordsBoard> showing;

    // Opens the board in the current world; while one shows, it is refreshed instead.
    static void Show();

    void Awake() override;
    void Update() override;  // the back key closes it
    void OnDestroy() override;
    void Close();

  private:
    void Fill();
    void Uncover();
};

// The "Close" button's tap.
class RecordsBoardClose : public ComponentT<RecordsBoardClose, Behaviour> {
  public:
    void OnPointerDown() override;
};

}  // namespace tf
