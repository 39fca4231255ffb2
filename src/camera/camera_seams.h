// What holds the play-field camera still, told by parts of the Play scene that show over the field
// and are built elsewhere. The Play-scene builder fills them in; an empty one holds nothing. They
// must reach their objects through handles or static instances, never raw pointers.
#pragma once

#include <functional>

namespace tf {

struct CameraSeams {
    // The information board is shown: the camera is frozen.
    std::function<bool()> isInformationBoardShown;
};

}  // namespace tf
