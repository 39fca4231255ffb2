// The engine clock. Frames are a fixed 1/60 s of real time; game time is real time times the
// global time scale (0 pauses, 2 fast-forwards), which survives scene loads.
#pragma once

namespace tf {

class GameTime {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // Clocks are sums of frame times; a wait of exactly N frames must not miss by a rounding.
    static constexpr double kEpsilon = 1e-7;

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    float deltaTime() const { return static_cast<float>(deltaTime_); }          // scaled
    float unscaledDeltaTime() const { return static_cast<float>(realDelta_); }  // real
    double time() const { return gameClock_; }                                  // scaled, since launch
    double realtimeSinceStartup() const { return realClock_; }
    long long frameCount() const { return frame_; }

    // Advances the clocks by one frame of `realSeconds`.
    void BeginFrame(double realSeconds) {
        ++frame_;
        realDelta_ = realSeconds;
        deltaTime_ = realSeconds * timeScale_;
        realClock_ += realSeconds;
        gameClock_ += deltaTime_;
    }

  private:
    float timeScale_ = 1;
    double deltaTime_ = 0;
    double realDelta_ = 0;
    double gameClock_ = 0;
    double realClock_ = 0;
    long long frame_ = 0;
};

}  // namespace tf
