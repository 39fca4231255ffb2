/*
 * Writes each online event to the log and then hands it to an optional listener, kept in one
 * variable for the whole process.
 */
#include "online/online_trace.h"

#include <utility>

#include "platform/core/log.h"

namespace tf {

namespace {
std::function<void(const std::string&, const nlohmann::json&)> g_listener;
}  // namespace

void EmitOnlineEvent(const std::string& event, const nlohmann::json& fields) {
    log::Info("online event: " + event + " " + fields.dump());
    if (g_listener) g_listener(event, fields);
}

// There is a single slot, so a new listener replaces the former one.
void SetOnlineEventListener(std::function<void(const std::string&, const nlohmann::json&)> l) {
    g_listener = std::move(l);
}

}  // namespace tf
