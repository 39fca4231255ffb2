// The connectivity probe every online feature consults: a web request to the probe address (a
// setting) whose result is whether the device is online. Probes run off the main thread; features
// read the last result and never wait. One instance for the process, kept across scene loads.
#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/services/connectivity_probe.h"

namespace tf {

class Connectivity : public ComponentT<Connectivity, Behaviour> {
  public:
    static inline Handle<Connectivity> instance;

    bool isInternet = false;            // the last probe came back without an error
    bool isCheckInternetFinish = true;  // no probe is running

    void Awake() override;
    // Starts a probe unless one is running.
    void CheckInternet();
    // Takes a finished probe's result (also while the game is paused).
    void Update() override;
    // The device may have gone off line or come back while the app was away.
    void OnApplicationPause(bool paused) override;

    // The last result; false when there is no instance.
    static bool IsOnline();
    // Starts a probe through the instance, if there is one.
    static void Check();

  private:
    std::shared_ptr<ProbeRequest> request_;
    std::string offlineReason_;  // the last failed probe's reason, logged once until it changes
};

}  // namespace tf
