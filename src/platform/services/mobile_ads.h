// The second advert SDK, which the game only starts (no reward of the game comes from it). The
// desktop has no advert network: its form only says so.
#pragma once

#include <memory>
#include <string>

#include "platform/services/installed_service.h"

namespace tf {

class MobileAds : public InstalledService<MobileAds> {
  public:
    virtual ~MobileAds();
    virtual void Initialize(const std::string& appId) = 0;
    virtual bool IsInitialized() const = 0;

    static std::unique_ptr<MobileAds> MakeFallback();
};

}  // namespace tf
