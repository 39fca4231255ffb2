// The second advert SDK's start: one instance for the process, kept across scene loads (a later
// copy removes itself), that starts the SDK with its app id (the setting "MobileAdsAppId"). No
// reward of the game comes from it.
#pragma once

#include "platform/core/component.h"

namespace tf {

class MobileAdsStart : public ComponentT<MobileAdsStart, Behaviour> {
  public:
    static inline Handle<MobileAdsStart> instance;
    void Awake() override;
};

}  // namespace tf
