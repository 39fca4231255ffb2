// The device backend: SDL's audio device pulls the master bus's mix from its own thread. Channels
// handed to the engine side are the bus's voice ids, never reused, so Stop never cuts off
// another sound, not even after the bus ended or replaced a voice on its own.
#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/audio/master_bus.h"
#include "platform/core/log.h"

namespace tf {

namespace {

class MixerBackend final : public AudioBackend {
  public:
    MixerBackend() = default;
    ~MixerBackend() override {
        if (device_ != 0) SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    // Opens the default device and starts pulling; false (SDL_GetError says why) when none opens.
    bool Open() {
        // No format changes allowed: the bus writes the clips' format, and SDL converts to
        // whatever the device really wants.
        SDL_AudioSpec want{};
        want.freq = AudioClip::kSampleRate;
        want.format = AUDIO_S16SYS;
        want.channels = AudioClip::kChannels;
        want.samples = 1024;
        want.callback = &MixerBackend::Pull;
        want.userdata = this;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device_ == 0) return false;
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    bool audible() const override { return true; }
    std::string name() const override {
        const char* driver = SDL_GetCurrentAudioDriver();
        return driver ? driver : "unknown";
    }

    int Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override {
        if (clip->samples.empty()) return -1;
        SDL_LockAudioDevice(device_);
        const MasterBus::Started started = bus_.Start(clip, loop, volume);
        SDL_UnlockAudioDevice(device_);
        if (started.result == MasterBus::StartResult::NoVoiceFree) {
            if (!warnedFull_)
                log::Warning("audio: all " + std::to_string(MasterBus::kVoiceCount) +
                             " channels busy; sounds dropped");
            warnedFull_ = true;
            return -1;
        }
        // The engine side keeps channels as ints; ids run out only after 2^31 sounds.
        return static_cast<int>(started.voice & 0x7fffffff);
    }

    void SetVolume(int channel, float volume) override {
        SDL_LockAudioDevice(device_);
        bus_.SetVolume(static_cast<uint64_t>(channel), volume);
        SDL_UnlockAudioDevice(device_);
    }

    void Stop(int channel) override {
        SDL_LockAudioDevice(device_);
        bus_.Stop(static_cast<uint64_t>(channel));
        SDL_UnlockAudioDevice(device_);
    }

  private:
    static void Pull(void* self, Uint8* stream, int bytes) {
        static_cast<MixerBackend*>(self)->bus_.Mix(
            reinterpret_cast<int16_t*>(stream),
            static_cast<size_t>(bytes) / (sizeof(int16_t) * AudioClip::kChannels));
    }

    SDL_AudioDeviceID device_ = 0;
    MasterBus bus_;  // touched by the audio thread: only under the device lock
    bool warnedFull_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning(std::string("audio: no sound (") + SDL_GetError() + "); running silent");
        return nullptr;
    }
    auto backend = std::make_unique<MixerBackend>();
    if (!backend->Open()) {
        log::Warning(std::string("audio: no audio device (") + SDL_GetError() + "); running silent");
        return nullptr;  // the backend's end quits the audio subsystem
    }
    return backend;
}

}  // namespace tf
