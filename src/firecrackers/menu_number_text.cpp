/*
 * Both overloads share one template that formats in the argument's own type, so a float 0.05
 * prints as 0.05 and not as its longer double expansion.
 */
#include "firecrackers/menu_number_text.h"

#include <array>
#include <charconv>

namespace tf {
namespace {

template <class T>
std::string Shortest(T v) {
    std::array<char, 400> buffer{};  // room for the widest fixed double
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed);
    std::string text(buffer.data(), result.ptr);
    // Negative zero loses its sign here.
    return text == "-0" ? "0" : text;
}

}  // namespace

std::string MenuNumberText(float v) {
    return Shortest(v);
}

std::string MenuNumberText(double v) {
    return Shortest(v);
}

}  // namespace tf
