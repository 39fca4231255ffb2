// The drag carrier of every droppable explosive (the HUD's bomb, the mine, the growing bomb). It
// drops its payload where it is released: there is no ground check, a bomb may go anywhere. On
// the first map, while its tutorial runs, only the payload its current lesson names is accepted,
// and the drop is reported to the tutorial.
#pragma once

#include <string>

#include "items/drag_carrier.h"

namespace tf {

class BombCarrier : public ComponentT<BombCarrier, DragCarrier> {
  public:
    // --- Scene-set values.
    Handle<GameObject> objOn;  // the payload, an inactive child until the drop

  protected:
    bool AcceptsDrop() override;
    void Drop() override;
};

// Whether a drag carrier on the first map drops, given its tutorial's state: every drop is
// accepted while no tutorial runs; during one, only the payload its lesson names ("Item1" for the
// mine lesson, "Item2" for the bomb lesson), and nothing at all between lessons.
bool TutorialAcceptsPayload(const std::string& payloadName);

}  // namespace tf
