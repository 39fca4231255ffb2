// Enumerations stored and reported by name (the tutorial's steps, the video hints' events): the
// value of a name, by its place in the list of names.
#pragma once

#include <array>
#include <string>

namespace tf {

template <typename Enum, size_t N>
bool ValueOfName(const std::array<const char*, N>& names, const std::string& name, Enum& value) {
    for (size_t k = 0; k < N; ++k)
        if (name == names[k]) {
            value = static_cast<Enum>(k);
            return true;
        }
    return false;
}

}  // namespace tf
