// Int arithmetic for Gcoin and item counts. A result beyond the int range stops at the range's
// end with a warning: a balance that wrapped round to a large negative number would lock the
// player out of the shop for good.
#pragma once

#include <string_view>

namespace tf {

// `what` names the quantity in the warning, e.g. "Gcoin balance".
int SaturatingAdd(int a, int b, std::string_view what);
int SaturatingMul(int a, int b, std::string_view what);

}  // namespace tf
