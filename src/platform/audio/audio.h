// The sound service: owns the clip library and the backend, and moves every playing source on
// in real time once a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/clip_library.h"
#include "platform/core/handle.h"

namespace tf {

class AudioBackend;

class Audio {
  public:
    // `mute`: the silent backend from the start. Otherwise SDL audio, falling back to silence
    // (with one warning) when there is no audio device. Either way sources behave the same.
    explicit Audio(bool mute);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    // The Audio created last; null once it is destroyed.
    static Audio* Current();

    bool audible() const;
    // The driver in use, for the log ("pulseaudio"; "silent" when nothing plays).
    std::string driver() const;
    // Called by the engine once a frame with the frame's real time (1/60 s): playing sources
    // advance, finished ones stop, and the backend follows.
    void Update(double realDt);
    ClipLibrary& clips() { return clips_; }
    // Sources currently followed (playing, or stopped since the last Update).
    size_t trackedSources() const { return tracked_.size(); }

  private:
    friend class AudioSource;
    struct Channel {
        uint64_t soundId;
        int channel;  // -1: the backend could not play it
        float volume;
    };
    struct Tracked {
        Handle<AudioSource> source;
        std::vector<Channel> channels;
    };
    void Track(AudioSource& source);
    // Makes the backend play exactly what `source` plays (nothing if it is gone).
    void Sync(Tracked& t, const AudioSource* source);

    ClipLibrary clips_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Tracked> tracked_;  // in the order they started playing
};

}  // namespace tf
