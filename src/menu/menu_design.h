// The Menu scene's designer values, read from data/menu.json:
//
//   {"scroll": {"speed": 6, "force": 50, "drag": 3, "wheelForce": 6, "overscroll": 1.2},
//    "targetDisplayX": -1.5,
//    "difficultMaps": [10, 20],
//    "bonusMarker": [{"besideMap": 3, "offset": [0, 0.85]}, ... 10 entries],
//    "links": {"siblingGameStorePage": "https://...", "developerPage": "https://..."},
//    "boardPixelsPerUnit": 150}
//
// Every key may be left out (its default below stays); an unknown key is an error, and a file
// with any error is used not at all.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "progress/settings_keys.h"

namespace tf {

struct BonusSpot {
    int besideMap = 1;      // the marker stands by this map's button ...
    Vec2 offset{0, 0.85f};  // ... moved by this much (world units)
};

struct MenuDesign {
    static constexpr int kBonusSpots = 10;

    // The board's drag: spring-back rate per second, fling factor, the physics body's drag, the
    // velocity of one wheel notch, and how far past its ends the board may be dragged.
    float scrollSpeed = 6;
    float scrollForce = 50;
    float scrollDrag = 3;
    float wheelForce = 6;
    float overscroll = 1.2f;
    float targetDisplayX = -1.5f;  // where the target map comes to rest on screen
    std::vector<int> difficultMaps{10, 20, 30, 40, 49};
    // Where the bonus marker stands while the highest unlocked map is in each band.
    std::array<BonusSpot, kBonusSpots> bonusMarker{};
    std::string siblingGameStorePage =
        "https://play.google.com/store/apps/details?id=com.tallowfort.quarrelmoor";
    std::string developerPage = "https://play.google.com/store/apps/dev?id=tallowfort";
    // Detail of the board's landscape pictures; 0 leaves them out (logic tests).
    float boardPixelsPerUnit = 150;

    MenuDesign();
    // The two addresses as settings, the designer's values as their defaults.
    keys::StringKey SiblingGameStorePageKey() const { return {"linkQuarrelmoor", siblingGameStorePage}; }
    keys::StringKey DeveloperPageKey() const { return {"linkDeveloperPage", developerPage}; }
};

std::string MenuDesignPath();
// The design in `path`. A file that cannot be read or holds a bad value gives one error line
// naming the file, the key and the value, and the defaults.
MenuDesign LoadMenuDesign(const std::string& path = MenuDesignPath());
// What refuses the file, or empty when it is sound (the content check).
std::string MenuDesignProblem(const std::string& path = MenuDesignPath());

}  // namespace tf
