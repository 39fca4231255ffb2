// A game played through the player's routes by the bot: every kind of firecracker dragged onto a
// build spot, upgrades and target modes chosen and a hellfire fired from the action menu, and
// enemies dying for their rewards. It ends on a picture of the six kinds firing with the action
// menu open (scripted_play.png in the test's folder), on which the buy bar's prices are measured.
//
// It plays a yard of its own (fixtures/showcase) as map 7, the first map on which every kind can
// be bought: one straight road past six spots close together, with waves that live long enough in
// their ranges, so every kind has an enemy to fire at in the same moment. The campaign's maps are
// laid out for play, not for this picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "app/autoplay.h"
#include "content/art/hud_art.h"
#include "enemies/enemy_move_controller.h"
#include "firecrackers/firecracker.h"
#include "firecrackers/menu_button_parameter.h"
#include "items/hellfire_cannon.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "platform/core/camera.h"
#include "platform/engine.h"
#include "platform/input/input_script.h"
#include "platform/render/picture_file.h"
#include "play/hud_layout.h"
#include "play/play_scene.h"
#include "play_controllers_reset.h"
#include "progress/save_item.h"
#include "progress/settings_access.h"
#include "support/engine_config.h"

namespace tf {
namespace {

constexpr int kKinds = 6;
constexpr int kMap = 7;
constexpr int kExtraMoney = 2000;
constexpr float kWholeYard = 10;               // a reach that takes in every enemy of the yard
constexpr long long kMaxFrames = 60 * 60 * 6;  // six minutes of play at most

struct Seen {
    std::set<int> kindsPlaced, kindsFiring;
    bool upgraded = false, modeChanged = false, hellfire = false;
    bool All() const {
        return static_cast<int>(kindsPlaced.size()) == kKinds && upgraded && modeChanged && hellfire;
    }
};

class ScriptedPlayTest : public ::testing::Test {
  protected:
    ScriptedPlayTest() { ResetPlayControllers(); }
    ~ScriptedPlayTest() override { GameController::isEndGame = false; }

    std::vector<Firecracker*> Placed() {
        std::vector<Firecracker*> out;
        if (GameObject* parent = ButtonGame::instance ? ButtonGame::instance->GetParentFC() : nullptr)
            for (const auto& child : parent->children())
                if (auto* fc = child->GetComponent<Firecracker>(); fc && child->activeInHierarchy())
                    out.push_back(fc);
        return out;
    }

    void Look(Seen& seen) {
        for (Firecracker* fc : Placed()) {
            seen.kindsPlaced.insert(fc->indexFC);
            if (fc->isFire && fc->targetToFire) seen.kindsFiring.insert(fc->indexFC);
            seen.upgraded |= fc->levelIndex > 0;
            seen.modeChanged |= fc->nameTargetOldRotate != "TargetNearest";
            seen.hellfire |= fc->isHellFiring;
        }
    }

    // A content folder holding the yard as map 7, with the shipped enemies and camera figures.
    static std::string YardContent() {
        namespace fs = std::filesystem;
        const fs::path data = TF_DATA_ROOT;
        const fs::path folder = fs::path(::testing::TempDir()) / "showcase_yard";
        fs::create_directories(folder / "maps");
        for (const char* file : {"enemies.json", "camera.json"})
            fs::copy_file(data / file, folder / file, fs::copy_options::overwrite_existing);
        fs::copy_file(data / "../tests/game/fixtures/showcase/maps/map07.json", folder / "maps/map07.json",
                      fs::copy_options::overwrite_existing);
        return folder.string();
    }

    Engine engine{test::QuietEngine(EngineConfig{}.seed, true)};
};

// On every firecracker card of the 854 x 480 frame (100 canvas pixels a world unit), the price pill's
// gold coin ends a few pixels before the first white digit of its price: numbers never touch
// their icons, "150" included.
void ExpectPricesClearOfTheirCoins(const Picture& frame) {
    const auto px = [](float x) { return static_cast<int>((x + 4.27f) * 100); };
    const auto row = [](float y) { return static_cast<int>((y + 2.4f) * 100); };  // rows count up
    const float cardBottom = hud::kBuyButtonY - kHudCardSize.y * hud::kCardScale / 2;
    for (int card = 0; card < kKinds; ++card) {
        const float x = hud::CardX(card);
        int coinRight = -1, digitsLeft = 1 << 30;
        for (int y = row(cardBottom + 0.02f); y <= row(cardBottom + 0.16f); ++y)
            for (int i = px(x - 0.3f); i <= px(x + 0.3f); ++i) {
                const Rgba8 p = frame.At(i, y);
                if (p.r > 170 && p.g > 120 && p.b < 100) coinRight = std::max(coinRight, i);
                if (p.r > 200 && p.g > 200 && p.b > 200) digitsLeft = std::min(digitsLeft, i);
            }
        ASSERT_GE(coinRight, 0) << "card " << card << ": no coin on its pill";
        EXPECT_GE(digitsLeft - coinRight, 3) << "card " << card << ": the price touches its coin";
    }
}

TEST_F(ScriptedPlayTest, TheBotBuildsEveryKindUpgradesAimsAndFiresAHellfire) {
    World& world = engine.world();
    PlaySceneOptions yard;
    yard.dataDir = YardContent();
    yard.maps = kMap;
    RegisterPlayScene(world, yard);
    WriteSetting(keys::Map(), kMap);
    GameObject* botHolder = world.CreateObject("AutoplayBot");
    world.DontDestroyOnLoad(botHolder);
    auto* bot = botHolder->AddComponent<app::AutoplayBot>();
    bot->idle = false;
    bot->showEveryKind = true;
    world.LoadScene(kPlayScene);
    engine.RunFrames(2);
    ASSERT_NE(ButtonGame::instance.Get(), nullptr);
    // A purse deep enough that every kind is on the field before the waves grow strong.
    GameController::instance->AddMoney(kExtraMoney, false);
    const int startMoney = GameController::instance->GetMoney();

    Seen seen;
    while (!seen.All() && world.time().frameCount() < kMaxFrames && bot->result().empty()) {
        engine.RunFrame();
        Look(seen);
    }
    EXPECT_EQ(static_cast<int>(seen.kindsPlaced.size()), kKinds);
    EXPECT_TRUE(seen.upgraded);
    EXPECT_TRUE(seen.modeChanged);
    EXPECT_TRUE(seen.hellfire);
    EXPECT_GT(GameController::instance->numberEnemyKilled, 0);
    EXPECT_GT(GameController::instance->GetMoneyTotal(), 0) << "rewards paid; start money " << startMoney;

    // Once a wave is on the field and every kind shoots, open one firecracker's menu and keep
    // the picture.
    while (static_cast<int>(seen.kindsFiring.size()) < kKinds && world.time().frameCount() < kMaxFrames &&
           bot->result().empty()) {
        seen.kindsFiring.clear();
        engine.RunFrame();
        Look(seen);
    }
    EXPECT_EQ(static_cast<int>(seen.kindsFiring.size()), kKinds) << "every kind fires at once";
    botHolder->SetActive(false);  // the bot's own clicks would close the menu
    engine.RunFrames(30);         // its last drag or tap plays to its end
    // The leftmost one: the menu slides in over the right of the field.
    std::vector<Firecracker*> placed = Placed();
    ASSERT_FALSE(placed.empty());
    Firecracker* chosen = *std::min_element(placed.begin(), placed.end(), [](auto* a, auto* b) {
        return a->gameObject()->position().x < b->gameObject()->position().x;
    });
    GameObject* field = world.Find("Main Camera");
    InputScript tap;
    tap.Tap(world.time().frameCount() + 1,
            field->GetComponent<Camera>()->WorldToScreen(chosen->gameObject()->position()));
    engine.input().SetScript(tap);
    engine.RunFrames(60);
    ASSERT_NE(MenuButtonParameter::instance.Get(), nullptr);
    EXPECT_FALSE(MenuButtonParameter::instance->IsMenuMoving()) << "the menu rests where it shows";
    EXPECT_TRUE(chosen->isChosen);
    ASSERT_TRUE(engine.SaveScreenshot("scripted_play.png"));
    const std::optional<Picture> frame = LoadPicture("scripted_play.png");
    ASSERT_TRUE(frame.has_value());
    ASSERT_EQ(frame->width(), 854);
    ExpectPricesClearOfTheirCoins(*frame);
}

// A hellfire cannon the bot drops stops the game the first time it is charged, under a hand that
// shows the way (tap the cannon, then its hellfire button); a tap on any other firecracker is
// refused meanwhile. When the lesson comes, the other firecrackers get their hellfires ready with
// the crowd in their reach (the bot would reach for those first, as on the maps where it stood
// still for good); the bot still follows the hand, and its play goes on.
TEST_F(ScriptedPlayTest, TheBotFiresItsHellfireCannonAsItsFirstUseHandShows) {
    World& world = engine.world();
    PlaySceneOptions yard;
    yard.dataDir = YardContent();
    yard.maps = kMap;
    RegisterPlayScene(world, yard);
    WriteSetting(keys::Map(), kMap);
    SaveItem::AddNumberItem(NameItem::item6, 1);
    GameObject* botHolder = world.CreateObject("AutoplayBot");
    world.DontDestroyOnLoad(botHolder);
    auto* bot = botHolder->AddComponent<app::AutoplayBot>();
    bot->idle = false;
    world.LoadScene(kPlayScene);
    const auto lessonShows = [] {
        const ButtonGame* controls = ButtonGame::instance.Get();
        return controls && controls->PauseOwnerType() == HellfireCannon::kPauseType;
    };
    bool shown = false;
    while (ReadSetting(keys::FirstItem6()) == 0 && world.time().frameCount() < kMaxFrames &&
           bot->result().empty()) {
        engine.RunFrame();
        if (!shown && lessonShows()) {
            for (Firecracker* fc : Placed()) {
                if (fc->gameObject()->GetComponent<HellfireCannon>()) continue;
                fc->hellFire = 100;
                fc->isUpgrading = false;
                fc->sphereGunPerLevel[static_cast<size_t>(fc->levelIndex)] = kWholeYard;
            }
        }
        shown |= lessonShows();
    }
    EXPECT_TRUE(shown) << "the cannon went down and its lesson began";
    EXPECT_EQ(ReadSetting(keys::FirstItem6()), 1) << "its first-use lesson was done";
    EXPECT_FALSE(lessonShows());
    EXPECT_EQ(bot->result(), "") << "the play goes on";
}

}  // namespace
}  // namespace tf
