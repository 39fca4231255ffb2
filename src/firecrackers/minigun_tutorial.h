// The minigun's part in the first-map tutorial: the first one placed calls the hand onto
// itself, its lesson taps move the lessons on, and while it fires it looks for the moments the
// hellfire and target lessons need (enough strong enemies in range, a much weaker one beside
// its target). The steps are shared by every minigun (TutorialState::minigunClickIndex).
#pragma once

#include <string>

namespace tf {

class Firecracker;
class FirecrackerSelection;

namespace minigun_tutorial {

// The tutorial runs on this map (map 1 with its lessons under way).
bool Runs();
// A minigun's start-up on map 1: the first one ends any add-firecracker prompt and the hand
// points at it.
void StartUp(Firecracker& minigun);
// A tap on a minigun while a lesson shows: true when it was the lesson's tap (the hand is on it).
bool LessonTap(Firecracker& minigun, FirecrackerSelection& selection);
// Whether the minigun hands a menu step ("Updated", "Hellfired", "Chosetargeted") on to the
// tutorial at this lesson step: upgrade and hellfire only up to the hellfire lesson, the target
// only from the target lesson on.
bool ForwardsStep(int clickIndex, const std::string& step);
// After a shot: schedules the checks of the hellfire and target lessons.
void AfterShot(Firecracker& minigun);
// Whether the lesson checks find what they wait for; each moves the lessons on when it does.
void CheckTargetTutorialHellfire(Firecracker& minigun);
void TargetWeakest(Firecracker& minigun);

}  // namespace minigun_tutorial
}  // namespace tf
