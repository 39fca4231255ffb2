// Start-up cost of synthesised sound: a 30 s music loop and a typical sound effect.
#include <benchmark/benchmark.h>

#include "platform/audio/synth.h"

namespace tf {
namespace {

// Four busy tracks over 60 beats at 120 bpm: eighth-note lead with vibrato, quarter-note bass,
// three-note pads through a low-pass, and a noise hat on every eighth.
SynthRecipe ThirtySecondLoop() {
    SynthRecipe r;
    Sequence s;
    s.tempo = 120;
    s.loopBeats = 60;
    Track lead{VoiceShape{Waveform::Square, {0.005, 0.05, 0.6, 0.1}, 0.4, 0, 5, 0.2, 0, -0.2}, {}};
    Track bass{VoiceShape{Waveform::Triangle, {0.005, 0.1, 0.7, 0.05}, 0.6, 0, 0, 0, 0, 0}, {}};
    Track pad{VoiceShape{Waveform::Saw, {0.3, 0.5, 0.6, 0.8}, 0.2, 0, 4, 0.1, 1500, 0.3}, {}};
    Track hat{VoiceShape{Waveform::Noise, {0.001, 0.03, 0, 0.02}, 0.3, 0, 0, 0, 6000, 0}, {}};
    const int scale[] = {0, 2, 4, 7, 9, 12, 9, 7};
    for (int i = 0; i < 120; ++i) {
        lead.notes.push_back(Note{72.0 + scale[i % 8], i * 0.5, 0.5, 0.8});
        hat.notes.push_back(Note{100, i * 0.5, 0.1, 0.6});
    }
    for (int b = 0; b < 60; ++b) bass.notes.push_back(Note{48.0 + scale[(b / 4) % 8], double(b), 1, 1});
    for (int bar = 0; bar < 15; ++bar)
        for (int n : {60, 64, 67}) pad.notes.push_back(Note{double(n + scale[bar % 8]), bar * 4.0, 4, 0.7});
    s.tracks = {lead, bass, pad, hat};
    r.sequence = s;
    return r;
}

void BM_RenderThirtySecondMusicLoop(benchmark::State& state) {
    const SynthRecipe recipe = ThirtySecondLoop();
    for (auto _ : state) benchmark::DoNotOptimize(RenderClip("music", recipe).samples.data());
    state.SetLabel("goal: well under 200 ms");
}
BENCHMARK(BM_RenderThirtySecondMusicLoop)->Unit(benchmark::kMillisecond);

void BM_RenderSoundEffect(benchmark::State& state) {
    SynthRecipe r;
    r.voices = {
        Voice{VoiceShape{Waveform::Square, {0.002, 0.05, 0.5, 0.1}, 0.5, 12, 0, 0, 0, 0}, 0, 0.15, 660},
        Voice{VoiceShape{Waveform::Noise, {0.001, 0.1, 0, 0.1}, 0.4, 0, 0, 0, 900, 0}, 0, 0.1, 0}};
    for (auto _ : state) benchmark::DoNotOptimize(RenderClip("fx", r).samples.data());
}
BENCHMARK(BM_RenderSoundEffect)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tf
