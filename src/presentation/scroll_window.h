// The window of a scrolled list: each frame, the list's rows show only while their centre lies
// between the window's lower and upper edge (along y). Rows scrolled away take no taps and never
// show beyond the panel; what shows of a row at an edge is covered by the panel's face there.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace tf {

class ScrollWindow : public ComponentT<ScrollWindow, Behaviour> {
  public:
    Handle<GameObject> content;    // the rows are its children
    Handle<GameObject> low, high;  // the window's lower and upper edge

    void Update() override;
};

}  // namespace tf
