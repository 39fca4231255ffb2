// The firecrackers' pictures, registered in the shared picture library under the names the
// templates use (a name already registered is left as it is). All are 200 pixels a world unit
// with the pivot at the centre, except the ring:
//   "fc.<kind>.base.<level>"    152 x 152  kinds 1..6, levels 0..4: the pedestal, unturned,
//                                          0.46 to 0.6 across; a gold pip per level at its front
//   "fc.<kind>.barrel.<level>"  200 x 200  the turning gun, pointing along +y (the axis the
//                                          targeting turns to the target)
//   "fc.<kind>.icon"             92 x  92  the level-0 base with its barrel, shadow and a bold
//                                          outline, for buy buttons (0.46 units at scale 1)
//   "fc.shadow"                 160 x 160  a soft round shadow for every base
//   "fc.ring"                   200 x 200  at 100 px a unit: range ring of radius 1 at scale 1,
//                                          so scaled by the range; white, tinted by the sprite
//                                          colour
//   "fc.hellfire"               184 x 184  a ring of fire round the tower while the hellfire burns
//   "fc.hellfire.ready"          56 x  56  a flame badge: the hellfire is charged
//   "fc.missile"                 48 x  48  the rocket's missile, nose along +y
//   "fc.beam.slow", "fc.beam.burn"    48 x 240, 56 x 240  (1.2 units long)   beams from the
//   "fc.beam.laser", "fc.beam.bolt"   36 x 200, 40 x 200  (1.0 unit long)    bottom up, as long
//       as the beam templates' heightCartridge; the fixed slow and flame beams start thin under
//       the gun and fade out at their end, the stretched laser and bolt run end to end.
//       Registered here before the beam templates look, so their plain bands are not used.
#pragma once

#include <string>
#include <vector>

namespace tf {

class PictureLibrary;

std::string FirecrackerPictureName(int kind, const std::string& part, int level);
// "fc.<kind>.icon".
std::string FirecrackerIconName(int kind);
// Every name RegisterFirecrackerArt registers, in a stable order.
const std::vector<std::string>& FirecrackerArtNames();

// Registers every name above in PictureLibrary::Shared() (or `library`). Cheap (well under a
// millisecond): the pictures are built on first use, all of them together in about 60 ms of
// an optimised build; the pedestals are drawn once and shared by the six kinds.
void RegisterFirecrackerArt();
void RegisterFirecrackerArt(PictureLibrary& library);

}  // namespace tf
