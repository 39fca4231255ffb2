/*
 * Registers one world template per beam kind: the switch on the kind pairs a component type with a
 * builder function. When a template is run, its lambda adds the component, has
 * BuildFireCrackerParts lay out the shared parts, then calls the builder to hang an inactive beam
 * under the root. A BeamLook feeds the picture, the collider and heightCartrigde alike, so what is
 * drawn and what touches have the same length. Pictures are painted in code and shared by name
 * through the picture library.
 */
#include "firecrackers/beam_fire_cracker_template.h"

#include <cmath>
#include <string>

#include "enemies/enemy_layers.h"
#include "firecrackers/fire_cracker_burn_fire.h"
#include "firecrackers/fire_cracker_laze.h"
#include "firecrackers/fire_cracker_lightning.h"
#include "firecrackers/fire_cracker_slow.h"
#include "firecrackers/firecracker_template.h"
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
        // Dividing by half + 1 keeps the outer columns faintly visible. With 12 columns half is
        // 5.5, so x = 5 gets 1 - 0.5/6.5, about 0.92, and x = 0 gets 1 - 5.5/6.5, about 0.15.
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
    // The name is registered once and later beams with the same look reuse it. The lambda holds
    // its own copy of the look, so it does not depend on this call's reference.
    if (!library.Has(look.picture)) library.Register(look.picture, [look] { return BandPicture(look); });
    GameObject* part = world.CreateObject(partName, &parent);
    // Half a length up: a 1.2 unit picture centred at y = 0.6 spans 0 to 1.2, so a y scale on the
    // parent moves only the far end.
    part->SetLocalPosition({0, LengthOf(look) / 2, 0});
    auto* sprite = part->AddComponent<SpriteRenderer>();
    sprite->picture = library.Get(look.picture);
    sprite->sortingOrder = kBeamOrder;
    return part;
}

void AddContactCollider(GameObject& part, const BeamLook& look) {
    part.AddComponent<BoxCollider2D>()->size = {kBeamWidthPixels / 100.0f, LengthOf(look)};
}

// A layer already carrying the name wins over kSlowLayer; a negative index means the name is
// unknown, and naming the slot lets later calls find it.
int SlowLayer(World& world) {
    const int named = world.layers().NameToLayer(kSlowLayerName);
    if (named >= 0) return named;
    world.layers().SetName(kSlowLayer, kSlowLayerName);
    return kSlowLayer;
}

GameObject& AddBeam(World& world, GameObject& root, FireLaze& fc, const BeamLook& look) {
    GameObject* beam = world.CreateObject("objCartrigde", &root);
    // Switched off before its parts are added, so they are built under an inactive parent.
    beam->SetActive(false);
    fc.objCartrigde = beam;
    fc.heightCartrigde = LengthOf(look);
    return *beam;
}

void BuildSlowBeam(World& world, GameObject& root, FireCrackerSlow& fc, const FireCrackerKindData&) {
    GameObject* shot = AddBeamPart(world, AddBeam(world, root, fc, kSlowLook), "Dan Slow", kSlowLook);
    AddContactCollider(*shot, kSlowLook);
    // The layer goes on the part that holds the collider, not on the beam object above it.
    shot->SetLayer(SlowLayer(world));
}

void BuildBurnBeam(World& world, GameObject& root, FireCrackerBurnFire& fc, const FireCrackerKindData&) {
    GameObject* flame = AddBeamPart(world, AddBeam(world, root, fc, kBurnLook), "Phun Lua1", kBurnLook);
    AddContactCollider(*flame, kBurnLook);
}

// No contact collider here: FireCrackerLaze hurts its target directly on each tick.
void BuildLaserBeam(World& world, GameObject& root, FireCrackerLaze& fc, const FireCrackerKindData&) {
    AddBeamPart(world, AddBeam(world, root, fc, kLaserLook), "BeamPicture", kLaserLook);
}

void BuildLightningBeam(World& world, GameObject& root, FireCrackerLightning& fc,
                        const FireCrackerKindData& data) {
    // The bolt table is read without a check, which is why case 6 below refuses to register a
    // lightning that has none.
    fc.numberCartrigdeLightEachLevel = data.lightning->numberCartrigdeLightEachLevel;
    fc.sphereCartrideLight = data.lightning->sphereCartrideLight;
    GameObject& beam = AddBeam(world, root, fc, kBoltLook);
    // All ten bolts are built whatever the level. Creation order matters, because
    // FireCrackerLightning takes the beam's children by index and child 0 becomes the main bolt.
    // The picture sits one object below its bolt, so scaling the bolt stretches it from the bolt's
    // origin.
    for (int i = 0; i < kMaxLightningBolts; ++i) {
        GameObject* bolt = world.CreateObject("Bolt" + std::to_string(i), &beam);
        AddBeamPart(world, *bolt, "BoltPicture", kBoltLook);
    }
}

template <class Kind>
using BeamBuilder = void (*)(World&, GameObject&, Kind&, const FireCrackerKindData&);

template <class Kind>
bool RegisterKind(World& world, const FireCrackerKindData& data, BeamBuilder<Kind> build) {
    // The figures are copied into the lambda, but the world is held by reference and must outlive
    // the template.
    world.RegisterTemplate(FireCrackerTemplateName(data.kind), [&world, data, build](GameObject& root) {
        auto* fc = root.AddComponent<Kind>();
        BuildFireCrackerParts(world, root, *fc, data);
        build(world, root, *fc, data);
    });
    return true;
}

}  // namespace

bool RegisterBeamFireCrackerTemplate(World& world, const FireCrackerKindData& data) {
    switch (data.kind) {
        case 2:
            return RegisterKind<FireCrackerSlow>(world, data, &BuildSlowBeam);
        case 3:
            return RegisterKind<FireCrackerLaze>(world, data, &BuildLaserBeam);
        case 5:
            return RegisterKind<FireCrackerBurnFire>(world, data, &BuildBurnBeam);
        case 6:
            return data.lightning && RegisterKind<FireCrackerLightning>(world, data, &BuildLightningBeam);
        default:
            return false;
    }
}

void RegisterBeamFireCrackerTemplates(World& world, const FireCrackerTables& tables) {
    // Kind(kind) is dereferenced unchecked, so the tables must hold all four kinds. The result is
    // dropped: a refused lightning does not stop the others.
    for (int kind : {2, 3, 5, 6}) RegisterBeamFireCrackerTemplate(world, *tables.Kind(kind));
}

}  // namespace tf
