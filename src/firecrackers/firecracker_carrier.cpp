/*
 * Registers, for one kind, a builder that puts together what the finger drags from a buy button to
 * the field. Registration only checks that the firecracker's own template exists and stores the
 * builder; the firecracker copy, ring, ghost picture and drop effect are created when the builder
 * runs on a new root. PlacementCarrier is handed the pieces it works with, while the ghost is only
 * a child of the root.
 */
#include "firecrackers/firecracker_carrier.h"

#include "content/maps/map_field.h"
#include "firecrackers/carrier_range_ring.h"
#include "firecrackers/firecracker_art.h"
#include "firecrackers/firecracker_selection.h"
#include "firecrackers/firecracker_template.h"
#include "firecrackers/placement_carrier.h"
#include "firecrackers/set_information.h"
#include "platform/core/log.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "sound/game_clips.h"

namespace tf {

namespace {

constexpr int kRingOrder = 19;
constexpr int kGhostOrder = 20;
constexpr float kGhostAlpha = 0.6f;
constexpr int kEffectOrder = 22;
constexpr float kTestRadius = 0.2f;

Handle<GameObject> AddRing(World& world, GameObject& root, int kind) {
    GameObject* ring = world.CreateObject("fireCreackSphere", &root);
    auto* sprite = ring->AddComponent<SpriteRenderer>();
    sprite->picture = PictureLibrary::Shared().Get("fc.ring");
    sprite->sortingOrder = kRingOrder;
    // The ranges are in hundredths and the ring picture has radius 1 at scale 1, so a level-0
    // entry of 250 gives a scale of 2.5, which is the range itself.
    const float baseRange = static_cast<float>(SetInformation::getInformationFC(kind).lis_Ranger[0]) / 100.0f;
    ring->SetLocalScale({baseRange, baseRange, 1});
    ring->AddComponent<CarrierRangeRing>()->indexFC = kind;
    return ring;
}

// What the finger carries: the firecracker's picture, see-through, inside its ring.
void AddGhost(World& world, GameObject& root, int kind) {
    const std::string icon = "fc." + std::to_string(kind) + ".icon";
    GameObject* ghost = world.CreateObject("Ghost", &root);
    auto* sprite = ghost->AddComponent<SpriteRenderer>();
    // Without a registered icon the ghost shows the level-0 pedestal alone.
    sprite->picture = PictureLibrary::Shared().Get(
        PictureLibrary::Shared().Has(icon) ? icon : FirecrackerPictureName(kind, "base", 0));
    sprite->sortingOrder = kGhostOrder;
    sprite->color = Color::White().WithAlpha(kGhostAlpha);
}

}  // namespace

std::string FirecrackerCarrierTemplateName(int kind) {
    return "FireCreackerCalledFirst" + std::to_string(kind);
}

bool RegisterFirecrackerCarrierTemplate(World& world, int kind) {
    const std::string body = FirecrackerTemplateName(kind);
    if (!world.HasTemplate(body)) {
        log::Error("RegisterFireCrackerCarrierTemplate: no template " + body);
        return false;
    }
    // The builder outlives this call, so kind and body are captured by value; world is held by
    // reference and must still exist whenever the template is instantiated.
    world.RegisterTemplate(FirecrackerCarrierTemplateName(kind), [&world, kind, body](GameObject& root) {
        // Has to come before AddRing and AddGhost, which look their pictures up by name; repeating
        // it for each carrier is harmless, since registered names are left as they are.
        RegisterFirecrackerArt();
        root.SetTag(kToBuyTag);
        auto* placer = root.AddComponent<PlacementCarrier>();
        GameObject* fc = world.Instantiate(*world.Template(body), &root);
        fc->SetActive(false);
        fc->AddComponent<FirecrackerSelection>();
        placer->firecrackerObject = fc;
        placer->rangeRing = AddRing(world, root, kind);
        AddGhost(world, root, kind);
        placer->dropEffect = AddBurstEffect(world, root, "fireCreackEffect",
                                            {16, 0.5f, 0.08f, 0.2f, 0.6f, 0xd8c8a0, kEffectOrder});
        placer->radius = kTestRadius;
        placer->layerMaskForbid = Layers::Bit(kBuildSpotLayer);
        placer->clipPut = GameClips::Current().Get("FireCreackerCalledFirst.clipPut");
    });
    return true;
}

}  // namespace tf
