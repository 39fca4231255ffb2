/*
 * Supplies the fallback advert form, which ignores the app id, remembers that it was started and
 * writes one log line each time it is told to start.
 */
#include "platform/services/mobile_ads.h"

#include "platform/core/log.h"

namespace tf {

MobileAds::~MobileAds() = default;

namespace {

class DesktopMobileAds final : public MobileAds {
  public:
    void Initialize(const std::string&) override {
        started_ = true;
        log::Record("mobile ads: started (this computer has no advert network; nothing is shown)");
    }
    bool IsInitialized() const override { return started_; }

  private:
    bool started_ = false;
};

}  // namespace

std::unique_ptr<MobileAds> MobileAds::MakeFallback() {
    return std::make_unique<DesktopMobileAds>();
}

}  // namespace tf
