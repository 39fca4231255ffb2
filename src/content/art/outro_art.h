// The outro's pictures, at 200 px/unit unless said otherwise:
//
//   outro.backdrop     1708 x 960  the field at dusk: a night map with a road winding to the
//                                  fort, a lake and lit lamps (the whole 854 x 480 screen)
//   outro.fort          480 x 480  the fort from above: five bastions, walls, the keep, a flag
//   outro.band          800 x 960  the dark glass band the closing text scrolls over, at the
//                                  screen's right edge
//   outro.dusk          214 x 120  at 25 px/unit: the evening darkening the screen's edges
#pragma once

namespace tf {

// Registers every name above unless it is there already.
void RegisterOutroArt();

}  // namespace tf
