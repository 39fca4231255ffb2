// The tutorial's pointing hand: "tutorial.hand", its fingertip at the picture's pivot, so that
// placing the hand on a point puts the fingertip there.
#pragma once

namespace tf {

inline constexpr const char* kTutorialHandPicture = "tutorial.hand";

void RegisterTutorialArt();

}  // namespace tf
