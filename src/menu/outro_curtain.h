// The outro's curtain: the two gate doors of every scene change. The opening one parts when the
// scene opens and then hides; the closing one (`welcomeClose`) slides shut whenever it is
// shown. They run on real time, so they keep their pace in the slowed outro.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace tf {

class OutroCurtain : public ComponentT<OutroCurtain, Behaviour> {
  public:
    Handle<GameObject> leftDoor, rightDoor;
    bool opening = false;
    float seconds = 0.5f;
    // x of each door's centre when shut (the left door at -closedX) and when open.
    float closedX = 2.18f;
    float openX = 6.6f;

    void OnEnable() override;
    void Update() override;

    // 0 at the start of the move, 1 once it is done.
    float progress() const { return progress_; }

  private:
    void Place() const;
    float progress_ = 0;
};

}  // namespace tf
