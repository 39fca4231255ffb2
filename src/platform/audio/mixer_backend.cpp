// The SDL_mixer backend. Channels are handed out here, never by the mixer (no channel -1), so a
// channel whose sound ended on its own is not reused behind our back and Stop never cuts off
// another sound.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/log.h"

namespace tf {

namespace {

constexpr int kChannelCount = 32;

class MixerBackend final : public AudioBackend {
  public:
    MixerBackend() {
        Mix_AllocateChannels(kChannelCount);
        for (int c = kChannelCount - 1; c >= 0; --c) free_.push_back(c);
    }
    ~MixerBackend() override {
        Mix_HaltChannel(-1);
        for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool audible() const override { return true; }
    std::string name() const override {
        const char* driver = SDL_GetCurrentAudioDriver();
        return driver ? driver : "unknown";
    }

    int Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override {
        if (free_.empty()) {
            if (!warnedFull_)
                log::Warning("audio: all " + std::to_string(kChannelCount) +
                             " channels busy; sounds dropped");
            warnedFull_ = true;
            return -1;
        }
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return -1;
        int channel = free_.back();
        Mix_Volume(channel, ToMixerVolume(volume));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            log::Warning(std::string("audio: cannot play '") + clip->name + "': " + Mix_GetError());
            return -1;
        }
        free_.pop_back();
        return channel;
    }

    void SetVolume(int channel, float volume) override { Mix_Volume(channel, ToMixerVolume(volume)); }

    void Stop(int channel) override {
        Mix_HaltChannel(channel);
        free_.push_back(channel);
    }

  private:
    struct Chunk {
        std::shared_ptr<const AudioClip> clip;  // the chunk plays straight from the clip's samples
        Mix_Chunk* chunk;
    };
    static int ToMixerVolume(float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
        auto it = chunks_.find(clip.get());
        if (it != chunks_.end()) return it->second.chunk;
        // The mixer only reads the samples; QuickLoad takes a non-const pointer for historical reasons.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->samples.data()));
        Mix_Chunk* chunk =
            Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(clip->samples.size() * sizeof(int16_t)));
        if (!chunk) {
            log::Warning("audio: cannot load '" + clip->name + "': " + Mix_GetError());
            return nullptr;
        }
        chunks_.emplace(clip.get(), Chunk{clip, chunk});
        return chunk;
    }

    std::vector<int> free_;
    std::map<const AudioClip*, Chunk> chunks_;
    bool warnedFull_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning(std::string("audio: no sound (") + SDL_GetError() + "); running silent");
        return nullptr;
    }
    // No format changes allowed: the clips' PCM goes to the mixer as it is, so SDL must convert
    // to whatever the device really wants.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, 1024, nullptr, 0) !=
        0) {
        log::Warning(std::string("audio: no audio device (") + Mix_GetError() + "); running silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerBackend>();
}

}  // namespace tf
