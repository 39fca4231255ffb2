// An engine with the online services' test forms installed: a scripted video, a scripted probe,
// the desktop game services with a fixed date, the social network's test form, and the events the
// services put in the trace.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "online/service_cover.h"
#include "online_events.h"
#include "platform/engine.h"
#include "platform/services/connectivity_probe.h"
#include "platform/services/game_services.h"
#include "platform/services/rewarded_video.h"
#include "platform/services/test_social_network.h"
#include "platform/settings/settings_store.h"
#include "support/captured_log.h"
#include "support/engine_config.h"

namespace tf::test {

class OnlineFixture : public ::testing::Test {
  protected:
    OnlineFixture() {
        games.today = [] { return std::string("2027-03-04"); };
    }
    ~OnlineFixture() override { ServiceCover::Reset(); }

    World& world() { return engine.world(); }
    void Frames(int n) { engine.RunFrames(n); }
    std::vector<OnlineEvent> EventsNamed(const std::string& name) const { return traced.Named(name); }

    CapturedLog log;
    Engine engine{QuietEngine()};
    ScriptedVideo video;
    ScriptedProbe probe;
    DesktopGameServices games;
    TestSocialNetwork social;
    ScopedService<RewardedVideo> videoInstalled{video};
    ScopedService<HttpProbe> probeInstalled{probe};
    ScopedService<GameServices> gamesInstalled{games};
    ScopedService<SocialNetwork> socialInstalled{social};
    TracedEvents traced;
};

}  // namespace tf::test
