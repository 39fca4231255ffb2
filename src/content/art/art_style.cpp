/*
 * Mixes a colour towards white or black, keeping its own alpha.
 */
#include "content/art/art_style.h"

namespace tf::art {

Color Lighter(Color c, float t) {
    return Lerp(c, Color(1, 1, 1, c.a), t);
}

Color Darker(Color c, float t) {
    return Lerp(c, Color(0, 0, 0, c.a), t);
}

}  // namespace tf::art
