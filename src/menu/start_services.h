// The start scene's behaviour: the game's start. The online services' objects (kept for the whole
// run) are made when the run has none yet, the difficulty choice is cleared, a connectivity probe
// starts and the Menu loads.
#pragma once

#include "platform/core/component.h"

namespace tf {

class GameStart : public ComponentT<GameStart, Behaviour> {
  public:
    void Start() override;
};

}  // namespace tf
