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

    static InformationFireCracker InforFC1();  // minigun
    static InformationFireCracker InforFC2();  // slow
    static InformationFireCracker InforFC3();  // laser
    static InformationFireCracker InforFC4();  // rocket
    static InformationFireCracker InforFC5();  // burn fire
    static InformationFireCracker InforFC6();  // lightning
    // The table of kind 2..6; every other number gives the minigun's.
    static InformationFireCracker getInforFC(int index);
    static SetPriceUpLevelFC SetUpFC();

    // Gcoin price of kind indexFC's next permanent upgrade, from its current permanent level;
    // 8888 for a number outside 1..6. The information board's price and the action menu's
    // upgrade markers both follow this rule.
    static int GetPriceUpLevelFC(int indexFC);
    static constexpr int kPriceUnknownKind = 8888;
};

}  // namespace tf
