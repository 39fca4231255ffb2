// How a clip is synthesised: a mix of voices (sound effects) or a looping note sequence (music).
// The JSON form is described in clip_library.h.
#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tf {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Seconds, except sustain (a level 0..1). The defaults are short enough to go unnoticed and long
// enough to keep notes from clicking.
struct Envelope {
    double attack = 0.005;
    double decay = 0;
    double sustain = 1;
    double release = 0.05;
};

// Everything about a voice except when it plays and at what pitch: a music track's instrument.
struct VoiceShape {
    Waveform wave = Waveform::Sine;
    Envelope envelope;
    double volume = 1;        // 0..1
    double slide = 0;         // semitones the pitch glides by over the held duration
    double vibratoRate = 0;   // Hz
    double vibratoDepth = 0;  // semitones either way
    double lowpass = 0;       // cutoff in Hz; 0: off
    double pan = 0;           // -1 left .. 1 right
};

struct Voice {
    VoiceShape shape;
    double start = 0;     // seconds into the clip
    double duration = 0;  // seconds held, before the release
    // Hz. For noise, how often a new random value is drawn (0: every sample, plain hiss).
    double frequency = 0;
};

struct Note {
    double semitone = 60;  // 60 = C4
    double beat = 0;
    double lengthBeats = 1;
    double velocity = 1;  // 0..1, scales the instrument's volume
};

struct Track {
    VoiceShape instrument;
    std::vector<Note> notes;
};

struct Sequence {
    double tempo = 120;  // beats per minute
    double loopBeats = 16;
    std::vector<Track> tracks;
};

struct SynthRecipe {
    double volume = 1;
    // Sound effect: the voices, and the clip length in seconds (0: until the last release ends).
    std::vector<Voice> voices;
    double length = 0;
    // Music: the loop. Tails ringing past the loop end wrap round to its start.
    std::optional<Sequence> sequence;

    // Seconds the rendered clip lasts.
    double Duration() const;
    // The voices to render: the effect's own, or the sequence's notes played by their instruments.
    std::vector<Voice> ExpandVoices() const;
};

// Longest clip a recipe may ask for, in seconds; keeps a typo from allocating gigabytes.
inline constexpr double kMaxClipSeconds = 300;

// Throws FieldError ("<field>: <reason>") for anything malformed or out of range.
SynthRecipe ParseSynthRecipe(const nlohmann::json& recipe);

}  // namespace tf
