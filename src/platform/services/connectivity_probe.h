// The connectivity probe: one web request whose only answer is whether it came back without an
// error. The request runs off the main thread; the game polls it once a frame and never waits,
// so a slow or silent address never holds a frame up.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/installed_service.h"

namespace tf {

struct ProbeResult {
    bool ok = false;
    std::string error;  // why not, in words; empty when ok
};

class ProbeRequest {
  public:
    virtual ~ProbeRequest();
    // The result once the request has ended; empty while it runs. Destroying a request that still
    // runs abandons it.
    virtual std::optional<ProbeResult> Poll() = 0;
};

class HttpProbe : public InstalledService<HttpProbe> {
  public:
    virtual ~HttpProbe();
    // Starts a GET of `url`. An address that is not plain http or https (or holds spaces or
    // control characters) is never requested: its request ends at once, failed, saying so.
    virtual std::unique_ptr<ProbeRequest> Begin(const std::string& url) = 0;

    // The libcurl form.
    static std::unique_ptr<HttpProbe> MakeFallback();
};

// Requests with libcurl on a worker thread each, given up after `timeoutSeconds`.
std::unique_ptr<HttpProbe> MakeCurlProbe(double timeoutSeconds = 5);

// A request that has already ended with `result`.
std::unique_ptr<ProbeRequest> FinishedProbe(ProbeResult result);

// The form for runs that never go online (headless: tests, bots, benchmarks): every request ends
// at once, failed, saying `reason`. A seeded run then plays the same frames wherever it runs, and
// never waits at its end for a name lookup that the network does not answer.
std::unique_ptr<HttpProbe> MakeOfflineProbe(std::string reason);

// The test form: every request waits until the test answers it.
class ScriptedProbe final : public HttpProbe {
  public:
    ScriptedProbe();
    ~ScriptedProbe() override;
    std::unique_ptr<ProbeRequest> Begin(const std::string& url) override;

    // Answers every request still open.
    void AnswerAll(bool ok);
    int openRequests() const;
    const std::vector<std::string>& addressesAsked() const { return asked_; }

  private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::vector<std::string> asked_;
};

}  // namespace tf
