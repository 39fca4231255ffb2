// The gun items' templates and their carriers: the beam gun (ItemCarrier7) and the blade tower
// (ItemCarrier8).
#include "content/maps/map_field.h"
#include "enemies/enemy.h"
#include "firecrackers/firecracker_art.h"
#include "firecrackers/firecracker_carrier.h"
#include "firecrackers/firecracker_template.h"
#include "items/beam_gun.h"
#include "items/blade_pedestal.h"
#include "items/blast_effect.h"
#include "items/gun_carrier.h"
#include "items/item_art.h"
#include "items/item_names.h"
#include "items/item_templates.h"
#include "items/template_parts.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "sound/game_clips.h"

namespace tf {
namespace {

// Sorting orders, lowest at the back: the beam and the blade pass above the guns and the carrier's
// ring and preview, while the hand is on top of them all.
constexpr int kShadowOrder = 20;
constexpr int kBaseOrder = 21;
constexpr int kTurretOrder = 23;
constexpr int kLoadOrder = 25;
constexpr int kBeamOrder = 36;
constexpr int kBladeOrder = 38;
constexpr int kCarrierOrder = 30;
constexpr int kHandOrder = 70;
constexpr float kTapRadius = 0.28f;
constexpr float kBeamLength = 7.5f;  // across the field from wherever the gun stands
constexpr float kBeamWidth = 0.34f;
constexpr int kLaunchEffects = 3;
constexpr Vec3 kHandOffset{0.18f, -0.32f, 0};
constexpr Vec3 kLoadOffset{0, -0.3f, 0};
constexpr Vec3 kWaitOffset{0, 0.3f, 0};

// Makes `gun` count as standing on its spot in both of GunCarrier's tests: the collider on the
// firecracker layer for the overlap test, and the tag for the distance test.
void TapCollider(World& w, GameObject& gun) {
    // Names the layer only if it has no name yet. GunCarrier finds it by name, and without one it
    // skips its overlap test.
    if (w.layers().LayerToName(kFirecrackerLayer).empty())
        w.layers().SetName(kFirecrackerLayer, kFirecrackerLayerName);
    // On the firecrackers' layer: no firecracker or other gun is placed on its spot, and a drag
    // that starts on it does not pan the camera.
    gun.SetLayer(kFirecrackerLayer);
    // Keeps the spot taken while the tap collider is off, when the overlap test finds nothing.
    gun.SetTag(items::kGunTag);
    gun.AddComponent<CircleCollider2D>()->radius = kTapRadius;
}

// The carrier around `gun` (the last child made): a ring that tells where it may stand and the
// gun's picture under the finger.
GunCarrier& Carrier(World& w, GameObject& root, GameObject& gun, const char* preview) {
    root.SetTag(kToBuyTag);
    auto* carrier = root.AddComponent<GunCarrier>();
    carrier->clipPut = GameClips::Current().Get("Item78CallFirst.clipPutBomb");
    GameObject* ring = items::Part(w, root, "PutRing", "fc.ring", kCarrierOrder);
    ring->SetLocalScale({0.36f, 0.36f, 1});
    // GunCarrier tints this renderer on each held tick, white or red.
    carrier->sr_Put = ring->GetComponent<SpriteRenderer>();
    carrier->obj_Item78Show = items::Part(w, root, "Preview", preview, kCarrierOrder + 1);
    carrier->obj_Item78 = &gun;
    // Switched off once its parts are complete, so it does not work during the drag;
    // GunCarrier::Drop switches it on after moving it to the spot.
    gun.SetActive(false);
    return *carrier;
}

// Nests the beam under the turret and the turret under the gun, so turning the turret swings the
// beam with its collider. The gun is built completely before Carrier wraps it.
void BeamGunTemplate(World& w, GameObject& root, const ItemDesign& d) {
    RegisterFirecrackerArt();
    RegisterItemArt();
    GameObject* gun = w.CreateObject(items::kBeamGunName, &root);
    TapCollider(w, *gun);
    auto* beamGun = gun->AddComponent<BeamGun>();
    items::Part(w, *gun, "Shadow", "fc.shadow", kShadowOrder)->SetLocalPosition({0.03f, -0.05f, 0});
    items::Part(w, *gun, "Base", "item.beamgun.base", kBaseOrder);
    GameObject* turret = items::Part(w, *gun, "Turret", "item.beamgun.turret", kTurretOrder);
    beamGun->turret = turret;
    GameObject* beam = w.CreateObject(items::kBeamName, turret);
    // Shifts the centre of the beam by half its length plus a gap of 0.2: at 3.95 it reaches from
    // 0.2 to 7.7 along the turret's y axis. A change of length keeps the near end in place.
    beam->SetLocalPosition({0, kBeamLength / 2 + 0.2f, 0});
    beam->AddComponent<BoxCollider2D>()->size = {kBeamWidth, kBeamLength};
    beam->AddComponent<BeamGunBeam>()->gun = beamGun;
    GameObject* band = items::Part(w, *beam, "Band", "item.beam", kBeamOrder);
    // Stretches the picture along the beam only. Its width comes from the picture itself, so a
    // change of kBeamWidth alters the collider and not the look.
    band->SetLocalScale({1, kBeamLength, 1});
    // Hides collider and band together, since the band is a child of the beam.
    beamGun->beam = items::Hidden(beam);
    // Starts on picture 1, the same one that heads the list filled below.
    GameObject* load = items::Hidden(
        items::Part(w, *gun, "Load", BeamGunLoadingPictureName(1, d.beamGun.loadingPictures), kLoadOrder));
    load->SetLocalPosition(kLoadOffset);
    beamGun->sr_LoadObj = load->GetComponent<SpriteRenderer>();
    // Picture numbers start at 1 and list positions at 0, so picture 1 is `lis_SprLoad[0]`. The
    // total goes into each name as well, so it must be the same in every call.
    for (int i = 1; i <= d.beamGun.loadingPictures; ++i)
        beamGun->lis_SprLoad.push_back(
            PictureLibrary::Shared().Get(BeamGunLoadingPictureName(i, d.beamGun.loadingPictures)));
    GameObject* hand = items::Hidden(items::Part(w, *gun, "Hand", "item.hand", kHandOrder));
    hand->SetLocalPosition(kHandOffset);
    beamGun->objHandTutorial = hand;
    beamGun->clipItem7 = GameClips::Current().Get("Item7FinishGun.clipItem7");
    Carrier(w, root, *gun, ItemIconName(NameItem::item7).c_str());
}

// Builds the tower in the same shape as the beam gun: a gun object with its parts, then the
// carrier around it. The pedestal and its blade are separate components that hold handles to each
// other, so both must exist before they are linked.
void PedestalTemplate(World& w, GameObject& root, const ItemDesign& d) {
    RegisterFirecrackerArt();
    RegisterItemArt();
    const ItemDesign::Pedestal& p = d.pedestal;
    GameObject* gun = w.CreateObject(items::kPedestalName, &root);
    TapCollider(w, *gun);
    auto* pedestal = gun->AddComponent<BladePedestal>();
    items::Part(w, *gun, "Shadow", "fc.shadow", kShadowOrder)->SetLocalPosition({0.03f, -0.05f, 0});
    items::Part(w, *gun, "Base", "item.pedestal", kBaseOrder);
    pedestal->timeWaitForGun = p.timeWaitForGun;
    pedestal->rdEfx = p.rdEfx;
    pedestal->speedRotate = p.speedRotate;
    pedestal->speedMove = p.speedMove;
    // An empty object at the pedestal's centre, made without a picture because it serves only as a
    // pivot. The blade is created beside it, as a child of the gun.
    pedestal->objArrowParent = w.CreateObject("ArrowParent", gun);
    GameObject* blade = items::Part(w, *gun, "Blade", "item.blade", kBladeOrder);
    auto* cut = blade->AddComponent<Blade>();
    cut->pedestal = pedestal;
    cut->damage = p.bladeDamage;
    // The blade has a speed of its own for the sweep; the pedestal's `speedMove` above is a
    // separate design value, so tuning one leaves the other alone.
    cut->speedMove = p.bladeSpeed;
    pedestal->tra_Arrow = blade;
    // Left visible, unlike the hand below, because a newly placed tower begins with its wait.
    GameObject* wait = items::Part(w, *gun, "WaitForGun", "item.pedestal.wait", kLoadOrder);
    wait->SetLocalPosition(kWaitOffset);
    pedestal->obj_WaitForGun = wait;
    // Small explosions for the launch, with a ring radius of 0.25 and particles at 0.4 of the
    // bomb's size. AddBlastEffect returns them hidden, so they show nothing until one is
    // activated.
    for (int i = 0; i < kLaunchEffects; ++i)
        pedestal->lis_Efx.emplace_back(
            AddBlastEffect(w, *gun, "LaunchEfx" + std::to_string(i + 1), 0.25f, 0.4f));
    GameObject* hand = items::Hidden(items::Part(w, *gun, "Hand", "item.hand", kHandOrder));
    hand->SetLocalPosition(kHandOffset);
    pedestal->objHandTutorial = hand;
    pedestal->clipFlight = GameClips::Current().Get("Item8Pedestal.audiSource");
    Carrier(w, root, *gun, ItemIconName(NameItem::item8).c_str());
}

}  // namespace

// Each closure keeps its own copy of the whole design, so the caller's may go after this call. The
// world is captured by reference and has to outlive both templates.
void RegisterGunTemplates(World& world, const ItemDesign& design) {
    world.RegisterTemplate(items::TemplateName(NameItem::item7),
                           [&world, design](GameObject& root) { BeamGunTemplate(world, root, design); });
    world.RegisterTemplate(items::TemplateName(NameItem::item8),
                           [&world, design](GameObject& root) { PedestalTemplate(world, root, design); });
}

}  // namespace tf
