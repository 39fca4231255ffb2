/*
 * Converts note names to semitone numbers, and semitone numbers to Hz in equal temperament, where
 * 12 semitones double the frequency: 69 gives 440 and 81 gives 880.
 */
#include "platform/audio/pitch.h"

#include <charconv>
#include <cmath>

namespace tf {

std::optional<int> ParseNoteName(std::string_view name) {
    static constexpr int kLetterOffsets[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kLetterOffsets[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    int octave = 0;
    const char* first = name.data() + i;
    const char* last = name.data() + name.size();
    auto [end, err] = std::from_chars(first, last, octave);
    // Requiring end to reach last refuses trailing text such as "C4x".
    if (err != std::errc() || end != last || first == last || octave < -1 || octave > 9) return std::nullopt;
    // "F#3" gives (3 + 1) * 12 + 6 = 54; "G#9" gives 128 and is refused below.
    int number = (octave + 1) * 12 + semitone;
    if (number < 0 || number > 127) return std::nullopt;
    return number;
}

double SemitoneToHz(double semitone) {
    return 440.0 * std::exp2((semitone - 69.0) / 12.0);
}

}  // namespace tf
