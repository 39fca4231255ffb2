// The range ring of a placement carrier: at creation its local x scale (the kind's base range in
// world units) becomes the range with the kind's permanent multiplier, drawn to the ring picture's
// size (a picture 200 pixels high spans one world unit at scale 1).
#pragma once

#include "platform/core/component.h"

namespace tf {

class CarrierRangeRing : public ComponentT<CarrierRangeRing, Behaviour> {
  public:
    int indexFC = 1;  // scene-set: the kind of the carrier, 1..6

    void Awake() override;
};

}  // namespace tf
