// Named clips, synthesised from recipes on first use and kept.
//
// A recipe file is one JSON object of named clips. A clip is either a sound effect (a list of
// voices) or music (a looping sequence of notes). Times are seconds, levels 0..1.
//
//   {
//     "coin": {
//       "volume": 0.8,                     // optional, default 1: the whole clip's level
//       "length": 0.5,                     // optional: pad or cut (default: when the last voice ends)
//       "voices": [
//         { "wave": "square",              // sine (default), square, triangle, saw, noise
//           "start": 0.0,                  // default 0
//           "duration": 0.08,              // held time, before the release; required
//           "pitch": "E6",                 // a note name or a semitone number (60 = C4) ...
//           "freq": 1318.5,                // ... or Hz; one of the two (noise: optional, see below)
//           "slide": 12,                   // semitones of glide over the duration (default 0)
//           "vibrato": { "rate": 6, "depth": 0.3 },                 // Hz, semitones
//           "envelope": { "attack": 0.005, "decay": 0, "sustain": 1, "release": 0.05 },  // defaults
//           "volume": 0.5,                 // default 1
//           "lowpass": 3000,               // one-pole low-pass cutoff in Hz (default: none)
//           "pan": -0.5 }                  // -1 left .. 1 right (default 0)
//       ]
//     },
//     "theme": {
//       "volume": 0.7,
//       "sequence": {
//         "tempo": 120,                    // beats per minute
//         "loopBeats": 16,                 // loop length; the clip lasts loopBeats * 60 / tempo s
//         "tracks": [
//           { "instrument": { "wave": "triangle", "envelope": { "release": 0.2 }, "volume": 0.6 },
//             "notes": [ { "pitch": "C4", "beat": 0, "length": 1, "velocity": 0.8 },
//                        [ "E4", 1, 0.5 ],         // shorthand: [pitch, beat, length(, velocity)]
//                        [ 67, 1.5, 0.5, 0.6 ] ] }
//         ]
//       }
//     }
//   }
//
// An instrument takes every voice key except start, duration, pitch and freq (the notes give
// those); velocity scales its volume. Notes must start before the loop end; tails ringing past
// it wrap round to the start. Noise draws a new random value every sample, or with a freq/pitch
// that many times a second. Clips louder than about -1 dB are scaled down to it.
// Unknown keys, wrong types and out-of-range values are errors: the clip is skipped and the
// error names the file, the clip and the field.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth_recipe.h"

namespace tf {

struct RecipeLoadResult {
    int loaded = 0;
    // One line per skipped clip (or for the whole file): "<file>: clip '<name>': <field>: <reason>".
    std::vector<std::string> errors;
};

class ClipLibrary {
  public:
    // Reads a recipe file. A later recipe with the same name replaces the earlier one. Every
    // error is also logged.
    RecipeLoadResult LoadRecipes(const std::string& path);
    // The same from JSON text; `origin` stands for the file in messages.
    RecipeLoadResult LoadRecipesFromText(const std::string& text, const std::string& origin);
    void Add(const std::string& name, SynthRecipe recipe);

    bool Has(const std::string& name) const { return entries_.count(name) != 0; }
    std::vector<std::string> names() const;
    // Rendered on the first call, then shared. Unknown names give nullptr and one error line.
    std::shared_ptr<const AudioClip> Get(const std::string& name);
    // Off: clips are made with their length only, no samples (for a backend nobody hears, where
    // synthesising every clip would only slow the start).
    void SetRenderSamples(bool on) { renderSamples_ = on; }

  private:
    struct Entry {
        SynthRecipe recipe;
        std::shared_ptr<const AudioClip> clip;
    };
    std::map<std::string, Entry> entries_;
    std::set<std::string> reportedUnknown_;
    bool renderSamples_ = true;
};

}  // namespace tf
