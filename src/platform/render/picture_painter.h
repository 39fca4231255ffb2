// Painting many pictures at once: each is independent of the others (or waits for the one it
// reads), so a scene's first frame paints what it shows on every core instead of one by one.
#pragma once

#include <vector>

namespace tf {

class DrawQueue;
class Picture;

// Paints every picture given that is still waiting, on up to `workers` threads besides the
// caller's (0: one per core); returns once all are painted. Biggest first, so that a landscape
// does not start last.
void PaintTogether(std::vector<const Picture*> pictures, unsigned workers = 0);

// The waiting pictures the queue's drawables would draw.
std::vector<const Picture*> WaitingPictures(const DrawQueue& queue);

}  // namespace tf
