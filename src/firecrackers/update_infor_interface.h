// The one operation every firecracker kind offers the information board: recompute its per-level
// damage and range after a permanent kind upgrade.
#pragma once

namespace tf {

class UpdateInforInterface {
  public:
    virtual ~UpdateInforInterface() = default;
    virtual void InforUpdate() = 0;
};

}  // namespace tf
