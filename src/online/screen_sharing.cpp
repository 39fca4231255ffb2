/*
 * Saves and shares the screen from a coroutine, so OnShareTextWithImage returns before the picture
 * exists. The player learns the outcome from a notice, and the callback runs only after a success.
 */
#include "online/screen_sharing.h"

#include "online/online_notice.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/trace.h"
#include "platform/services/screen_share.h"

namespace tf {

void ScreenSharing::Awake() {
    if (!ClaimInstanceOrLeave(instance, this)) return;
    gameObject()->world()->DontDestroyOnLoad(gameObject());
}

void ScreenSharing::OnShareTextWithImage(std::function<void()> callback) {
    log::Info("Media Share");
    StartCoroutine(SaveAndShare(std::move(callback)));
}

Task ScreenSharing::SaveAndShare(std::function<void()> callback) {
    co_await WaitForEndOfFrame();  // the frame is fully drawn
    const ShareResult r = ScreenShare::Current().ShareScreen("Media Sharing ", "Media Sharing Android Demo");
    // A failed save ends here: the player reads the problem and the callback is dropped without a
    // call.
    if (!r.ok) {
        OnlineNotice::Show("The screenshot could not be saved: " + r.problem);
        co_return;
    }
    TF_TRACE("share", {"file", r.file});
    OnlineNotice::Show("Screenshot saved: " + r.file);
    if (callback) callback();
}

}  // namespace tf
