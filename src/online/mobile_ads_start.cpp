/*
 * Starts the advert SDK from the single surviving instance, and skips Initialize when the SDK
 * reports that it is already initialized.
 */
#include "online/mobile_ads_start.h"

#include "online/online_settings.h"
#include "platform/core/single_instance.h"
#include "platform/services/mobile_ads.h"

namespace tf {

void MobileAdsStart::Awake() {
    if (!ClaimInstanceOrLeave(instance, this)) return;
    gameObject()->world()->DontDestroyOnLoad(gameObject());
    MobileAds& ads = MobileAds::Current();
    if (!ads.IsInitialized()) ads.Initialize(online::Text(online::kMobileAdsAppId));
}

}  // namespace tf
