// The tutorial's pointing hand: "tutorial.hand", its fingertip at the picture's pivot, so that
// placing the hand on a point puts the fingertip there. The video hints' marker: "tutorial.hint",
// a glowing arrow whose tip, at the pivot, points down at the button it marks.
#pragma once

namespace tf {

inline constexpr const char* kTutorialHandPicture = "tutorial.hand";
inline constexpr const char* kTutorialHintPicture = "tutorial.hint";

void RegisterTutorialArt();

}  // namespace tf
