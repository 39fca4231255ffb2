// The items' designer values, read from data/items.json: the bar, the recharges of the HUD's
// bomb and air strike, and each power-up's figures. Every key may be left out (its default
// below stays); an unknown key or a value out of its range refuses the file with one error line
// naming the file, the key and the value, and the defaults are played.
//
//   {"bar": {"speedEnable": 18, "tutorialCount": 10},
//    "charges": {"bombSeconds": 40, "airStrikeSeconds": 50},
//    "bomb": {"radius": 1.1, "damage": 2600, "fuseSeconds": 0.9}, ...}
#pragma once

#include <array>
#include <string>

namespace tf {

struct ItemDesign {
    struct Bar {
        float speedEnable = 18;  // the slide's lerp speed
        int tutorialCount = 10;  // free mines and bombs on the tutorial map
    } bar;
    struct Charges {
        float bombSeconds = 40;       // one full bomb charge, game seconds
        float airStrikeSeconds = 50;  // one full air-strike charge (30 on map 1, always)
    } charges;
    struct Bomb {
        float radius = 1.1f;
        float damage = 2600;
        float fuseSeconds = 0.9f;  // from the drop to the blast
    } bomb;
    struct Mine {
        int damage = 6000;
    } mine;
    struct GrowingBomb {
        float damage = 700;  // per pulse
        float radiusMax = 1.6f;
        float disStep = 0.3f;
        float timeWaitStep = 0.12f;
        float minusScale = 0.15f;
    } growingBomb;
    struct Sweep {
        float speedMove = 9;  // hundredths of a world unit a frame tick
    } sweep;
    struct AirStrike {
        float speedMoveFlight = 4.2f;
        float sphereFireFlight = 1.3f;
        float speedMoveShellFlight = 5;
        float damageShellFlight = 1500;
        float timePluseCartrige = 0.05f;
        int shells = 10;
        float radius = 0.7f;  // each shell's blast
    } airStrike;
    struct HellfireCannon {
        std::array<float, 5> range{2.2f, 2.4f, 2.6f, 2.8f, 3.0f};
        std::array<int, 5> priceSell{0, 60, 120, 180, 240};
        std::array<int, 5> moneyUp{0, 150, 250, 350, 0};  // [0] the purchase: the item pays it
        std::array<float, 5> timeUp{4, 6, 8, 10, 0};
        float timeFired = 6.8f;
        float speedMoveCartridge = 6;
        float radius = 0.8f;  // a shell's blast
    } cannon;
    struct BeamGun {
        int loadingPictures = 6;
    } beamGun;
    struct Pedestal {
        float timeWaitForGun = 5;
        float rdEfx = 0.3f;
        float speedRotate = 2;
        float speedMove = 0.06f;
        float bladeDamage = 3500;
        float bladeSpeed = 0.11f;  // world units a frame tick during the sweep
    } pedestal;
};

std::string ItemDesignPath();
ItemDesign LoadItemDesign(const std::string& path = ItemDesignPath());
// What refuses the file, or empty when it is sound (the content check).
std::string ItemDesignProblem(const std::string& path = ItemDesignPath());
// The game's design, read once.
const ItemDesign& GameItemDesign();

}  // namespace tf
