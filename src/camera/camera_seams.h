// What holds the play-field camera still, told by parts of the Play scene that show over the field
// and are built elsewhere. The Play-scene builder fills them in; an empty one holds nothing. They
// must reach their objects through handles or static instances, never raw pointers.
#pragma once

#include <functional>

namespace tf {

struct CameraSeams {
    // The information board is shown: the camera is frozen.
    std::function<bool()> isInformationBoardShown;
    // Map 1's tutorial runs with an item chosen: the view is held at its default place.
    std::function<bool()> isTutorialHoldingView;
    // Something is being dragged onto the field that does not carry the "ToBuy" tag.
    std::function<bool()> isDragging;
};

}  // namespace tf
