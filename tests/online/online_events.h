// The events of the game's trace, kept as the online tests read them: the event's name and its
// fields as JSON (the frame and the time left out).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/trace.h"

namespace tf::test {

struct OnlineEvent {
    std::string name;
    nlohmann::json fields;
    std::string Line() const { return name + " " + fields.dump(); }
};

class TracedEvents {
  public:
    TracedEvents()
        : subscription_(trace::Listen([this](const trace::Event& e) {
              nlohmann::json fields = nlohmann::json::parse(e.ToJson());
              fields.erase("frame");
              fields.erase("t");
              fields.erase("event");
              events.push_back({std::string(e.name), std::move(fields)});
          })) {}
    TracedEvents(const TracedEvents&) = delete;
    TracedEvents& operator=(const TracedEvents&) = delete;

    std::vector<OnlineEvent> Named(const std::string& name) const {
        std::vector<OnlineEvent> out;
        for (const OnlineEvent& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }
    bool Saw(const std::string& line) const {
        for (const OnlineEvent& e : events)
            if (e.Line() == line) return true;
        return false;
    }

    std::vector<OnlineEvent> events;

  private:
    trace::Subscription subscription_;
};

}  // namespace tf::test
