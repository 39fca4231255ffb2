// Placeholder pictures of the firecrackers, registered in the shared picture library under the
// names the templates use (a name already registered is left as it is):
//   "fc.<kind>.base.<level>", "fc.<kind>.barrel.<level>"  kinds 1..6, levels 0..4
//   "fc.shadow", "fc.ring", "fc.hellfire", "fc.hellfire.ready", "fc.missile"
#pragma once

#include <string>

namespace tf {

std::string FireCrackerPictureName(int kind, const std::string& part, int level);
void RegisterFireCrackerArt();

}  // namespace tf
