// The fixed tables of the six firecracker kinds: range, damage and gun-speed figures per upgrade
// level, and the Gcoin prices of the permanent kind upgrades. Each call builds a new record, so a
// caller may change its copy freely.
//
// The behaviour stands in the Play scene: at its creation it stores the enemy base figures that
// the information board reads.
#pragma once

#include "firecrackers/firecracker_records.h"
#include "platform/core/component.h"

namespace tf {

class SetInformation : public ComponentT<SetInformation, Behaviour> {
  public:
    void Awake() override;

    static InformationFirecracker InformationFC1();  // minigun
    static InformationFirecracker InformationFC2();  // slow
    static InformationFirecracker InformationFC3();  // laser
    static InformationFirecracker InformationFC4();  // rocket
    static InformationFirecracker InformationFC5();  // burn fire
    static InformationFirecracker InformationFC6();  // lightning
    // The table of kind 2..6; every other number gives the minigun's.
    static InformationFirecracker getInformationFC(int index);
    static SetPriceUpLevelFC SetUpFC();

    // Gcoin price of kind indexFC's next permanent upgrade, from its current permanent level;
    // 8888 for a number outside 1..6. The information board's price and the action menu's
    // upgrade markers both follow this rule.
    static int GetPriceUpLevelFC(int indexFC);
    static constexpr int kPriceUnknownKind = 8888;
};

}  // namespace tf
