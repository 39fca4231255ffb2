/*
 * Supplies probes and requests that answer without a network, and picks the libcurl probe as the
 * fallback. A caller polls what Begin returns. In the scripted form the probe and its request hold
 * the same result slot, so AnswerAll fills it and the next Poll sees it.
 */
#include "platform/services/connectivity_probe.h"

#include <algorithm>
#include <utility>

#include "platform/app/open_url.h"

namespace tf {

ProbeRequest::~ProbeRequest() = default;
HttpProbe::~HttpProbe() = default;

std::unique_ptr<HttpProbe> HttpProbe::MakeFallback() {
    return MakeCurlProbe();
}

namespace {

class FinishedRequest final : public ProbeRequest {
  public:
    explicit FinishedRequest(ProbeResult r) : result_(std::move(r)) {}
    // The result is copied out, not consumed, so each Poll gives it again.
    std::optional<ProbeResult> Poll() override { return result_; }

  private:
    ProbeResult result_;
};

}  // namespace

std::unique_ptr<ProbeRequest> FinishedProbe(ProbeResult result) {
    return std::make_unique<FinishedRequest>(std::move(result));
}

namespace {

class OfflineProbe final : public HttpProbe {
  public:
    explicit OfflineProbe(std::string reason) : reason_(std::move(reason)) {}
    std::unique_ptr<ProbeRequest> Begin(const std::string&) override {
        return FinishedProbe({false, reason_});
    }

  private:
    std::string reason_;
};

}  // namespace

std::unique_ptr<HttpProbe> MakeOfflineProbe(std::string reason) {
    return std::make_unique<OfflineProbe>(std::move(reason));
}

// --- The test form: requests share one list with the probe, so either may go first.
struct ScriptedProbe::Shared {
    std::vector<std::shared_ptr<std::optional<ProbeResult>>> open;
};

namespace {

class ScriptedRequest final : public ProbeRequest {
  public:
    explicit ScriptedRequest(std::shared_ptr<std::optional<ProbeResult>> slot) : slot_(std::move(slot)) {}
    std::optional<ProbeResult> Poll() override { return *slot_; }

  private:
    std::shared_ptr<std::optional<ProbeResult>> slot_;
};

}  // namespace

ScriptedProbe::ScriptedProbe() : shared_(std::make_shared<Shared>()) {}
ScriptedProbe::~ScriptedProbe() = default;

// A refused address is still listed in asked_, but it gets no slot, so AnswerAll and openRequests
// pass it by.
std::unique_ptr<ProbeRequest> ScriptedProbe::Begin(const std::string& url) {
    asked_.push_back(url);
    if (!IsWebAddress(url)) return FinishedProbe({false, "not an http or https address"});
    auto slot = std::make_shared<std::optional<ProbeResult>>();
    shared_->open.push_back(slot);
    return std::make_unique<ScriptedRequest>(slot);
}

// Clearing the list leaves the requests their slots; one begun afterwards waits for the next call.
void ScriptedProbe::AnswerAll(bool ok) {
    for (auto& slot : shared_->open) *slot = ProbeResult{ok, ok ? "" : "no connection (scripted)"};
    shared_->open.clear();
}

// The list holds one reference and a living request another. With two begun and one destroyed
// unanswered, the counts are 2 and 1, so one is open.
int ScriptedProbe::openRequests() const {
    return static_cast<int>(std::count_if(shared_->open.begin(), shared_->open.end(),
                                          [](const auto& slot) { return slot.use_count() > 1; }));
}

}  // namespace tf
