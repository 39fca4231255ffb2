// The hellfire cannon's template and its placement carrier (ItemCarrier6).
#include "content/maps/map_field.h"
#include "enemies/enemy_layers.h"
#include "firecrackers/firecracker_art.h"
#include "firecrackers/firecracker_carrier.h"
#include "firecrackers/firecracker_selection.h"
#include "firecrackers/firecracker_template.h"
#include "firecrackers/placement_carrier.h"
#include "items/blast.h"
#include "items/blast_effect.h"
#include "items/hellfire_cannon.h"
#include "items/item_art.h"
#include "items/item_names.h"
#include "items/item_templates.h"
#include "items/strike_plane.h"
#include "items/strike_shell.h"
#include "items/template_parts.h"
#include "platform/physics/collider.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "sound/game_clips.h"

namespace tf {
namespace {

// Sorting orders, lowest at the back: the range ring lies under the shadow, body and barrel, and
// the shells pass above the cannon and its markers.
constexpr int kShadowOrder = 20;
constexpr int kBodyOrder = 21;
constexpr int kBarrelOrder = 23;
constexpr int kMarkerOrder = 24;
constexpr int kRingOrder = 19;
constexpr int kShellOrder = 26;
constexpr int kHandOrder = 70;  // over everything on the field: it is the lesson
constexpr int kShells = 2;
constexpr float kBodyRadius = 0.2f;
// Goes to the carrier's placement test, while kBodyRadius sizes the collider of the cannon itself;
// the two are equal but serve different objects.
constexpr float kTestRadius = 0.2f;
constexpr int kPedestalKind = 4;  // the cannon stands on the rocket's heavy pedestal
constexpr Vec3 kShadowOffset{0.03f, -0.05f, 0};
constexpr Vec3 kLabelOffset{0, 0.34f, 0};
constexpr Vec3 kReadyOffset{0.22f, 0.22f, 0};
constexpr Vec3 kHandOffset{0.18f, -0.3f, 0};

TextRenderer* Label(World& w, GameObject& parent, const char* name, Vec3 at) {
    GameObject* o = w.CreateObject(name, &parent);
    o->SetLocalPosition(at);
    auto* text = o->AddComponent<TextRenderer>();
    text->sortingOrder = kMarkerOrder;
    text->fontSize = 20;
    return text;
}

// Fills in a cannon whose object and component the caller has already made: first the design
// values, then one set of pictures for each level, then the hidden markers and labels, and last
// the shells. The parts are children of `root`, so they move with it when it is placed.
void CannonParts(World& w, GameObject& root, HellfireCannon& c, const ItemDesign::HellfireCannon& d) {
    RegisterFirecrackerArt();
    RegisterItemArt();
    // A layer that already has a name keeps it. GunCarrier looks this layer up by name, so the
    // name has to be in place for its occupancy test to see the cannon.
    if (w.layers().LayerToName(kFirecrackerLayer).empty())
        w.layers().SetName(kFirecrackerLayer, kFirecrackerLayerName);
    root.SetLayer(kFirecrackerLayer);
    // GunCarrier also searches by this tag, so the cannon blocks a spot within 0.3 units even
    // where the collider test misses it.
    root.SetTag(items::kGunTag);
    root.AddComponent<CircleCollider2D>()->radius = kBodyRadius;
    c.name = "HELLFIRE CANNON";
    c.indexFC = 0;  // no firecracker kind: no kind tables, no permanent upgrade
    c.clipFire = GameClips::Current().Get("Item6.clipFire");
    c.speedRotation = 240;
    c.priceSellEachLevel = d.priceSell;
    c.moneyUpEachLevel = d.moneyUp;
    c.timeUpEachLevel = d.timeUp;
    // Runs over the design's entries, so the design must not hold more ranges than `rangePerLevel`
    // has room for.
    for (size_t i = 0; i < d.range.size(); ++i) c.rangePerLevel[i] = d.range[i];
    c.enemyLayerMask = items::EnemyMask();
    c.timeFired = d.timeFired;
    c.speedMoveCartridge = d.speedMoveCartridge;
    PictureLibrary& pictures = PictureLibrary::Shared();
    c.spriteNormal = pictures.Get("item.cannon.barrel");
    c.spriteFire = pictures.Get("item.cannon.barrel.fire");
    // The three arrays share one index, the level: entry 1 of each belongs to "Shadow1", "Body1"
    // and "Barrel1". A new kind of part for each level has to be filled for every index here.
    for (int i = 0; i < kFirecrackerLevels; ++i) {
        const size_t k = static_cast<size_t>(i);
        const std::string n = std::to_string(i);
        GameObject* shadow = items::Part(w, root, "Shadow" + n, "fc.shadow", kShadowOrder);
        shadow->SetLocalPosition(kShadowOffset);
        c.firecrackerShadow[k] = shadow;
        // Only the body has a picture of its own for each level; shadow and barrel reuse one
        // picture throughout.
        c.firecrackerObject[k] =
            items::Part(w, root, "Body" + n, FirecrackerPictureName(kPedestalKind, "base", i), kBodyOrder);
        GameObject* barrel = items::Part(w, root, "Barrel" + n, "item.cannon.barrel", kBarrelOrder);
        // The barrel shows the level by its size: 1 at index 0, 1.06 at index 1, 1.12 at index 2.
        const float grow = 1 + 0.06f * static_cast<float>(i);
        barrel->SetLocalScale({grow, grow, 1});
        c.firecrackerRotate[k] = barrel;
    }
    c.sphereFire = items::Hidden(items::Part(w, root, "sphereFire", "fc.ring", kRingOrder));
    c.objHellfire = items::Hidden(items::Part(w, root, "HellFireReady", "fc.hellfire.ready", kMarkerOrder));
    GameObject* ready = items::Hidden(items::Part(w, root, "Ready", "item.cannon.ready", kMarkerOrder + 1));
    ready->SetLocalPosition(kReadyOffset);
    c.obj_fired = ready;
    GameObject* hand = items::Hidden(items::Part(w, root, "Hand", "item.hand", kHandOrder));
    hand->SetLocalPosition(kHandOffset);
    c.obj_HandItem6 = hand;
    c.effectUpgrade =
        AddBurstEffect(w, root, "effectUplevel", {20, 0.6f, 0.06f, 0.3f, 0.9f, 0xffe080, kMarkerOrder});
    c.textUpgradePercent = Label(w, root, "textPhanTramUpLevel", kLabelOffset);
    // The negated offset puts this label 0.34 below the centre, as far down as the other one is
    // up.
    c.tex_Fired = Label(w, root, "textFired", -kLabelOffset);
    // The shells are made once, with the cannon, and kept in `cannonShells`. Each has its own
    // flight component and explosion object, so one shell's blast does not disturb the other's.
    for (int i = 0; i < kShells; ++i) {
        GameObject* shell =
            items::Hidden(items::Part(w, root, "Shell" + std::to_string(i + 1), "item.shell", kShellOrder));
        auto* flight = shell->AddComponent<StrikeShell>();
        flight->clipBombRocket = GameClips::Current().Get("CartrigdeFly.clipBombRocket");
        flight->radius = d.radius;
        flight->layerEnemy = items::EnemyMask();
        // Takes the same design radius as the shell above, so the ring grows to the size the shell
        // is given; change both together. The 1.1 enlarges only the particles.
        flight->efxShellBlast = AddBlastEffect(w, *shell, "Efx", d.radius, 1.1f);
        c.cannonShells.emplace_back(shell);
    }
}

}  // namespace

// Only registers a builder; the objects are made when the template is used. The cannon's design is
// copied into the closure, so `design` may go afterwards, but `world` is held by reference and
// must outlive the template.
void RegisterCannonTemplate(World& world, const ItemDesign& design) {
    const ItemDesign::HellfireCannon d = design.cannon;
    world.RegisterTemplate(items::TemplateName(NameItem::item6), [&world, d](GameObject& root) {
        RegisterFirecrackerArt();
        root.SetTag(kToBuyTag);
        auto* placer = root.AddComponent<PlacementCarrier>();
        GameObject* cannon = world.CreateObject(items::kCannonName, &root);
        // Switched off before its components are added, so the cannon does not start working while
        // it is still being dragged.
        cannon->SetActive(false);
        CannonParts(world, *cannon, *cannon->AddComponent<HellfireCannon>(), d);
        cannon->AddComponent<FirecrackerSelection>();
        placer->firecrackerObject = cannon;
        GameObject* ring = items::Part(world, root, "fireCreackSphere", "fc.ring", kRingOrder);
        // Shows the range of the first level, the same value that goes into `rangePerLevel[0]`.
        // The design therefore needs at least one range.
        ring->SetLocalScale({d.range[0], d.range[0], 1});
        placer->rangeRing = ring;
        placer->dropEffect = AddBurstEffect(world, root, "fireCreackEffect",
                                            {16, 0.5f, 0.08f, 0.2f, 0.6f, 0xd8c8a0, kShellOrder});
        placer->radius = kTestRadius;
        // Build spots are forbidden ground here, the reverse of GunCarrier, which needs a build
        // spot under it.
        placer->layerMaskForbid = Layers::Bit(kBuildSpotLayer);
        placer->clipPut = GameClips::Current().Get("FireCreackerCalledFirst.clipPut");
    });
}

}  // namespace tf
