// The firecrackers' calls into Play-scene parts built around them: the control buttons and the
// first-map tutorial. The Play-scene builder fills them in; an empty one does nothing. They must
// reach their objects through handles, never raw pointers.
#pragma once

#include <functional>
#include <string>

namespace tf {

struct FirecrackerSeams {
    // ButtonGame.CallFly(): the bomb and air-strike buttons start charging (once per level).
    std::function<void()> callFly;
    // ButtonGame.TextureButtonWaveOnOff(type): the wave button's texture and collider, "On" / "Off".
    std::function<void(const std::string& type)> textureButtonWaveOnOff;
    // Tutorial.AddFirecrackerNotFix(): the last firecracker of map 1 was sold.
    std::function<void()> addFirecrackerNotFix;

    // The seams of the current Play scene.
    static FirecrackerSeams& Current();
};

inline FirecrackerSeams& FirecrackerSeams::Current() {
    static FirecrackerSeams seams;
    return seams;
}

}  // namespace tf
