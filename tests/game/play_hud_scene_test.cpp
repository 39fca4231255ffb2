// The Play scene's HUD as a player sees it: the buy cards each map opens and the locks on the
// rest, the look of every control button following its state, the bomb and air-strike cards
// starting unavailable, and everything on screen in a readable size.
#include <set>
#include <string>
#include <vector>

#include "firecrackers/placement_carrier.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "play_hud_fixture.h"

namespace tf::play_hud_testing {
namespace {

using PlayHud = PlaySceneFixture;

// Opens the Play scene on a chosen map and checks the HUD through its objects: colliders,
// pictures, texts and colours. Taps, drags and keys go through the engine's input, with screen
// points computed from the camera that shows each object, so a button has to be reachable as well
// as present. The tests with taps or keys build on the state their earlier steps left, which makes
// the order of those steps matter.
struct LockCase {
    int map;
    std::set<int> locked;  // card numbers 1..8 still locked
};

class PlayHudLocks : public PlaySceneFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(PlayHudLocks, EachMapOpensItsCardsAndNamesTheMapOfTheRest) {
    const LockCase& c = GetParam();
    LoadMap(c.map);
    for (int card = 1; card <= 8; ++card) {
        const GameObject* button = world().Find("Button_BuyFireCreacker" + std::to_string(card));
        ASSERT_NE(button, nullptr) << card;
        const bool locked = c.locked.count(card) != 0;
        // A locked card has no collider and carries children, among them the map label; an open
        // card is the reverse. On map 3, card 5 is still locked and reads "MAP 4".
        EXPECT_EQ(button->GetComponent<BoxCollider2D>() == nullptr, locked) << "card " << card;
        EXPECT_EQ(button->childCount() != 0, locked) << "card " << card;
        if (!locked) continue;
        const GameObject* label = button->FindChild("LockMap");
        ASSERT_NE(label, nullptr) << card;
        // Firecracker cards open on the map of their position; the bomb from map 6.
        EXPECT_EQ(label->GetComponent<TextRenderer>()->text,
                  "MAP " + std::to_string(card == 7 ? 6 : card - 1));
    }
}

// Maps 1, 3, 5 and 6 show the locks falling away step by step, until map 6 has none.
INSTANTIATE_TEST_SUITE_P(PlayHud, PlayHudLocks,
                         ::testing::Values(LockCase{1, {3, 4, 5, 6, 7}}, LockCase{3, {5, 6, 7}},
                                           LockCase{5, {7}}, LockCase{6, {}}),
                         [](const auto& info) { return "Map" + std::to_string(info.param.map); });

TEST_F(PlayHud, ALockedCardSellsNothing) {
    LoadMap1();
    const int money = GameController::instance->GetMoney();
    const int count = PlacementCarrier::numberFirecracker;
    // The card's point comes from the buy-button camera and the target from the main camera. The
    // target is a free build spot, so the ground gives no reason to refuse the drop.
    Drag("Button_BuyFireCreacker3", OnScreen("Main Camera", FreeSpot()));
    EXPECT_EQ(GameController::instance->GetMoney(), money);
    EXPECT_EQ(PlacementCarrier::numberFirecracker, count);
}

TEST_F(PlayHud, EachControlButtonShowsItsState) {
    LoadMap(2);
    ButtonGame& game = *ButtonGame::instance;
    GameController::instance->isOffHand = true;  // the camera controller's call on maps after the first
    EnemyMoveController::instance->isTestTimeScale = true;
    const TextureUIButton& t = game.textureUIButton;
    // Compares the pictures themselves, so a button passes only when it shows the very picture its
    // state calls for.
    auto shown = [](const Handle<GameObject>& b) { return b->GetComponent<SpriteRenderer>()->picture; };
    EXPECT_EQ(shown(game.buttonPause), t.textureUIButtonDefault.buttonPauseOn);
    EXPECT_EQ(shown(game.buttonFaster), t.textureUIButtonDefault.buttonFaster1x);
    EXPECT_EQ(shown(game.buttonSetting), t.textureUIButtonDefault.buttonSettingOn);
    EXPECT_EQ(shown(game.buttonWave), t.textureUIButtonDefault.buttonNewWaveOn);

    Tap(ControlOnScreen(game.buttonPause));
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(shown(game.buttonPause), t.textureUIButtonClicked.buttonPauseOff);
    Tap(ControlOnScreen(game.buttonPause));
    EXPECT_EQ(shown(game.buttonPause), t.textureUIButtonDefault.buttonPauseOn);

    // Double speed is set before the settings are opened, so that the later check for 2 proves the
    // chosen speed survives opening and closing them. A plain reset to 1 would fail there.
    Tap(ControlOnScreen(game.buttonFaster));
    EXPECT_EQ(Scale(), 2);
    EXPECT_EQ(shown(game.buttonFaster), t.textureUIButtonClicked.buttonFaster2x);

    Tap(ControlOnScreen(game.buttonSetting));
    EXPECT_TRUE(game.isSetting);
    EXPECT_EQ(shown(game.buttonSetting), t.textureUIButtonClicked.buttonSettingOff);
    Tap(ControlOnScreen(game.buttonSetting));
    EXPECT_FALSE(game.isSetting) << "a tap on the settings button itself is no tap on nothing";
    EXPECT_EQ(shown(game.buttonSetting), t.textureUIButtonDefault.buttonSettingOn);
    EXPECT_EQ(Scale(), 2);

    Tap(ControlOnScreen(game.buttonWave));
    EXPECT_EQ(game.ClickWaveCount, 1);
    EXPECT_EQ(shown(game.buttonWave), t.textureUIButtonClicked.buttonNewWaveOff);
}

TEST_F(PlayHud, TheKeysPressTheScenesOwnButtons) {
    LoadMap(2);
    ButtonGame& game = *ButtonGame::instance;
    GameController::instance->isOffHand = true;
    InputScript script;
    script.Key(NextFrame(), "Space");
    Play(script, 3);
    EXPECT_EQ(Scale(), 0);
    // isPause reads false while the game is paused, the opposite of what the name suggests.
    EXPECT_FALSE(game.isPause);
    // The script is emptied so the first Space is not queued again. The new one resumes the game,
    // Tab opens the settings two frames later and N follows two frames after that; 6 frames cover
    // them all. The wave click counts even with the settings open.
    script = {};
    script.Key(NextFrame(), "Space").Key(NextFrame() + 2, "Tab").Key(NextFrame() + 4, "N");
    Play(script, 6);
    EXPECT_TRUE(game.isSetting);
    EXPECT_EQ(game.PauseOwnerType(), "buttonSetting");
    EXPECT_EQ(game.ClickWaveCount, 1);
}

TEST_F(PlayHud, TheBombAndAirStrikeCardsStartUnavailable) {
    // Map 6 is the first tested map on which the bomb's card is unlocked, so its look here comes
    // from the missing charge or money and not from a lock.
    LoadMap(6);
    const ButtonGame& game = *ButtonGame::instance;
    const Color unavailable = GameController::instance->colorButtonFireNotMoney.WithAlpha(1);
    ASSERT_TRUE(game.textureButtonBomb);
    ASSERT_TRUE(game.textureButtonFly);
    EXPECT_EQ(game.textureButtonBomb->color, unavailable);
    EXPECT_EQ(game.textureButtonFly->color, unavailable);
    EXPECT_EQ(game.percentageFirecracker7->text, "0%");
    EXPECT_EQ(game.percentageFirecracker8->text, "0%");
    EXPECT_EQ(game.textNumberFC7->text, "0");
}

// Every picture and label of the HUD roots, with the camera that shows it.
struct Shown {
    const GameObject* object;
    const char* camera;
};

// Walks the tree depth first. An inactive object ends its branch, and one with both a picture and
// a label is added once. The pointers are not owned, so the scene must stay loaded while the list
// is in use.
void Collect(const GameObject& o, const char* camera, std::vector<Shown>& out) {
    if (!o.activeInHierarchy()) return;
    if (o.GetComponent<SpriteRenderer>() || o.GetComponent<TextRenderer>()) out.push_back({&o, camera});
    for (const auto& child : o.children()) Collect(*child, camera, out);
}

TEST_F(PlayHud, EverythingShownLiesOnScreenInAReadableSize) {
    LoadMap1();
    engine.RunFrames(60);  // the countdown and the enemy counter have had their first texts
    std::vector<Shown> shown;
    for (auto [root, camera] : {std::pair{"HUD", "cameraButtonFireCreacker1"},
                                {"BuyBar", "cameraButtonFireCreacker1"},
                                {"ControlButtons", "cameraButtonFireCreacker"}})
        Collect(*world().Find(root), camera, shown);
    // Guards against a hollow pass: with the HUD hidden or nearly empty, the loop below would have
    // little or nothing to check.
    ASSERT_GT(shown.size(), 40u);
    constexpr float kSlack = 1.5f;  // design pixels
    for (const Shown& s : shown) {
        const Camera* camera = CameraNamed(s.camera);
        if (const auto* sprite = s.object->GetComponent<SpriteRenderer>()) {
            // Testing each corner also catches a picture whose centre is on screen but whose edge
            // is not. With the slack, a corner at x = -1.4 passes and one at -1.6 fails.
            for (Vec2 corner : sprite->WorldCorners()) {
                const Vec2 p = camera->WorldToScreen({corner.x, corner.y, 0});
                EXPECT_TRUE(p.x >= -kSlack && p.x <= Screen::kWidth + kSlack && p.y >= -kSlack &&
                            p.y <= Screen::kHeight + kSlack)
                    << s.object->name() << " reaches " << p.x << ", " << p.y;
            }
        }
        if (const auto* text = s.object->GetComponent<TextRenderer>()) {
            // Design pixels of one em: the camera shows 100 a world unit.
            const float em = static_cast<float>(text->fontSize) * text->characterSize *
                             s.object->lossyScale().y * Screen::kHeight / (2 * camera->orthographicSize);
            // lossyScale takes in the parents' scales, so a label shrunk by its parent is measured
            // as it appears. For example, font size 14 at characterSize 0.01 and scale 1 is 0.14
            // units, or 14 pixels, and passes; size 13 gives 13 pixels and fails.
            EXPECT_GE(em, 13.5f) << s.object->name() << " \"" << text->text << "\"";
        }
    }
}

}  // namespace
}  // namespace tf::play_hud_testing
