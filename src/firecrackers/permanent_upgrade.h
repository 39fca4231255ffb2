// A permanent firecracker upgrade bought with Gcoin on the information board: the kind's next
// permanent level is paid from the stored balance, its multiplier rises by the kind's step and
// every placed firecracker recomputes its figures at once.
#pragma once

#include "platform/core/game_object.h"

namespace tf {

struct PermanentUpgradeOutcome {
    enum class Result { bought, notEnoughGcoin, atTopLevel, unknownKind };
    Result result = Result::unknownKind;
    int price = 0;         // what the next level costs (what was paid when bought)
    float multiplier = 1;  // the kind's multiplier afterwards
    int refreshed = 0;     // placed firecrackers that recomputed their figures
};

// Buys the next permanent level of `kind` (1..6) when the balance covers its price and the kind
// is below its top level; otherwise nothing changes. `firecrackers` is the parent of the placed
// firecrackers (null outside the Play scene).
PermanentUpgradeOutcome BuyPermanentUpgrade(int kind, GameObject* firecrackers);

// Every child of `firecrackers` that is a firecracker recomputes its per-level figures; other
// children (carriers being dragged, the hellfire cannon) are passed over. Returns how many did.
int RefreshPlacedFirecrackers(GameObject* firecrackers);

}  // namespace tf
