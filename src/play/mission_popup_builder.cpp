// The mission pop-up's objects: a root "Pobup" kept across scene loads, with the mission line
// near the top of the view and the no-connection notice in its middle, each on its bar.

#include "content/art/lettering.h"
#include "content/art/panel_art.h"
#include "content/art/ui_style.h"
#include "content/content_dir.h"
#include "platform/core/world.h"
#include "play/load_map.h"
#include "play/mission_popup.h"

namespace tf {
namespace {

constexpr const char* kUiLayer = "UI";
constexpr Vec3 kMissionOffset{0, 1.78f, 0};
constexpr Vec3 kNoticeOffset{0, 0, 0};
constexpr int kFontMission = 20;
// The room for text inside each bar's rounded ends: a longer line is drawn smaller to fit.
constexpr float kMissionLineWidth = 4.8f;
constexpr float kNoticeLineWidth = 3.8f;
// Above the panels and their contents, below the curtain of a scene change.
constexpr int kOrderBar = art::ui::kOrderPanel + 90;
constexpr int kOrderLine = kOrderBar + 1;

constexpr Color kMissionColour = art::ui::kText;
constexpr Color kWinColours[] = {Color::Hex(0x9cf06a), Color::Hex(0xffd23c), Color::Hex(0x6fe0f5)};
constexpr Color kFailColours[] = {Color::Hex(0xff8a6a), Color::Hex(0xffb43a)};

GameObject* OnUiLayer(World& w, GameObject* o, Vec3 localPos) {
    o->SetLayer(w.layers().NameToLayer(kUiLayer));
    o->SetLocalPosition(localPos);
    return o;
}

Handle<SpriteRenderer> Bar(World& w, const std::string& name, GameObject* root, const char* picture,
                           Vec3 at) {
    GameObject* o = OnUiLayer(w, CreateSpriteObject(w, name, root, picture, kOrderBar), at);
    o->SetActive(false);
    return o->GetComponent<SpriteRenderer>();
}

Handle<TextRenderer> Line(World& w, const std::string& name, GameObject* root, Vec3 at, float width) {
    GameObject* o = OnUiLayer(w, w.CreateObject(name, root), at);
    TextRenderer& t = art::ui::AddLettering(*o, kFontMission, kMissionColour, kOrderLine);
    t.maxWidth = width;
    o->SetActive(false);
    return &t;
}

}  // namespace

Handle<MissionPopup> EnsureMissionPopup(World& world) {
    if (MissionPopup* kept = MissionPopup::instance.Get()) return kept;
    art::RegisterPanelArt();
    GameObject* root = world.CreateObject("Pobup");
    root->SetActive(false);  // configured before it wakes
    auto* missionPopup = root->AddComponent<MissionPopup>();
    missionPopup->objBackGroundText = Bar(world, "objBackGroundText", root, art::kMissionBar, kMissionOffset);
    missionPopup->textMission = Line(world, "textMission", root, kMissionOffset, kMissionLineWidth);
    missionPopup->obj_BackGroundTextInternet =
        Bar(world, "obj_BackGroundTextInternet", root, art::kNoticeBar, kNoticeOffset);
    missionPopup->textInternet = Line(world, "textInternet", root, kNoticeOffset, kNoticeLineWidth);
    missionPopup->color_Mission = kMissionColour;
    missionPopup->lis_ColorWin.assign(std::begin(kWinColours), std::end(kWinColours));
    missionPopup->lis_ColorFail.assign(std::begin(kFailColours), std::end(kFailColours));
    missionPopup->numberMapTemplates = CountMapFiles(ContentDir());
    root->SetActive(true);
    return missionPopup;
}

}  // namespace tf
