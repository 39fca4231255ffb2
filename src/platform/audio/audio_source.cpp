/*
 * Holds each source's list of sounding clips and ages it by clip length. Starting a sound appends
 * it and registers the source with the current Audio, which later calls Advance; without an Audio
 * the sound is listed but its time stands still.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"

namespace tf {

namespace {
uint64_t g_nextSoundId = 1;
// Steps of 1/60 s never add up to a clip length exactly; a sample's worth of slack keeps a clip
// of whole frames from lasting one frame too long.
constexpr double kEndSlack = 0.5 / AudioClip::kSampleRate;
}  // namespace

void AudioSource::Play() {
    // One-shots stay. The replacement gets a new id, so the next Sync stops the old channel and
    // starts the clip afresh.
    std::erase_if(playback_.sounds, [](const Sound& s) { return s.main; });
    Start(clip, true, loop, 1);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    Start(std::move(shot), false, false, volumeScale);
}

void AudioSource::Start(std::shared_ptr<const AudioClip> c, bool main, bool looping, float volumeScale) {
    if (!c || c->frameCount() == 0 || !IsActiveAndEnabled()) return;
    playback_.sounds.push_back(Sound{std::move(c), main, looping, volumeScale, 0.0, g_nextSoundId++});
    if (Audio* audio = Audio::Current()) audio->Track(*this);
}

void AudioSource::Stop() {
    playback_.sounds.clear();
}

bool AudioSource::isPlaying() const {
    return std::any_of(sounds().begin(), sounds().end(), [](const Sound& s) { return s.main; });
}

double AudioSource::time() const {
    for (const Sound& s : sounds())
        if (s.main) return s.time;
    return 0;
}

int AudioSource::oneShotCount() const {
    return static_cast<int>(
        std::count_if(sounds().begin(), sounds().end(), [](const Sound& s) { return !s.main; }));
}

void AudioSource::OnLiveChanged(bool live) {
    if (!live)
        Stop();
    else if (playOnAwake)
        Play();
}

void AudioSource::Advance(double seconds) {
    for (Sound& s : playback_.sounds) {
        s.time += seconds;
        const double length = s.clip->length();
        // Start refuses empty clips, so length is above zero. With a 1 s clip, 2.25 wraps to 0.25;
        // 0.999995 already counts as a full turn because of the slack, and max lifts the tiny
        // negative result to 0.
        if (s.loop) s.time = std::max(0.0, s.time - length * std::floor((s.time + kEndSlack) / length));
    }
    std::erase_if(playback_.sounds,
                  [](const Sound& s) { return !s.loop && s.time >= s.clip->length() - kEndSlack; });
}

}  // namespace tf
