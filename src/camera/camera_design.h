// The play-field camera's designer values, read from data/camera.json:
//
//   {"defaultViewSize": 3.2, "minZoomSize": 1, "startZoomDelay": 1, "probeFrames": 60,
//    "indicatorSeconds": 10, "indicators": 4}
//
// Every key may be left out (its default below stays); an unknown key is an error.
#pragma once

#include <string>

#include "content/content_dir.h"

namespace tf {

struct CameraDesign {
    // The default view's size on a 4:3 screen; wider screens get a smaller size, the same width.
    float defaultViewSize = 3.2f;
    float minZoomSize = 1;        // the close-up a level opens on, and the pinch's narrowest
    float startZoomDelay = 1;     // game seconds before the start zoom widens the view
    int probeFrames = 60;         // frames the frame-time probe samples, once per installation
    float indicatorSeconds = 10;  // game seconds an entry indicator stays
    int indicators = 4;           // entry indicators in the pool
};

// data/camera.json of the data folder `dataDir`.
std::string CameraDesignPath(const std::string& dataDir = ContentDir());
// The design in `path`. A file that cannot be read or holds a bad value gives one error line
// naming the file, the key and the value, and the defaults.
CameraDesign LoadCameraDesign(const std::string& path = CameraDesignPath());
// What refuses the file, or empty when it is sound (the content check).
std::string CameraDesignProblem(const std::string& path = CameraDesignPath());

}  // namespace tf
