// Musical pitch: note names and semitone numbers (60 is middle C, "C4"; 69 is "A4", 440 Hz).
#pragma once

#include <optional>
#include <string_view>

namespace tf {

// "C4", "F#3", "Bb5", "C-1": letter A-G, optional '#' or 'b', octave -1..9. Nullopt when malformed
// or outside 0..127.
std::optional<int> ParseNoteName(std::string_view name);
double SemitoneToHz(double semitone);

}  // namespace tf
