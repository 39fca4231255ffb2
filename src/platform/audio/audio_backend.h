// Where sound actually goes. The engine side (AudioSource, Audio) decides what plays and for how
// long; a backend only mirrors that, so swapping it never changes game state.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace tf {

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual bool audible() const = 0;
    // The driver that plays, for the log ("pulseaudio", "alsa"; "silent" for none).
    virtual std::string name() const = 0;
    // Starts `clip` from its beginning on a channel of its own; -1 when nothing can play it.
    virtual int Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual void Stop(int channel) = 0;
};

// Plays nothing: muted runs, and machines without an audio device.
class SilentBackend final : public AudioBackend {
  public:
    bool audible() const override { return false; }
    std::string name() const override { return "silent"; }
    int Play(const std::shared_ptr<const AudioClip>&, bool, float) override { return -1; }
    void SetVolume(int, float) override {}
    void Stop(int) override {}
};

// The master bus on SDL's default audio device, or nullptr (after one warning) when there is none.
std::unique_ptr<AudioBackend> OpenMixerBackend();

}  // namespace tf
