// The online services' events for the event trace: reward {kind, result}, probe {ok},
// scorePublished {score, where}, share {file}.
//
// TRACE SEAM: every online event goes out through EmitOnlineEvent, the one place to hand them to
// the game's event trace once it exists. Until then each event is one log line, and tests listen.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace tf {

void EmitOnlineEvent(const std::string& event, const nlohmann::json& fields);

// Hears every online event (tests). Empty: nobody listens.
void SetOnlineEventListener(std::function<void(const std::string& event, const nlohmann::json& fields)> l);

}  // namespace tf
