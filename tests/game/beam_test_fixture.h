// Shared by the beam firecracker tests: beam templates from plain figures, firecrackers placed at
// a chosen level, the Play-scene sound manager and its loop channels.
#pragma once

#include <string>

#include "firecracker_test_fixture.h"
#include "firecrackers/beam_firecracker_template.h"
#include "firecrackers/burn_fire_firecracker.h"
#include "firecrackers/laser_firecracker.h"
#include "firecrackers/lightning_firecracker.h"
#include "firecrackers/slow_firecracker.h"
#include "sound/sound_builders.h"

namespace tf::firecracker_testing {

// The round test figures without a burst; the lightning with 3 bolts and a 3-unit arc search.
inline FirecrackerKindData BeamKind(int kind) {
    FirecrackerKindData d = TestKind(kind);
    d.name = "BEAM";
    d.burst.reset();
    if (kind == 6) d.lightning = LightningTable{{3, 3, 3, 3, 3}, {3, 3, 3, 3, 3}};
    return d;
}

class BeamTest : public FirecrackerTest {
  public:
    // A started beam firecracker of `data.kind` at `at`, at upgrade level `level`.
    template <class Kind>
    Kind& PlaceBeam(Vec3 at = {}, int level = 0, FirecrackerKindData data = BeamKind(Kind().indexFC)) {
        if (!level_) level_ = &MakeLevel();
        const std::string name = FirecrackerTemplateName(data.kind);
        if (!world().HasTemplate(name)) {
            EXPECT_TRUE(RegisterBeamFirecrackerTemplate(world(), data));
        }
        GameObject* obj = world().Instantiate(*world().Template(name), at);
        Kind& fc = *obj->GetComponent<Kind>();
        fc.levelIndex = level;
        Step();
        level_->money = 1000;
        return fc;
    }
    SoundManager& Sound() {
        if (!SoundManager::instance) BuildSoundManager(world());
        return *SoundManager::instance;
    }
    AudioSource& LoopSource(Handle<AudioSource> SoundManager::*channel) { return *(Sound().*channel); }

    static float DamageOf(const Firecracker& fc) {
        return fc.damagePerLevel[static_cast<size_t>(fc.levelIndex)];
    }
    static bool BeamOn(const BeamFirecracker& fc) {
        return fc.cartridge && fc.cartridge->activeInHierarchy();
    }
};

}  // namespace tf::firecracker_testing
