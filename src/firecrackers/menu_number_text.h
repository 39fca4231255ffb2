// Numbers as the action menu writes them: the shortest decimal that reads back as the same value,
// never in exponent form ("12", "0.05", "1.5", "128000").
#pragma once

#include <string>

namespace tf {

std::string MenuNumberText(float v);
std::string MenuNumberText(double v);

}  // namespace tf
