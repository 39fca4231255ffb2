// Shared by the action-menu tests: a level controller for the money, the single UiGame for the
// bounce, and a menu with every label, marker, badge and the hellfire bar on objects of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "firecrackers/menu_button_parameter.h"
#include "level_test_fixture.h"
#include "presentation/ui_game.h"

namespace tf::menu_testing {

// The four colours differ from each other, so a check can tell which of the menu's colour fields
// was used.
inline constexpr Color kChoose = Color::Hex(0x00ff00);
inline constexpr Color kNormal = Color::Hex(0x808080);
inline constexpr Color kHellfireRed = Color::Hex(0xff0000);
inline constexpr Color kDamageWhite = Color::Hex(0xffffff);

// Builds a complete menu for each test. The order in the constructor matters: the static instances
// are cleared first, then UiGame and the controller are created, and the menu is activated last,
// when its fields are filled.
class MenuButtonTest : public level_testing::LevelTest {
  protected:
    MenuButtonTest() {
        // The first menu becomes the instance and later ones do not replace it, so a pointer left
        // from an earlier test would keep this menu from taking the place.
        MenuButtonParameter::instance = nullptr;
        UiGame::instance = nullptr;
        world.CreateObject("UiGame")->AddComponent<UiGame>();
        controller = MakeController();
        GameObject* obj = world.CreateObject("MenuButtonParameter");
        // Inactive until Configure() has run, because the menu reports unusable values on
        // activation and would otherwise see empty fields.
        obj->SetActive(false);
        menu = obj->AddComponent<MenuButtonParameter>();
        Configure(*menu);
        obj->SetActive(true);
    }
    // Clears the static pointers again, so that tests with other fixtures do not find a menu or
    // UiGame of this one.
    ~MenuButtonTest() override {
        MenuButtonParameter::instance = nullptr;
        UiGame::instance = nullptr;
    }

    // Each label gets an object of its own, so scaling one, as the bounce does, leaves the others
    // alone.
    Handle<TextRenderer> Label(const std::string& name) {
        return world.CreateObject(name)->AddComponent<TextRenderer>();
    }
    // Five separate pictures, one for each level from 0 to 4. Every call makes new ones, so the
    // two badge lists of the menu share no pointer and a picture from the wrong list is noticed.
    static std::vector<MenuButtonParameter::Sprite> Badges() {
        std::vector<MenuButtonParameter::Sprite> out;
        for (int i = 0; i < 5; ++i) out.push_back(std::make_shared<const Picture>(i + 1, 1));
        return out;
    }

    void Configure(MenuButtonParameter& m) {
        m.objNoteUpdate = world.CreateObject("objNoteUpdate");
        m.objNoteUpdateOnBoardUp = world.CreateObject("objNoteUpdateOnBoardUp");
        m.posMenuButtonAppear = {0, -1.5f, 0};
        m.posMenuButtonEnable = {0, -4, 0};
        m.speedMoveMenuButton = 20;
        m.menuButton = world.CreateObject("MenuButton");
        // The panel starts at its hidden place, so a test of hiding first has to move it to
        // posMenuButtonAppear.
        m.menuButton->SetPosition(m.posMenuButtonEnable);
        // Pairs each handle field with an object name, so one loop can fill them all. A label
        // added to the menu needs an entry here, or its handle stays unset and Text() or ColorOf()
        // would go through an empty handle.
        for (auto [field, name] : std::vector<std::pair<Handle<TextRenderer>*, const char*>>{
                 {&m.textDamage, "textDamage"},
                 {&m.textDamageNumber, "textDamageNumber"},
                 {&m.textSpeedFireNumber, "textSpeedFireNumber"},
                 {&m.textDamageUp, "textDamageUp"},
                 {&m.textDamageUpNumber, "textDamageUpNumber"},
                 {&m.textSpeedFireNumberUp, "textSpeedFireNumberUp"},
                 {&m.textMultiplierDamageHellfire, "textMultilDamageHellfire"},
                 {&m.textName, "textName"},
                 {&m.textPriceSell, "textPriseSell"},
                 {&m.textUpgrade, "textUpgrade"},
                 {&m.textHellFire, "textHellFire"},
                 {&m.textTargetNearest, "textTargetNearest"},
                 {&m.textTargetStrongest, "textTargetStrongest"},
                 {&m.textTargetWeak, "textTargetWeak"}})
            *field = Label(name);
        m.colorTextChoose = kChoose;
        m.colorText = kNormal;
        m.color_TextMultiplierDamage = kHellfireRed;
        m.color_TextDamageNormal = kDamageWhite;
        m.obj_picHellfireItem6 = world.CreateObject("obj_picHellfireItem6");
        m.obj_Level = world.CreateObject("obj_Level");
        m.obj_Level->AddComponent<SpriteRenderer>();
        // Entry n is the interval in seconds at level n. The two lists differ in every entry, so a
        // test can tell which one was read.
        m.timeDelayTurnGunEachLevelNormal = {1, 0.9f, 0.8f, 0.65f, 0.5f};
        m.timeDelayTurnGunEachLevelRocket = {2.2f, 2, 1.9f, 1.8f, 1.6f};
        m.sr_LevelFC = world.CreateObject("sr_LevelFC")->AddComponent<SpriteRenderer>();
        m.lis_SpriteLevelFC = Badges();
        m.lis_SpriteLevel = Badges();
        m.obj_ScaleHellfire = world.CreateObject("obj_ScaleHellfire");
        // The x scale of 3 is the full width of the bar, and the widths expected by the hellfire
        // tests are shares of it.
        m.obj_ScaleHellfire->SetLocalScale({3, 1, 1});
    }

    // A level-1 minigun at rest, with money for its next upgrade.
    static FirecrackerMenuFigures Minigun() {
        // Fields not set here keep the defaults of FirecrackerMenuFigures. Tests change single
        // fields of the returned copy, so they do not affect each other.
        FirecrackerMenuFigures f;
        f.nFirecracker = "MINIGUN";
        f.nTarget = "TargetNearest";
        f.pSell = 60;
        f.mUpgrade = 90;
        f.level = 1;
        f.damage = 24;
        f.damageUp = 36;
        return f;
    }

    std::string Text(const Handle<TextRenderer>& label) const { return label->text; }
    Color ColorOf(const Handle<TextRenderer>& label) const { return label->color; }

    // Plain pointers to components that belong to objects of the world. They own nothing and are
    // no longer valid once their object has been destroyed.
    GameController* controller = nullptr;
    MenuButtonParameter* menu = nullptr;
};

}  // namespace tf::menu_testing
