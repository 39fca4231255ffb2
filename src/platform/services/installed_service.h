// The one form of an outside service that the running game uses. A build or a test installs its
// own form with SetCurrent; until then (and after SetCurrent(nullptr)) the service's fallback form
// answers, so game code never checks which form runs or whether one was installed.
#pragma once

#include <memory>

namespace tf {

template <class Service>
class InstalledService {
  public:
    static Service& Current() {
        if (installed_) return *installed_;
        static std::unique_ptr<Service> fallback = Service::MakeFallback();
        return *fallback;
    }
    // The caller keeps ownership and uninstalls before the form is destroyed.
    static void SetCurrent(Service* service) { installed_ = service; }
    static bool IsInstalled(const Service* service) { return installed_ == service; }

  private:
    static inline Service* installed_ = nullptr;
};

// Installs a form for as long as it lives (tests, and the forms the game chooses at start).
template <class Service>
class ScopedService {
  public:
    explicit ScopedService(Service& service) : service_(service) { Service::SetCurrent(&service_); }
    ~ScopedService() {
        if (Service::IsInstalled(&service_)) Service::SetCurrent(nullptr);
    }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

  private:
    Service& service_;
};

}  // namespace tf
