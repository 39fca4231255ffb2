// Gcoin awarded for the stars of a won level, scaled by the kind of play (CurrentPlay::xGcoin) and
// the difficulty (CurrentPlay::levelGcoin). Results beyond the int range are held at its end.
#pragma once

namespace tf {

class GcoinWin {
  public:
    GcoinWin() = delete;

    static int Star1();  // 40 at factor 1
    static int Star2();  // 50
    static int Star3();  // 60
    static int Star4();  // 100
    static int Star5();  // 150
    // The award of star n; numbers outside 2..5 pay as star 1.
    static int Star(int n);
    // What a level won with `stars` stars pays: stars 1 to `stars` added up (none below 1).
    static int ForStars(int stars);
};

}  // namespace tf
