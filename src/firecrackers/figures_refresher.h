// The one operation every firecracker kind offers the information board: recompute its per-level
// damage and range after a permanent kind upgrade.
#pragma once

namespace tf {

class FiguresRefresher {
  public:
    virtual ~FiguresRefresher() = default;
    virtual void RefreshFigures() = 0;
};

}  // namespace tf
