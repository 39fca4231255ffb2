// The live cameras of a world, in the order they draw.
#pragma once

#include <vector>

namespace tf {

class Camera;
class World;

// Increasing depth, then creation order. Cameras are few, so a walk of the active part of the
// scene each frame is cheaper than keeping a list in step with every activation.
void CollectCameras(const World& world, std::vector<const Camera*>& out);

}  // namespace tf
