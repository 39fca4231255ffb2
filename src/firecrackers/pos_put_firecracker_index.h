// The first-map tutorial hand's next build spot: the first of the level controller's tutorial
// positions with no firecracker within 1 world unit. The Play scene hands it to the level
// controller as its `posPutFirecrackerIndex` seam.
#pragma once

namespace tf {

class GameController;

// 1-based number of the first free position of `level.lis_PosTutorialPut` (tested on
// `level.layerFirecracker`), or -1 when every one is taken or there is none.
int PosPutFirecrackerIndex(const GameController& level);

}  // namespace tf
