#include "play/action_menu_scene.h"

#include <memory>
#include <vector>

#include "content/art/ui_style.h"
#include "firecrackers/firecracker_tables_loader.h"
#include "firecrackers/menu_button_parameter.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "play/play_scene_ui.h"

namespace tf {
namespace {

namespace ui = art::ui;
using Sprite = MenuButtonParameter::Sprite;

// Where the panel rests, from the panel camera: shown along the right edge, between the pause and
// settings buttons above and the fast-forward and wave buttons below; hidden just beyond the
// right edge of the 8.54-unit wide view.
constexpr Vec3 kShownOffset{3.26f, 0.115f, 10};
constexpr Vec3 kHiddenOffset{5.6f, 0.115f, 10};
// Slides in by a fifth of the remaining way a frame tick (about 0.4 s) and out at 0.2 units a tick.
constexpr float kSlideSpeed = 20;

// Label colours: a label that can be chosen or is chosen reads bright, the others greyed.
constexpr Color kGreyed = Color::Hex(0xa3aab6);
constexpr Color kHellfireHot = Color::Hex(0xff7a45);

// Rows of the panel, local y from its centre (the panel is 3.16 units high).
constexpr float kNameY = 1.37f, kStarsY = 1.16f, kKindBadgeY = 1.27f;
constexpr float kStatsY = 0.68f, kHeaderY = 0.945f, kDamageY = 0.8f, kReloadY = 0.62f, kMultiplierY = 0.45f;
constexpr float kUpgradeY = 0.13f, kSellY = -0.21f, kHellfireY = -0.55f;
constexpr float kTargetTopY = -0.87f, kTargetStep = 0.25f;
// Columns: captions, figures now, the arrow, figures after the upgrade; icons and labels on plates.
constexpr float kCaptionX = -0.82f, kNowX = -0.14f, kArrowX = 0.33f, kNextX = 0.44f;
constexpr float kPlateIconX = -0.72f, kPlateTextX = 0.1f;
constexpr float kButtonLift = 0.01f;

constexpr int kFontName = ui::kFontButton;
constexpr int kFontCaption = 12, kFontHeader = 12, kFontFigure = 15, kFontPlate = 15, kFontRow = 13;

// The plates that light with their label: the upgrade button while it can be bought, the
// hellfire while it can be fired, the target mode in use.
class MenuButtonLook : public ComponentT<MenuButtonLook, Behaviour> {
  public:
    struct Plate {
        Handle<TextRenderer> label;
        Handle<SpriteRenderer> plate;
        Sprite lit, unlit;
    };
    Handle<MenuButtonParameter> menu;
    std::vector<Plate> plates;

    void Update() override {
        const MenuButtonParameter* m = menu.Get();
        if (!m) return;
        for (const Plate& p : plates)
            if (p.label && p.plate) p.plate->picture = p.label->color == m->colorTextChoose ? p.lit : p.unlit;
    }
};

struct Builder {
    World& w;
    GameObject* panel;

    GameObject* Place(const std::string& name, GameObject* parent, const std::string& picture, Vec2 at,
                      int order) const {
        return UiSprite(w, name, parent, picture, {at.x, at.y, 0}, order);
    }
    GameObject* Icon(const std::string& picture, GameObject* parent, Vec2 at, float scale = 1) const {
        GameObject* o = Place(picture, parent, picture, at, ui::kOrderIcon);
        o->SetLocalScale({scale, scale, 1});
        return o;
    }
    Handle<TextRenderer> Label(const std::string& name, GameObject* parent, Vec2 at, int size,
                               TextAlign align, Color colour = ui::kText,
                               const std::string& text = {}) const {
        Handle<TextRenderer> t = UiLabel(w, name, parent, {at.x, at.y, 0}, size, align, colour);
        t->text = text;
        return t;
    }
    // A tappable plate named `name`: its picture and a box collider of the plate's own size, a
    // little nearer the camera than the panel's own collider so that it wins the tap.
    GameObject* Button(const std::string& name, const std::string& picture, float y, Vec2 size) const {
        GameObject* o = UiSprite(w, name, panel, picture, {0, y, -kButtonLift}, ui::kOrderPlate + 1);
        o->AddComponent<BoxCollider2D>()->size = size;
        return o;
    }
    Handle<TextRenderer> PlateLabel(const std::string& name, GameObject* button, int size) const {
        return Label(name, button, {kPlateTextX, 0}, size, TextAlign::Center);
    }
};

std::vector<Sprite> Badges(std::string (*pictureName)(int)) {
    std::vector<Sprite> out;
    for (int level = 0; level < kFirecrackerLevels; ++level)
        out.push_back(PictureLibrary::Shared().Get(pictureName(level)));
    return out;
}

// Name, upgrade-level stars, the permanent kind level and its upgrade-available marker.
void BuildHeader(const Builder& b, MenuButtonParameter& m) {
    m.textName =
        b.Label("textName", b.panel, {kCaptionX, kNameY}, kFontName, TextAlign::Left, ui::kTextTitle);
    m.lis_SpriteLevel = Badges(ActionMenuLevelPicture);
    m.obj_Level = b.Place("obj_Level", b.panel, ActionMenuLevelPicture(0), {-0.39f, kStarsY}, ui::kOrderIcon);
    m.lis_SpriteLevelFC = Badges(ActionMenuKindLevelPicture);
    GameObject* kind =
        b.Place("sr_LevelFC", b.panel, ActionMenuKindLevelPicture(0), {0.72f, kKindBadgeY}, ui::kOrderIcon);
    m.sr_LevelFC = kind->GetComponent<SpriteRenderer>();
    m.objNoteUpdate = b.Place("objNoteUpdate", kind, "menu.note", {0.13f, 0.14f}, ui::kOrderOverlay);
    m.objNoteUpdate->SetActive(false);
}

// Damage and firing interval now and after the next upgrade, and the hellfire's damage factor.
void BuildFigures(const Builder& b, MenuButtonParameter& m) {
    GameObject* box = b.Place("Stats", b.panel, "menu.stats", {0, kStatsY}, ui::kOrderPlate + 1);
    const auto at = [](float x, float y) { return Vec2{x, y - kStatsY}; };
    b.Label("textNow", box, at(kNowX, kHeaderY), kFontHeader, TextAlign::Left, ui::kTextMuted, "Now");
    m.textDamageUp = b.Label("textDamageUp", box, at(kNextX, kHeaderY), kFontHeader, TextAlign::Left,
                             ui::kTextMuted, "Next");
    m.textDamage = b.Label("textDamage", box, at(kCaptionX + 0.02f, kDamageY), kFontCaption, TextAlign::Left,
                           ui::kText, "Damage");
    b.Label("textReload", box, at(kCaptionX + 0.02f, kReloadY), kFontCaption, TextAlign::Left, ui::kText,
            "Reload");
    m.textDamageNumber = b.Label("textDamageNumber", box, at(kNowX, kDamageY), kFontFigure, TextAlign::Left);
    m.textDamageUpNumber =
        b.Label("textDamageUpNumber", box, at(kNextX, kDamageY), kFontFigure, TextAlign::Left);
    m.textSpeedFireNumber =
        b.Label("textSpeedFireNumber", box, at(kNowX, kReloadY), kFontFigure, TextAlign::Left);
    m.textSpeedFireNumberUp =
        b.Label("textSpeedFireNumberUp", box, at(kNextX, kReloadY), kFontFigure, TextAlign::Left);
    for (float y : {kDamageY, kReloadY}) b.Icon("menu.icon.arrow", box, at(kArrowX, y), 0.75f);
    b.Icon("menu.icon.hellfire.dim", box, at(kCaptionX + 0.1f, kMultiplierY), 0.7f);
    m.textMultiplierDamageHellfire =
        b.Label("textMultilDamageHellfire", box, at(kCaptionX + 0.22f, kMultiplierY), kFontCaption,
                TextAlign::Left, kGreyed);
}

// Upgrade, sell and hellfire, each a wide plate with its icon; the hellfire's time bar runs along
// the bottom of its plate while it burns.
void BuildActions(const Builder& b, MenuButtonParameter& m, MenuButtonLook& look) {
    PictureLibrary& art = PictureLibrary::Shared();
    GameObject* upgrade = b.Button("ButtonUpgrade", "menu.button.upgrade", kUpgradeY, kActionMenuButtonSize);
    b.Icon("menu.icon.upgrade", upgrade, {kPlateIconX, 0});
    m.textUpgrade = b.PlateLabel("textUpgrade", upgrade, kFontPlate);
    look.plates.push_back({m.textUpgrade, upgrade->GetComponent<SpriteRenderer>(),
                           art.Get("menu.button.upgrade"), art.Get("menu.button.upgrade.off")});

    GameObject* sell = b.Button("ButtonSell", "menu.button.sell", kSellY, kActionMenuButtonSize);
    b.Icon("ui.coin", sell, {kPlateIconX, 0}, 0.8f);
    m.textPriceSell = b.PlateLabel("textPriseSell", sell, kFontPlate);

    GameObject* hellfire =
        b.Button("ButtonHellFire", "menu.button.hellfire", kHellfireY, kActionMenuButtonSize);
    UiObject(b.w, "posHellfire", hellfire, {});  // where the cannon lesson's hand points
    b.Icon("menu.icon.hellfire.dim", hellfire, {kPlateIconX, 0});
    m.obj_picHellfireItem6 = b.Icon("menu.icon.hellfire", hellfire, {kPlateIconX, 0});
    m.obj_picHellfireItem6->GetComponent<SpriteRenderer>()->sortingOrder = ui::kOrderIcon + 1;
    m.obj_picHellfireItem6->SetActive(false);
    m.textHellFire = b.PlateLabel("textHellFire", hellfire, kFontPlate);
    m.obj_ScaleHellfire = b.Place("obj_ScaleHellfire", hellfire, "menu.hellfire.bar",
                                  {-0.86f, -kActionMenuButtonSize.y / 2 + 0.035f}, ui::kOrderText - 1);
    m.obj_ScaleHellfire->SetActive(false);
    look.plates.push_back({m.textHellFire, hellfire->GetComponent<SpriteRenderer>(),
                           art.Get("menu.button.hellfire"), art.Get("menu.button.hellfire.off")});
}

void BuildTargets(const Builder& b, MenuButtonParameter& m, MenuButtonLook& look) {
    const struct {
        const char* button;
        const char* icon;
        Handle<TextRenderer> MenuButtonParameter::*label;
        const char* labelName;
    } rows[] = {
        {"ButtonTargetNearest", "menu.icon.nearest", &MenuButtonParameter::textTargetNearest,
         "textTargetNearest"},
        {"ButtonTargetStrong", "menu.icon.strong", &MenuButtonParameter::textTargetStrongest,
         "textTargetStrongest"},
        {"ButtonTargetWeakest", "menu.icon.weak", &MenuButtonParameter::textTargetWeak, "textTargetWeak"},
    };
    PictureLibrary& art = PictureLibrary::Shared();
    float y = kTargetTopY;
    for (const auto& row : rows) {
        GameObject* button = b.Button(row.button, "menu.button.target", y, kActionMenuRowSize);
        b.Icon(row.icon, button, {kPlateIconX, 0}, 0.85f);
        m.*row.label = b.PlateLabel(row.labelName, button, kFontRow);
        look.plates.push_back({m.*row.label, button->GetComponent<SpriteRenderer>(),
                               art.Get("menu.button.target.on"), art.Get("menu.button.target")});
        y -= kTargetStep;
    }
}

}  // namespace

void BuildActionMenu(World& w, const Handle<Camera>& panelCamera, const Handle<Camera>& fieldCamera) {
    const Camera* camera = panelCamera.Get();
    if (!camera) {
        log::Error("Play scene: no panel camera, so the firecracker action menu is left out");
        return;
    }
    RegisterActionMenuArt();
    GameObject* holder = w.CreateObject("MenuButtonParameter");
    holder->SetActive(false);  // configured before it wakes
    auto* menu = holder->AddComponent<MenuButtonParameter>();
    MenuButtonParameter& m = *menu;
    const Vec3 eye = camera->gameObject()->position();
    m.posMenuButtonAppear = eye + kShownOffset;
    m.posMenuButtonEnable = eye + kHiddenOffset;
    m.speedMoveMenuButton = kSlideSpeed;
    m.colorTextChoose = ui::kText;
    m.colorText = kGreyed;
    m.color_TextMultiplierDamage = kHellfireHot;
    m.color_TextDamageNormal = ui::kText;
    m.cameraButton = panelCamera;
    m.cameraZoomMove = fieldCamera;
    if (const FirecrackerTables* tables = GameFirecrackerTables()) m.TakeIntervals(*tables);

    GameObject* panel = UiSprite(w, "MenuButton", holder, "menu.panel", {}, ui::kOrderPlate);
    panel->SetPosition(m.posMenuButtonEnable);
    m.menuButton = panel;
    // The panel takes the taps that miss its buttons, so they neither close the menu nor select a
    // firecracker hidden under it.
    panel->AddComponent<BoxCollider2D>()->size = PictureLibrary::Shared().Get("menu.panel")->worldSize();
    auto* look = panel->AddComponent<MenuButtonLook>();
    look->menu = menu;
    const Builder b{w, panel};
    BuildHeader(b, m);
    BuildFigures(b, m);
    BuildActions(b, m, *look);
    BuildTargets(b, m, *look);
    holder->SetActive(true);
}

}  // namespace tf
