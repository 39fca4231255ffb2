// For the tests of the Play scene's other parts: the field seen through the default view rather
// than through the opening zoom, which would move it under their taps and drags.
#pragma once

#include <gtest/gtest.h>

#include "camera/camera_controller.h"

namespace tf {

inline void ShowDefaultView() {
    ASSERT_NE(ZoomCamera::instance.Get(), nullptr);
    ZoomCamera::instance->StopIEZoom();
    ASSERT_NE(CameraController::instance.Get(), nullptr);
    CameraController::instance->SetDefaultCamera();
}

}  // namespace tf
