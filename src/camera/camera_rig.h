// The Play scene's camera rig: "CameraRig", which only the shake moves, holding "Main Camera"
// (tagged "MainCamera"), the play-field camera that zooms and pans, with the shake on it. Once
// the level's map is placed, the zoom, the pan, the controller and (until a frame time is
// stored) the frame-time probe join it, with the entry indicators the wave controller feeds.
#pragma once

#include "camera/camera_controller.h"
#include "camera/camera_design.h"
#include "platform/core/camera.h"
#include "platform/core/world.h"

namespace tf {

// The rig and its camera, drawn first and clearing the screen.
Camera& BuildCameraRig(World& w);

// The behaviours that move the camera, keeping to the placed map's "CameraRect". `buyButton` is
// where the tutorial hand points first.
CameraController& BuildCameraControl(World& w, const CameraDesign& design,
                                     const Handle<GameObject>& buyButton);

}  // namespace tf
