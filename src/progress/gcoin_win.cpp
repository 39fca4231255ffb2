/*
 * Works out star awards from a base table times both CurrentPlay factors; Star1 to Star5 and
 * ForStars all go through Star.
 */
#include "progress/gcoin_win.h"

#include <array>

#include "progress/current_play.h"
#include "progress/saturating_int.h"

namespace tf {

int GcoinWin::Star(int n) {
    static constexpr std::array<int, 5> kBase = {40, 50, 60, 100, 150};
    int base = n >= 2 && n <= 5 ? kBase[static_cast<size_t>(n - 1)] : kBase[0];
    int factor = SaturatingMul(CurrentPlay::xGcoin, CurrentPlay::levelGcoin, "Gcoin multiplier");
    return SaturatingMul(factor, base, "Gcoin per star");
}

int GcoinWin::Star1() {
    return Star(1);
}
int GcoinWin::Star2() {
    return Star(2);
}
int GcoinWin::Star3() {
    return Star(3);
}
int GcoinWin::Star4() {
    return Star(4);
}
int GcoinWin::Star5() {
    return Star(5);
}

// At xGcoin 2 and levelGcoin 2 the factor is 4, so 3 stars pay 160 + 200 + 240 = 600. Counts above
// 5 pay as 5.
int GcoinWin::ForStars(int stars) {
    int total = 0;
    for (int n = 1; n <= stars && n <= 5; ++n) total = SaturatingAdd(total, Star(n), "Gcoin award");
    return total;
}

}  // namespace tf
