// The timed gift's designer values, read from data/gift.json:
//
//   {"hourTarget": 8, "hourDecreaseVideo": 2, "dayEven": 2, "xGcoinEven": 2,
//    "colorWait": {"r": 0.55, "g": 0.57, "b": 0.62, "a": 1}}
//
// Every key may be left out (its default below stays); an unknown key is an error.
#pragma once

#include <string>

#include "platform/core/math.h"

namespace tf {

class Gift;

struct GiftDesign {
    int hourTarget = 8;         // hours between a taken gift and the next
    int hourDecreaseVideo = 2;  // hours one video takes off the wait
    int dayEven = 2;            // days away that double the next gift
    int xGcoinEven = 2;         // and by how much
    Color colorWait{0.55f, 0.57f, 0.62f, 1};

    // Puts these values on a Gift that has not woken yet.
    void ApplyTo(Gift& gift) const;
};

std::string GiftDesignPath();
// The design in `path`. A file that cannot be read or holds a bad value gives one error line
// naming the file, the key and the value, and the defaults.
GiftDesign LoadGiftDesign(const std::string& path = GiftDesignPath());
// What refuses the file, or empty when it is sound (the content check).
std::string GiftDesignProblem(const std::string& path = GiftDesignPath());

}  // namespace tf
