/*
 * Follows the playing sources and mirrors them onto backend channels. Track adds a source to the
 * list, Update moves its sounds on in time, and Sync compares the sounds with the channels by id,
 * stopping, starting or adjusting what differs.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/audio/audio_backend.h"

namespace tf {

namespace {
Audio* g_current = nullptr;
}  // namespace

Audio::Audio(bool mute) {
    if (!mute) backend_ = OpenMixerBackend();
    if (!backend_) backend_ = std::make_unique<SilentBackend>();
    // Set before any clip is asked for, since the library keeps a clip made without samples as it
    // is.
    clips_.SetRenderSamples(backend_->audible());
    g_current = this;
}

Audio::~Audio() {
    for (Tracked& t : tracked_) Sync(t, nullptr);
    // A newer Audio may have taken over, and its pointer must survive.
    if (g_current == this) g_current = nullptr;
}

Audio* Audio::Current() {
    return g_current;
}

bool Audio::audible() const {
    return backend_->audible();
}

std::string Audio::driver() const {
    return backend_->name();
}

void Audio::Track(AudioSource& source) {
    for (const Tracked& t : tracked_)
        if (t.source == &source) return;
    tracked_.push_back(Tracked{Handle<AudioSource>(&source), {}});
}

void Audio::Update(double realDt) {
    for (Tracked& t : tracked_) {
        AudioSource* source = t.source.Get();
        // Sounds started this frame reach the backend before time moves on, so even a clip
        // shorter than a frame is heard.
        Sync(t, source);
        if (!source) continue;
        source->Advance(realDt);
        Sync(t, source);
    }
    // A sound the backend could not play still has an entry with channel -1, so sources stay
    // tracked equally long without a device.
    std::erase_if(tracked_, [](const Tracked& t) { return t.channels.empty(); });
}

void Audio::Sync(Tracked& t, const AudioSource* source) {
    static const std::vector<AudioSource::Sound> kNothing;
    const std::vector<AudioSource::Sound>& sounds = source ? source->sounds() : kNothing;
    auto playing = [&](uint64_t id) {
        return std::any_of(sounds.begin(), sounds.end(), [id](const auto& s) { return s.id == id; });
    };
    std::erase_if(t.channels, [&](const Channel& c) {
        if (playing(c.soundId)) return false;
        if (c.channel >= 0) backend_->Stop(c.channel);
        return true;
    });
    for (const AudioSource::Sound& s : sounds) {
        // Clamped before scaling: volume 1.5 with scale 0.5 gives 0.5, not 0.75. A null source
        // never gets here, its list being empty.
        const float volume = std::clamp(source->volume, 0.0f, 1.0f) * s.volumeScale;
        auto it = std::find_if(t.channels.begin(), t.channels.end(),
                               [&](const Channel& c) { return c.soundId == s.id; });
        if (it == t.channels.end()) {
            t.channels.push_back(Channel{s.id, backend_->Play(s.clip, s.loop, volume), volume});
        } else if (it->volume != volume) {
            it->volume = volume;
            if (it->channel >= 0) backend_->SetVolume(it->channel, volume);
        }
    }
}

}  // namespace tf
