// The placement carriers of the six kinds, the templates the buy buttons copy
// (ButtonGame.firecrackerObjectStart): "FireCreackerCalledFirst<kind>" tagged "ToBuy", each
// holding an inactive copy of the kind's firecracker template, its range ring and the drop effect.
#pragma once

#include <string>

#include "platform/core/world.h"

namespace tf {

inline constexpr const char* kToBuyTag = "ToBuy";

// "FireCreackerCalledFirst<kind>".
std::string FirecrackerCarrierTemplateName(int kind);

// The carrier of `kind` around the registered template "FireCracker<kind>"; false (and an error
// line) when that template is not registered.
bool RegisterFirecrackerCarrierTemplate(World& world, int kind);

}  // namespace tf
