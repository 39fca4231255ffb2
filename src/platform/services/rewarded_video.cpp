/*
 * Implements two forms that play no real video: one that answers every request with failed, and a
 * scripted one that its caller drives. In the scripted form Show parks the callback in open_, and
 * Answer later moves it to last_ and calls it, which lets AnswerAgain repeat the call.
 */
#include "platform/services/rewarded_video.h"

#include <utility>

#include "platform/core/log.h"

namespace tf {

const char* VideoResultName(VideoResult result) {
    switch (result) {
        case VideoResult::failed:
            return "failed";
        case VideoResult::skipped:
            return "skipped";
        case VideoResult::finished:
            return "finished";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "failed";
}

RewardedVideo::~RewardedVideo() = default;

namespace {

class UnavailableVideo final : public RewardedVideo {
  public:
    explicit UnavailableVideo(std::string why) : why_(std::move(why)) {}
    bool IsSupported() const override { return false; }
    bool IsInitialized() const override { return false; }
    void Initialize(const std::string&, bool) override {}
    bool IsReady(const std::string&) const override { return false; }
    void Show(const VideoRequest& request, Done done) override {
        log::Info("rewarded video: no video for \"" + request.placement + "\" (" + why_ + ")");
        if (done) done(VideoResult::failed);
    }

  private:
    std::string why_;
};

}  // namespace

std::unique_ptr<RewardedVideo> MakeUnavailableVideo(std::string why) {
    return std::make_unique<UnavailableVideo>(std::move(why));
}

std::unique_ptr<RewardedVideo> RewardedVideo::MakeFallback() {
    return MakeUnavailableVideo("no video service in this run");
}

void ScriptedVideo::Initialize(const std::string& gameId, bool testMode) {
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
}

bool ScriptedVideo::IsReady(const std::string&) const {
    return supported && ready;
}

void ScriptedVideo::Show(const VideoRequest& request, Done done) {
    // Recorded before the checks, so refused requests are listed by requestsShown too.
    shown_.push_back(request);
    if (open_ || !IsReady(request.placement)) {
        if (done) done(VideoResult::failed);
        return;
    }
    open_ = std::move(done);
}

void ScriptedVideo::Answer(VideoResult result) {
    // open_ is emptied before the callback runs, so the callback may call Show again without being
    // refused as a second video. Answering with nothing open clears last_ as well.
    Done done = std::exchange(open_, {});
    last_ = done;
    if (done) done(result);
}

void ScriptedVideo::AnswerAgain(VideoResult result) {
    if (last_) last_(result);
}

}  // namespace tf
