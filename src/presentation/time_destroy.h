// Ends its object a set time after creation: deactivated or destroyed.
#pragma once

#include "platform/core/component.h"

namespace tf {

enum class DestroyStyle { Destroy = 0, SetActive = 1 };

class TimeDestroy : public ComponentT<TimeDestroy, Behaviour> {
  public:
    float timeDesTroy = 0;  // seconds of game time
    DestroyStyle destroyStyle = DestroyStyle::Destroy;

    // Schedules SetOff (SetActive) or the object's removal (Destroy) after timeDesTroy. The call
    // is scheduled, so it also comes while the object is inactive.
    void Awake() override;
    // Deactivates the object.
    void SetOff();

  private:
    void DestroyObj();
};

}  // namespace tf
