// Reading synth recipes from JSON, strictly: wrong types, out-of-range values and unknown keys
// are all errors naming the field.
#include <nlohmann/json.hpp>

#include "platform/audio/pitch.h"
#include "platform/audio/synth_recipe.h"
#include "platform/core/json_fields.h"

namespace tf {

namespace {

using nlohmann::json;

constexpr double kMaxSeconds = kMaxClipSeconds;
// Lower bound for a voice's duration and for an explicit clip length, so neither can be zero.
constexpr double kMinSeconds = 0.001;
constexpr double kMaxHz = 20000;

std::string Indexed(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// For lists that must hold something, voices and tracks. A track's notes may be empty, so
// ParseSequence checks that list itself.
const json& NonEmptyArray(FieldReader& f, const char* key) {
    const json& v = f.Require(key);
    if (!v.is_array() || v.empty()) FailAt(f.PathOf(key), "must be a non-empty list");
    return v;
}

// Names match exactly, including case. A value that is not a string skips the search and ends in
// the same error as an unknown name.
Waveform ParseWave(const json& v, const std::string& path) {
    static const std::pair<const char*, Waveform> kNames[] = {{"sine", Waveform::Sine},
                                                              {"square", Waveform::Square},
                                                              {"triangle", Waveform::Triangle},
                                                              {"saw", Waveform::Saw},
                                                              {"noise", Waveform::Noise}};
    if (v.is_string())
        for (auto& [name, wave] : kNames)
            if (v.get<std::string>() == name) return wave;
    FailAt(path, "must be one of sine, square, triangle, saw, noise (got " + ShownValue(v) + ")");
}

// A note name ("C4", "F#3", "Bb2") or a semitone number (60 = C4).
double ParsePitch(const json& v, const std::string& path) {
    if (v.is_string()) {
        // The test is on the optional, not the number, so "C-1", which is semitone 0, is accepted.
        if (auto n = ParseNoteName(v.get<std::string>())) return *n;
        FailAt(path, "is not a note name like C4, F#3 or Bb2 (got " + ShownValue(v) + ")");
    }
    // Fractions are kept: 60.5 lies halfway between C4 and C#4.
    if (v.is_number()) return NumberAt(v, path, 0, 127);
    FailAt(path, "must be a note name like \"C4\" or a semitone number (got " + ShownValue(v) + ")");
}

// Each default is passed as the fallback, so a recipe can set just one stage and leave the others
// as they are.
Envelope ParseEnvelope(const json& v, const std::string& path) {
    FieldReader f(v, path);
    Envelope e;
    e.attack = f.Number("attack", e.attack, 0, kMaxSeconds);
    e.decay = f.Number("decay", e.decay, 0, kMaxSeconds);
    e.sustain = f.Number("sustain", e.sustain, 0, 1);
    e.release = f.Number("release", e.release, 0, kMaxSeconds);
    f.RejectUnknownKeys();
    return e;
}

// The keys a voice and an instrument share.
VoiceShape ReadShape(FieldReader& f) {
    // Leaves the check for unknown keys to the caller, because a voice reads more keys from the
    // same reader. An instrument is checked straight after this call, so a "duration" there is an
    // error.
    VoiceShape s;
    if (const json* w = f.Find("wave")) s.wave = ParseWave(*w, f.PathOf("wave"));
    if (const json* e = f.Find("envelope")) s.envelope = ParseEnvelope(*e, f.PathOf("envelope"));
    s.volume = f.Number("volume", s.volume, 0, 1);
    s.slide = f.Number("slide", s.slide, -96, 96);
    // Vibrato as a whole is optional, but once given it needs both rate and depth.
    if (const json* vib = f.Find("vibrato")) {
        FieldReader vf(*vib, f.PathOf("vibrato"));
        s.vibratoRate = vf.RequiredNumber("rate", 0, 50);
        s.vibratoDepth = vf.RequiredNumber("depth", 0, 24);
        vf.RejectUnknownKeys();
    }
    s.lowpass = f.Number("lowpass", s.lowpass, 10, kMaxHz);
    s.pan = f.Number("pan", s.pan, -1, 1);
    return s;
}

Voice ParseVoice(const json& v, const std::string& path) {
    FieldReader f(v, path);
    Voice voice;
    voice.shape = ReadShape(f);
    voice.start = f.Number("start", 0, 0, kMaxSeconds);
    voice.duration = f.RequiredNumber("duration", kMinSeconds, kMaxSeconds);
    const json* freq = f.Find("freq");
    const json* pitch = f.Find("pitch");
    // Checked before either value is converted, so neither silently wins over the other.
    if (freq && pitch) FailAt(path, "give either freq or pitch, not both");
    if (freq) voice.frequency = NumberAt(*freq, f.PathOf("freq"), 1, kMaxHz);
    if (pitch) voice.frequency = SemitoneToHz(ParsePitch(*pitch, f.PathOf("pitch")));
    // Noise may go without a pitch; its frequency then keeps the default from Voice.
    if (!freq && !pitch && voice.shape.wave != Waveform::Noise) FailAt(path, "needs a freq (Hz) or a pitch");
    // Each part may be within its own range while the sum is not: a start and a duration of 0.6
    // times the limit each pass alone but end at 1.2 times the limit.
    if (voice.start + voice.duration + voice.shape.envelope.release > kMaxSeconds)
        FailAt(path, "ends after " + ShownNumber(kMaxSeconds) + " seconds");
    f.RejectUnknownKeys();
    return voice;
}

// Both spellings fill the same Note and share the loop-end check at the bottom. Failures name the
// list index in the short form and the key in the object form.
Note ParseNote(const json& v, const std::string& path, double loopBeats) {
    Note n;
    if (v.is_array()) {  // shorthand: [pitch, beat, length] or [pitch, beat, length, velocity]
        if (v.size() < 3 || v.size() > 4)
            FailAt(path, "must be [pitch, beat, length] or [pitch, beat, length, velocity]");
        n.semitone = ParsePitch(v[0], Indexed(path, 0));
        n.beat = NumberAt(v[1], Indexed(path, 1), 0, loopBeats);
        n.lengthBeats = NumberAt(v[2], Indexed(path, 2), 1.0 / 64, 1024);
        // Without a fourth item the velocity stays at Note's own default.
        if (v.size() == 4) n.velocity = NumberAt(v[3], Indexed(path, 3), 0, 1);
    } else {
        FieldReader f(v, path);
        n.semitone = ParsePitch(f.Require("pitch"), f.PathOf("pitch"));
        n.beat = f.RequiredNumber("beat", 0, loopBeats);
        n.lengthBeats = f.RequiredNumber("length", 1.0 / 64, 1024);
        n.velocity = f.Number("velocity", 1, 0, 1);
        f.RejectUnknownKeys();
    }
    // The range checks above take loopBeats as their upper bound, so the end itself is excluded
    // here: in a 16-beat loop, beat 15.5 passes and 16 fails. Only the start is limited; a note
    // may last beyond the end.
    if (n.beat >= loopBeats)
        FailAt(path, "starts on or after the loop end (beat " + ShownNumber(loopBeats) + ")");
    return n;
}

Sequence ParseSequence(const json& v, const std::string& path) {
    FieldReader f(v, path);
    Sequence s;
    s.tempo = f.RequiredNumber("tempo", 20, 400);
    s.loopBeats = f.RequiredNumber("loopBeats", 1.0 / 64, 4096);
    // Tempo and beats within their ranges can still make a huge loop: 4096 beats at tempo 20 are
    // 12288 s, while 16 beats at 120 are 8 s. Checking before the tracks also means loopBeats is
    // settled when the notes are measured against it.
    if (s.loopBeats * 60 / s.tempo > kMaxSeconds)
        FailAt(f.PathOf("loopBeats"),
               "the loop would last longer than " + ShownNumber(kMaxSeconds) + " seconds");
    const json& tracks = NonEmptyArray(f, "tracks");
    for (size_t i = 0; i < tracks.size(); ++i) {
        std::string tpath = Indexed(f.PathOf("tracks"), i);
        FieldReader trackFields(tracks[i], tpath);
        Track track;
        // A track without an instrument plays with the default VoiceShape.
        if (const json* inst = trackFields.Find("instrument")) {
            FieldReader instf(*inst, trackFields.PathOf("instrument"));
            track.instrument = ReadShape(instf);
            instf.RejectUnknownKeys();
        }
        const json& notes = trackFields.Require("notes");
        if (!notes.is_array()) FailAt(trackFields.PathOf("notes"), "must be a list");
        for (size_t n = 0; n < notes.size(); ++n)
            track.notes.push_back(ParseNote(notes[n], Indexed(trackFields.PathOf("notes"), n), s.loopBeats));
        // The check takes no list of keys, so it has to come after the lookups of instrument and
        // notes.
        trackFields.RejectUnknownKeys();
        s.tracks.push_back(std::move(track));
    }
    f.RejectUnknownKeys();
    return s;
}

}  // namespace

// Builds the whole recipe or fails with a FieldError, which ClipLibrary catches per clip. Field
// paths start at the clip's own keys, as in "voices[2]"; the library puts the file and clip name
// in front.
SynthRecipe ParseSynthRecipe(const json& recipe) {
    FieldReader f(recipe, "");
    SynthRecipe r;
    r.volume = f.Number("volume", 1, 0, 1);
    bool hasVoices = f.Has("voices"), hasSequence = f.Has("sequence");
    // Equal flags mean both keys or neither, and both cases are refused.
    if (hasVoices == hasSequence)
        FailAt("", "needs exactly one of \"voices\" (an effect) or \"sequence\" (music)");
    if (hasVoices) {
        const json& voices = NonEmptyArray(f, "voices");
        for (size_t i = 0; i < voices.size(); ++i)
            r.voices.push_back(ParseVoice(voices[i], Indexed("voices", i)));
        // The fallback 0 is below the smallest length a recipe may give, so it marks a length that
        // was left out.
        r.length = f.Number("length", 0, kMinSeconds, kMaxSeconds);
    } else {
        r.sequence = ParseSequence(f.Require("sequence"), "sequence");
        // Tested by name so that the message gives the reason, ahead of the general check for
        // unknown keys.
        if (f.Has("length")) FailAt("length", "not allowed with a sequence: the loop sets the length");
    }
    f.RejectUnknownKeys();
    return r;
}

}  // namespace tf
