/*
 * Works out how long a recipe lasts and which voices it plays; a sequence, when present, overrides
 * the effect's voices and length.
 */
#include "platform/audio/synth_recipe.h"

#include <algorithm>

#include "platform/audio/pitch.h"

namespace tf {

double SynthRecipe::Duration() const {
    // Beats become seconds: 16 beats at tempo 120 last 8 s.
    if (sequence) return sequence->loopBeats * 60.0 / sequence->tempo;
    if (length > 0) return length;
    double end = 0;
    for (const Voice& v : voices) end = std::max(end, v.start + v.duration + v.shape.envelope.release);
    return end;
}

std::vector<Voice> SynthRecipe::ExpandVoices() const {
    if (!sequence) return voices;
    const double secondsPerBeat = 60.0 / sequence->tempo;
    std::vector<Voice> out;
    for (const Track& track : sequence->tracks) {
        for (const Note& note : track.notes) {
            Voice v{track.instrument, note.beat * secondsPerBeat, note.lengthBeats * secondsPerBeat,
                    SemitoneToHz(note.semitone)};
            // Velocity scales this voice's copy of the instrument, leaving the track's volume
            // intact for the next note.
            v.shape.volume *= note.velocity;
            out.push_back(v);
        }
    }
    return out;
}

}  // namespace tf
