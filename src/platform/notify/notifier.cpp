/*
 * Gives callers the installed notifier, or a desktop recorder built on first need.
 */
#include "platform/notify/notifier.h"

namespace tf {

namespace {
Notifier* g_installed = nullptr;
}  // namespace

Notifier::~Notifier() = default;

Notifier& Notifier::Current() {
    if (g_installed) return *g_installed;
    static std::unique_ptr<Notifier> desktop = MakeDesktopNotifier();
    return *desktop;
}

void Notifier::SetCurrent(Notifier* notifier) {
    // Only the pointer is kept, so uninstall a notifier before destroying it.
    g_installed = notifier;
}

}  // namespace tf
