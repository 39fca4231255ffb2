// The probe's libcurl form against servers the test starts on local ports, and the game's probe
// behaviour on the scripted form.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "local_http_server.h"
#include "online/connectivity.h"
#include "online_fixture.h"
#include "platform/input/input.h"

namespace tf::test {
namespace {

// Waits (within a generous bound, not a timing goal) for the request to end.
ProbeResult Outcome(ProbeRequest& request) {
    // 2000 polls with 5 ms between them give a request at least 10 seconds to end.
    for (int i = 0; i < 2000; ++i) {
        if (auto r = request.Poll()) return *r;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The fatal gtest macros need a function returning void, so this records the failure and
    // returns a default result to let the caller go on.
    ADD_FAILURE() << "the request never ended";
    return {};
}

TEST(CurlProbe, OkOnlyForAnAnswerWithoutAnError) {
    LocalHttpServer fine;
    LocalHttpServer missing(LocalHttpServer::Mode::answer, "404 Not Found");
    // Nothing listens on this port, so the connection itself fails and no HTTP status ever
    // arrives.
    const std::string closed = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/";
    auto curl = MakeCurlProbe();

    // The request returned by Begin is a temporary that lives until the end of this statement,
    // which covers the whole wait in Outcome.
    const ProbeResult ok = Outcome(*curl->Begin(fine.url()));
    EXPECT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(fine.requests(), 1);

    const ProbeResult notFound = Outcome(*curl->Begin(missing.url()));
    EXPECT_FALSE(notFound.ok);
    // A server that answers with an error status counts as a failure, and the status has to appear
    // in the message.
    EXPECT_NE(notFound.error.find("404"), std::string::npos) << notFound.error;

    const ProbeResult refused = Outcome(*curl->Begin(closed));
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.empty());
}

TEST(CurlProbe, AnAddressThatNeverAnswersEndsFailedAtItsTimeout) {
    LocalHttpServer silent(LocalHttpServer::Mode::silent);
    // The timeout is in seconds and stays far below the limit in Outcome, so the probe's own
    // timeout is what ends the request.
    auto curl = MakeCurlProbe(0.3);
    const ProbeResult r = Outcome(*curl->Begin(silent.url()));
    EXPECT_FALSE(r.ok);
    // Leaving out the first letter lets both "Timeout" and "timeout" match.
    EXPECT_NE(r.error.find("imeout"), std::string::npos) << r.error;
}

TEST(CurlProbe, ARequestAbandonedWhileItWaitsEndsItsWorker) {
    LocalHttpServer silent(LocalHttpServer::Mode::silent);
    auto curl = MakeCurlProbe();
    auto request = curl->Begin(silent.url());
    EXPECT_FALSE(request->Poll());
    request.reset();  // joins the worker; a hang here fails the test by its timeout
}

TEST(CurlProbe, OnlyPlainWebAddressesAreRequested) {
    auto curl = MakeCurlProbe();
    // Covers other schemes, a space or line break in the host, an empty text, a missing scheme and
    // a missing host.
    for (const char* url : {"ftp://127.0.0.1/", "file:///etc/passwd", "http://a b/", "http://x\n/", "",
                            "127.0.0.1", "https://"}) {
        // Polled once without waiting: a refused address must have its result ready as soon as
        // Begin returns.
        const std::optional<ProbeResult> r = curl->Begin(url)->Poll();
        ASSERT_TRUE(r.has_value()) << url << ": refused at once, never sent";
        EXPECT_FALSE(r->ok) << url;
    }
}

class ConnectivityTest : public OnlineFixture {
  protected:
    ConnectivityTest() { connectivity = world().CreateObject("AdMobClass")->AddComponent<Connectivity>(); }
    // The static pointer outlives the test's world, so it is cleared to keep the next test from
    // reaching a destroyed component.
    ~ConnectivityTest() override { Connectivity::instance = nullptr; }
    Connectivity* connectivity = nullptr;
};

TEST_F(ConnectivityTest, ResultArrivesOnTheMainThreadAndOneProbeRunsAtATime) {
    EXPECT_FALSE(Connectivity::IsOnline());
    connectivity->CheckInternet();
    // The second call comes while the first probe is still unanswered and must not send another
    // request.
    connectivity->CheckInternet();
    EXPECT_FALSE(connectivity->isCheckInternetFinish);
    EXPECT_EQ(probe.addressesAsked().size(), 1u);
    EXPECT_EQ(probe.addressesAsked()[0], "http://connectivitycheck.gstatic.com/generate_204");
    probe.AnswerAll(true);
    EXPECT_FALSE(Connectivity::IsOnline()) << "read in the next frame, not on the answering thread";
    // The answer is picked up during a frame, so a frame has to run before the state changes.
    Frames(1);
    EXPECT_TRUE(Connectivity::IsOnline());
    EXPECT_TRUE(connectivity->isCheckInternetFinish);

    connectivity->CheckInternet();
    probe.AnswerAll(false);
    Frames(1);
    EXPECT_FALSE(Connectivity::IsOnline());
    // Each finished probe logs one event, so the success and the failure appear in that order.
    const auto probes = EventsNamed("probe");
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0].fields["ok"], true);
    EXPECT_EQ(probes[1].fields["ok"], false);
}

TEST_F(ConnectivityTest, AppPauseAndResumeProbeAgain) {
    // The pause at frame 2 sends the first probe and the resume at frame 6 the second. The first
    // has to be answered in between, because a probe still running would suppress the next one.
    engine.input().SetScript(InputScript().AppPause(2).AppResume(6));
    Frames(3);
    EXPECT_EQ(probe.addressesAsked().size(), 1u);
    probe.AnswerAll(true);
    Frames(4);
    EXPECT_EQ(probe.addressesAsked().size(), 2u);
}

TEST_F(ConnectivityTest, AProbeAddressThatIsNotAWebAddressIsRefusedAndNamed) {
    engine.settings().SetString("OnlineProbeAddress", "file:///etc/passwd");
    connectivity->CheckInternet();
    Frames(1);
    EXPECT_FALSE(Connectivity::IsOnline());
    // A refused address still finishes the check, so code that waits for this flag is not left
    // waiting.
    EXPECT_TRUE(connectivity->isCheckInternetFinish);
    EXPECT_NE(log.text().find("setting \"OnlineProbeAddress\""), std::string::npos);
}

}  // namespace
}  // namespace tf::test
