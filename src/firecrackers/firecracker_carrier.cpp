/*
 * Registers, for each kind asked for, a builder that fills a root object with a placer component,
 * an inactive copy of the kind's firecracker, a range ring and a burst effect. The builder hands
 * the three children to the placer, which reaches them through its own fields. The firecracker's
 * own template has to be registered first; without it nothing is registered and the caller gets
 * false.
 */
#include "firecrackers/firecracker_carrier.h"

#include "content/maps/map_template.h"
#include "firecrackers/fire_creacker_called_first.h"
#include "firecrackers/fire_creacker_selection.h"
#include "firecrackers/firecracker_art.h"
#include "firecrackers/firecracker_template.h"
#include "firecrackers/ranger_first_fc.h"
#include "firecrackers/set_information.h"
#include "platform/core/log.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "sound/game_clips.h"

namespace tf {

namespace {

constexpr int kRingOrder = 19;
constexpr int kEffectOrder = 22;
constexpr float kTestRadius = 0.2f;

Handle<GameObject> AddRing(World& world, GameObject& root, int kind) {
    GameObject* ring = world.CreateObject("fireCreackSphere", &root);
    auto* sprite = ring->AddComponent<SpriteRenderer>();
    sprite->picture = PictureLibrary::Shared().Get("fc.ring");
    sprite->sortingOrder = kRingOrder;
    // The table holds hundredths and the ring picture has radius 1 at scale 1, so a level-0 figure
    // of 150 would give a scale of 1.5.
    const float baseRange = static_cast<float>(SetInformation::getInforFC(kind).lis_Ranger[0]) / 100.0f;
    ring->SetLocalScale({baseRange, baseRange, 1});
    ring->AddComponent<RangerFirstFC>()->indexFC = kind;
    return ring;
}

}  // namespace

std::string FireCrackerCarrierTemplateName(int kind) {
    return "FireCreackerCalledFirst" + std::to_string(kind);
}

bool RegisterFireCrackerCarrierTemplate(World& world, int kind) {
    const std::string body = FireCrackerTemplateName(kind);
    // Checked here because the builder below dereferences the template without a test.
    if (!world.HasTemplate(body)) {
        log::Error("RegisterFireCrackerCarrierTemplate: no template " + body);
        return false;
    }
    // The name and kind are captured by value because the builder outlives this call; the world is
    // captured by reference and must outlive the builder.
    world.RegisterTemplate(FireCrackerCarrierTemplateName(kind), [&world, kind, body](GameObject& root) {
        // Has to run before AddRing asks the library for "fc.ring"; names already registered are
        // kept, so repeating it changes nothing.
        RegisterFireCrackerArt();
        root.SetTag(kToBuyTag);
        auto* placer = root.AddComponent<FireCreackerCalledFirst>();
        GameObject* fc = world.Instantiate(*world.Template(body), &root);
        fc->SetActive(false);
        fc->AddComponent<FireCreackerSelection>();
        placer->fireCreackObject = fc;
        placer->fireCreackSphere = AddRing(world, root, kind);
        placer->fireCreackEffect = AddBurstEffect(world, root, "fireCreackEffect",
                                                  {16, 0.5f, 0.08f, 0.2f, 0.6f, 0xd8c8a0, kEffectOrder});
        placer->radius = kTestRadius;
        placer->layerMaskForbid = Layers::Bit(kBuildSpotLayer);
        placer->clipPut = GameClips::Current().Get("FireCreackerCalledFirst.clipPut");
    });
    return true;
}

}  // namespace tf
