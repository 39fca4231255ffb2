/*
 * Runs one probe at a time and keeps its last answer for IsOnline. CheckInternet lowers
 * isCheckInternetFinish and stores the request; Update polls it each frame and, when a result
 * arrives, releases the request, records the answer and raises the flag again.
 */
#include "online/connectivity.h"

#include "online/online_settings.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/trace.h"

namespace tf {

void Connectivity::Awake() {
    if (!ClaimInstanceOrLeave(instance, this)) return;
    gameObject()->world()->DontDestroyOnLoad(gameObject());
}

void Connectivity::CheckInternet() {
    if (!isCheckInternetFinish) return;
    isCheckInternetFinish = false;
    request_ = HttpProbe::Current().Begin(online::Address(online::kProbeAddress));
}

void Connectivity::Update() {
    if (!request_) return;
    const std::optional<ProbeResult> result = request_->Poll();
    // No result yet: isInternet keeps the previous probe's answer meanwhile.
    if (!result) return;
    request_.reset();
    isInternet = result->ok;
    isCheckInternetFinish = true;
    // Probes come again and again; the log hears of going offline, not of each probe.
    if (result->ok) {
        // Forgetting the reason lets the same error be logged again after a recovery: two equal
        // failures in a row log once, but fail, success, fail logs twice.
        offlineReason_.clear();
    } else if (result->error != offlineReason_) {
        offlineReason_ = result->error;
        log::Info("connectivity: offline (" + result->error + ")");
    }
    TF_TRACE("probe", {"ok", result->ok});
}

// Runs on pausing and on resuming alike; a probe already under way makes the second call do
// nothing.
void Connectivity::OnApplicationPause(bool) {
    CheckInternet();
}

bool Connectivity::IsOnline() {
    const Connectivity* self = instance.Get();
    return self && self->isInternet;
}

void Connectivity::Check() {
    if (Connectivity* self = instance.Get()) self->CheckInternet();
}

}  // namespace tf
