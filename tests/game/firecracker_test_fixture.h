// Shared by the firecracker tests: the enemy test engine with a level controller, firecracker
// templates made from plain figures, still enemies placed by hand, and helpers to run game time.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "enemy_test_fixture.h"
#include "firecrackers/firecracker_seams.h"
#include "firecrackers/firecracker_template.h"
#include "firecrackers/minigun_firecracker.h"
#include "firecrackers/rocket_firecracker.h"
#include "firecrackers/rocket_missile.h"
#include "progress/settings_access.h"

namespace tf::firecracker_testing {

// Round figures: price 50, upgrades from levels 0..3 cost 50 / 90 / 160 / 280, 2 s upgrades, 10 s recharges,
// bursts of 3 shots 0.1 s apart with a 1 s pause, turning 360 degrees a second.
inline FirecrackerKindData TestKind(int kind) {
    FirecrackerKindData d;
    d.kind = kind;
    d.name = kind == 4 ? "ROCKET" : "MINIGUN";
    d.price = 50;
    d.speedRotation = 360;
    d.moneyUpEachLevel = {50, 90, 160, 280, 0};
    d.priceSellEachLevel = {25, 70, 150, 290, 430};
    d.timeUpEachLevel = {2, 2, 2, 2, 2};
    d.timeHellfire = {10, 10, 10, 10, 10};
    d.burst = BurstTable{{1, 1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {3, 3, 3, 3, 3}};
    d.speedMoveCartridge = 1.2468f;
    return d;
}

class FirecrackerTest : public enemy_testing::EnemyTest {
  protected:
    FirecrackerTest() { ResetFirecrackerStatics(); }
    ~FirecrackerTest() override { ResetFirecrackerStatics(); }

    static void ResetFirecrackerStatics() {
        Firecracker::numberFirecrackerCurrent = 0;
        FirecrackerSeams::Current() = {};
        GameData::objPutFirecracker = nullptr;
    }

    // A started firecracker of kind 1 or 4 from `data`, at `at`; the level's money is then `money`.
    template <class Kind = MinigunFirecracker>
    Kind& Place(Vec3 at = {}, int money = 1000, FirecrackerKindData data = TestKind(1)) {
        if (!level_) level_ = &MakeLevel();
        const std::string name = FirecrackerTemplateName(data.kind);
        if (!world().HasTemplate(name)) {
            EXPECT_TRUE(RegisterShootingFirecrackerTemplate(world(), data));
        }
        GameObject* obj = world().Instantiate(*world().Template(name), at);
        Step();
        level_->money = money;
        return *obj->GetComponent<Kind>();
    }
    RocketFirecracker& PlaceRocket(Vec3 at = {}) { return Place<RocketFirecracker>(at, 1000, TestKind(4)); }

    // A still enemy with health `heart` at `at`.
    Enemy& EnemyAt(Vec3 at, float heart = 1000) {
        Enemy& e = MakeEnemy(enemy_testing::TestEnemySpec(), nullptr, at);
        e.heart = heart;
        return e;
    }

    // Runs until `done` holds, at most `seconds` of game time; false when it never did.
    template <class Pred>
    bool RunUntil(Pred done, double seconds = 10) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    GameController* level_ = nullptr;
};

}  // namespace tf::firecracker_testing
