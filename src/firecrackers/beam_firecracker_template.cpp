/*
 * Registers the templates of the beam firecrackers, kinds 2, 3, 5 and 6. Each template is a build
 * function that adds the kind's component and the common parts to a root, then hangs a
 * switched-off beam under it and fills that with picture parts. The length in a BeamLook feeds the
 * picture, the part's offset, any collider and heightCartridge alike, so the scale worked out from
 * heightCartridge while aiming fits what is drawn.
 */
#include "firecrackers/beam_firecracker_template.h"

#include <cmath>
#include <string>

#include "enemies/enemy_layers.h"
#include "firecrackers/burn_fire_firecracker.h"
#include "firecrackers/firecracker_template.h"
#include "firecrackers/laser_firecracker.h"
#include "firecrackers/lightning_firecracker.h"
#include "firecrackers/slow_firecracker.h"
#include "platform/physics/collider.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"

namespace tf {
namespace {

constexpr int kBeamOrder = 22;
constexpr int kBeamWidthPixels = 12;

struct BeamLook {
    const char* picture;
    int lengthPixels;  // at 100 pixels a unit
    uint32_t colour;
};
constexpr BeamLook kSlowLook{"fc.beam.slow", 120, 0x60c0ff};
constexpr BeamLook kBurnLook{"fc.beam.burn", 120, 0xff7020};
constexpr BeamLook kLaserLook{"fc.beam.laser", 100, 0xff2040};
constexpr BeamLook kBoltLook{"fc.beam.bolt", 100, 0xe0e8ff};

// A band brightest along its middle, fading to the sides.
Picture BandPicture(const BeamLook& look) {
    Picture p(kBeamWidthPixels, look.lengthPixels);
    const float half = (kBeamWidthPixels - 1) / 2.0f;
    for (int x = 0; x < p.width(); ++x) {
        // The middle of 12 columns is 5.5, so columns 5 and 6 get 1 - 0.5 / 6.5 = 0.92 and the
        // outermost 1 - 5.5 / 6.5 = 0.15: the sides stay faintly visible.
        const float alpha = 1 - std::fabs(static_cast<float>(x) - half) / (half + 1);
        for (int y = 0; y < p.height(); ++y) p.At(x, y) = Rgba8::From(Color::Hex(look.colour, alpha));
    }
    return p;
}

float LengthOf(const BeamLook& look) {
    return static_cast<float>(look.lengthPixels) / 100.0f;
}

// A part of the beam named `partName` showing `look`, hanging from its parent's origin along y.
GameObject* AddBeamPart(World& world, GameObject& parent, const std::string& partName, const BeamLook& look) {
    PictureLibrary& library = PictureLibrary::Shared();
    // A picture already registered under this name is kept, so the band is only a fallback. The
    // look is captured by value because the maker may outlive this reference.
    if (!library.Has(look.picture)) library.Register(look.picture, [look] { return BandPicture(look); });
    GameObject* part = world.CreateObject(partName, &parent);
    // Half the length up puts the near end on the parent's origin: 120 pixels are 1.2 units, so
    // the centre sits at 0.6. Stretching the parent along y then moves only the far end.
    part->SetLocalPosition({0, LengthOf(look) / 2, 0});
    auto* sprite = part->AddComponent<SpriteRenderer>();
    sprite->picture = library.Get(look.picture);
    sprite->sortingOrder = kBeamOrder;
    return part;
}

// The box has the size of the band picture, 0.12 by 1.2 units for a 120 pixel look.
void AddContactCollider(GameObject& part, const BeamLook& look) {
    part.AddComponent<BoxCollider2D>()->size = {kBeamWidthPixels / 100.0f, LengthOf(look)};
}

// A layer that already has the name is used wherever it is; only when the lookup gives a negative
// index is kSlowLayer named. Later builds then find that same layer.
int SlowLayer(World& world) {
    const int named = world.layers().NameToLayer(kSlowLayerName);
    if (named >= 0) return named;
    world.layers().SetName(kSlowLayer, kSlowLayerName);
    return kSlowLayer;
}

GameObject& AddBeam(World& world, GameObject& root, BeamFirecracker& fc, const BeamLook& look) {
    GameObject* beam = world.CreateObject("objCartrigde", &root);
    // Off from the start, so nothing shows until StartBeam activates it.
    beam->SetActive(false);
    fc.objCartridge = beam;
    fc.heightCartridge = LengthOf(look);
    return *beam;
}

void BuildSlowBeam(World& world, GameObject& root, SlowFirecracker& fc, const FirecrackerKindData&) {
    GameObject* shot = AddBeamPart(world, AddBeam(world, root, fc, kSlowLook), "Dan Slow", kSlowLook);
    AddContactCollider(*shot, kSlowLook);
    // The layer goes on the part that carries the collider, not on the beam above it.
    shot->SetLayer(SlowLayer(world));
}

void BuildBurnBeam(World& world, GameObject& root, BurnFireFirecracker& fc, const FirecrackerKindData&) {
    GameObject* flame = AddBeamPart(world, AddBeam(world, root, fc, kBurnLook), "Phun Lua1", kBurnLook);
    AddContactCollider(*flame, kBurnLook);
}

void BuildLaserBeam(World& world, GameObject& root, LaserFirecracker& fc, const FirecrackerKindData&) {
    AddBeamPart(world, AddBeam(world, root, fc, kLaserLook), "BeamPicture", kLaserLook);
}

void BuildLightningBeam(World& world, GameObject& root, LightningFirecracker& fc,
                        const FirecrackerKindData& data) {
    fc.numberCartridgeLightEachLevel = data.lightning->numberCartridgeLightEachLevel;
    fc.sphereCartridgeLight = data.lightning->sphereCartridgeLight;
    GameObject& beam = AddBeam(world, root, fc, kBoltLook);
    // All the bolts are made up front. Each is a direct child of the beam, so SetOnChildObj and
    // SetOffObj switch it, and its picture one level down follows. Having its own origin, a bolt
    // can be turned and stretched from its near end.
    for (int i = 0; i < kMaxLightningBolts; ++i) {
        GameObject* bolt = world.CreateObject("Bolt" + std::to_string(i), &beam);
        AddBeamPart(world, *bolt, "BoltPicture", kBoltLook);
    }
}

template <class Kind>
using BeamBuilder = void (*)(World&, GameObject&, Kind&, const FirecrackerKindData&);

template <class Kind>
bool RegisterKind(World& world, const FirecrackerKindData& data, BeamBuilder<Kind> build) {
    // The data is copied into the build function, while the world is held by reference and must
    // outlive it.
    world.RegisterTemplate(FirecrackerTemplateName(data.kind), [&world, data, build](GameObject& root) {
        auto* fc = root.AddComponent<Kind>();
        BuildFirecrackerParts(world, root, *fc, data);
        build(world, root, *fc, data);
    });
    return true;
}

}  // namespace

bool RegisterBeamFirecrackerTemplate(World& world, const FirecrackerKindData& data) {
    switch (data.kind) {
        case 2:
            return RegisterKind<SlowFirecracker>(world, data, &BuildSlowBeam);
        case 3:
            return RegisterKind<LaserFirecracker>(world, data, &BuildLaserBeam);
        case 5:
            return RegisterKind<BurnFireFirecracker>(world, data, &BuildBurnBeam);
        case 6:
            // Kind 6 without lightning data is refused before anything is registered, which lets
            // BuildLightningBeam read that data unchecked.
            return data.lightning && RegisterKind<LightningFirecracker>(world, data, &BuildLightningBeam);
        default:
            return false;
    }
}

void RegisterBeamFirecrackerTemplates(World& world, const FirecrackerTables& tables) {
    // The tables must hold an entry for each of the four kinds, as the result of the lookup is
    // dereferenced directly.
    for (int kind : {2, 3, 5, 6}) RegisterBeamFirecrackerTemplate(world, *tables.Kind(kind));
}

}  // namespace tf
