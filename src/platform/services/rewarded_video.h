// The rewarded-video advert service: a video the player chooses to watch for a reward. The game
// asks whether a placement has a video ready and shows it; the service answers how it went, on
// the main thread.
//
// Forms: a phone's advert network; the desktop's reward break (a card of the game's own, see
// src/online/reward_break.h); the unavailable form for runs that cannot show one (headless,
// --no-rewards, the setting off), which is never ready; and the scripted form for tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/installed_service.h"

namespace tf {

enum class VideoResult { failed, skipped, finished };

// "failed", "skipped", "finished": the words of the log and the trace.
const char* VideoResultName(VideoResult result);

// What the game asks to be shown: the service's placement and, in words, the reward it earns (the
// desktop's reward break names it on its card; an advert network has its own screens).
struct VideoRequest {
    std::string placement;
    std::string reward;
};

class RewardedVideo : public InstalledService<RewardedVideo> {
  public:
    using Done = std::function<void(VideoResult)>;

    virtual ~RewardedVideo();

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    // Shows a video of the request's placement; `done` gets the result (a form that cannot show
    // answers failed at once). A well-behaved form answers once, but the game does not rely on it.
    virtual void Show(const VideoRequest& request, Done done) = 0;

    // The unavailable form, used until a form is installed.
    static std::unique_ptr<RewardedVideo> MakeFallback();
};

// Never ready; `why` says so in the one line logged when a video is asked for anyway.
std::unique_ptr<RewardedVideo> MakeUnavailableVideo(std::string why);

// The test form: ready, and answering the video being shown, on command.
class ScriptedVideo final : public RewardedVideo {
  public:
    bool supported = true;
    bool ready = true;

    bool IsSupported() const override { return supported; }
    bool IsInitialized() const override { return initialized_; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    // Keeps `done` until Finish, Skip or Fail; a second show while one is open fails at once.
    void Show(const VideoRequest& request, Done done) override;

    bool showing() const { return static_cast<bool>(open_); }
    void Finish() { Answer(VideoResult::finished); }
    void Skip() { Answer(VideoResult::skipped); }
    void Fail() { Answer(VideoResult::failed); }
    // Answers the last shown video once more, as an advert network that reports twice would.
    void AnswerAgain(VideoResult result);

    const std::vector<VideoRequest>& requestsShown() const { return shown_; }
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }

  private:
    void Answer(VideoResult result);
    Done open_;
    Done last_;
    std::vector<VideoRequest> shown_;
    bool initialized_ = false;
    std::string gameId_;
    bool testMode_ = false;
};

}  // namespace tf
