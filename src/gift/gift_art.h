// The gift button's pictures, at 200 px/unit with their drop shadow drawn in:
//   gift.box     120 x 120   a wrapped present with a bow
//   gift.badge    40 x 40    the red "!" badge shown while a press means something
#pragma once

namespace tf {

// Registers both names in PictureLibrary::Shared() unless they are there already.
void RegisterGiftArt();

}  // namespace tf
