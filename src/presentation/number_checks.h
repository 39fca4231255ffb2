// Checks and wording for the numbers that designers and callers hand to these behaviours.
#pragma once

#include <cmath>
#include <sstream>
#include <string>

namespace tf {

inline bool IsPositiveNumber(float v) {
    return std::isfinite(v) && v > 0;
}

// The number as a log line shows it: "0.5", "-1", "nan".
inline std::string NumberText(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace tf
