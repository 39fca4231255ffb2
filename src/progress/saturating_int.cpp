/*
 * Computes the sum or product in 64 bits, then lets Saturated narrow it to int or hold it at the
 * nearer limit with a warning.
 */
#include "progress/saturating_int.h"

#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/log.h"

namespace tf {
namespace {

int Saturated(int64_t exact, std::string_view what) {
    constexpr int64_t kMin = std::numeric_limits<int>::min();
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    if (exact >= kMin && exact <= kMax) return static_cast<int>(exact);
    // For example, 2147483647 + 1 gives 2147483648 exactly and is held at 2147483647.
    int64_t held = exact < kMin ? kMin : kMax;
    log::Warning(std::string(what) + ": " + std::to_string(exact) + " is beyond the int range; held at " +
                 std::to_string(held));
    return static_cast<int>(held);
}

}  // namespace

int SaturatingAdd(int a, int b, std::string_view what) {
    return Saturated(static_cast<int64_t>(a) + b, what);
}

int SaturatingMul(int a, int b, std::string_view what) {
    // The cast must come before the multiplication; casting the product would be too late to
    // prevent int overflow.
    return Saturated(static_cast<int64_t>(a) * b, what);
}

}  // namespace tf
