// The information board of the real Play scene, through the taps a player makes: the HUD button
// opens it over the paused level, its pages show the stored enemy figures and the firecracker
// figures per level, and a permanent upgrade spends Gcoin and raises every placed firecracker at
// once, whatever else stands under the firecrackers' parent.
#include <algorithm>
#include <string>
#include <vector>

#include "firecrackers/firecracker.h"
#include "firecrackers/information_board.h"
#include "firecrackers/information_board_buttons.h"
#include "firecrackers/menu_button_parameter.h"
#include "firecrackers/placement_carrier.h"
#include "level/button_game_names.h"
#include "level/game_data.h"
#include "level/pause_type.h"
#include "platform/core/trace.h"
#include "platform/render/sprite_renderer.h"
#include "shop_test_fixture.h"

namespace tf::shop_testing {
namespace {

// Drives the board by screen taps and reads its texts back by object path. Helpers that look
// inside the board need the Play scene loaded first, and Figure and the IsShown checks go through
// the static instance.
class BoardScene : public ShopFixture {
  protected:
    // Statics outlive a test's world, so pointers from an earlier scene are dropped before this
    // one loads. Kind 1 is chosen because the tests expect the board to open on MINIGUN.
    BoardScene() {
        BoardInformation::instance = nullptr;
        BoardOpenButton::instance = nullptr;
        MenuButtonParameter::instance = nullptr;
        GameData::indexChooseFC = 1;
    }
    // A test may leave another kind chosen, as the tap on row 4 does, so the choice goes back to 1
    // for whatever test runs next in the process.
    ~BoardScene() override {
        MenuButtonParameter::instance = nullptr;
        GameData::indexChooseFC = 1;
    }

    // Each name of the path is looked for at any depth inside the part before it.
    static GameObject* Inside(GameObject& in, const std::string& name) {
        // Depth first: a child is compared before its own descendants, and the first match wins.
        // The object passed in is never compared itself, so a repeated name resolves to the
        // earliest branch that holds it.
        for (const auto& child : in.children()) {
            if (child->name() == name) return child.get();
            if (GameObject* deeper = Inside(*child, name)) return deeper;
        }
        return nullptr;
    }
    GameObject& BoardPart(const std::string& path) {
        GameObject* part = world().Find("InformationBoard");
        // For "BoardEnemy/Health" the first slash is at 10, so "BoardEnemy" is looked up and from
        // becomes 11. No slash follows, so the end is capped at the length 17, "Health" is looked
        // up, and from becomes 18, which ends the loop. A part that is not found ends it early.
        for (size_t from = 0; part && from <= path.size();) {
            const size_t slash = std::min(path.find('/', from), path.size());
            part = Inside(*part, path.substr(from, slash - from));
            from = slash + 1;
        }
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    std::string Text(const std::string& path) {
        const GameObject& o = BoardPart(path);
        const auto* t = o.GetComponentInChildren<TextRenderer>();
        // An object with no text below it reads as empty, so a comparison fails with a plain
        // mismatch.
        return t ? t->text : "";
    }
    void OpenBoard() {
        TapPanel("BtnShowBoardInformation");
        engine.RunFrames(40);
        ASSERT_TRUE(BoardInformation::IsShown());
    }
    void TapBoard(const std::string& path) {
        // The part's position is turned into a screen point through the panel camera, so the tap
        // takes the same way as a player's.
        Tap(OnScreen("cameraButtonFireCreacker", BoardPart(path).position()));
    }
    // The figures of the firecracker page's row of upgrade level `level` (1..5).
    std::string Figure(const std::string& column, int level) {
        const InformationLine& line =
            BoardInformation::instance->lis_TexInforFirecracker[static_cast<size_t>(level - 1)];
        return (column == "range" ? line.tex2 : line.tex3)->text;
    }
    Firecracker& PlaceMinigun() {
        Drag("Button_BuyFireCreacker1", OnScreen("Main Camera", FreeSpot()));
        // The placed object carries the running number in its name, so the counter is read only
        // after the drag has placed it.
        GameObject* placed =
            world().Find("FireCreacker" + std::to_string(PlacementCarrier::numberFirecracker));
        EXPECT_NE(placed, nullptr);
        return *placed->GetComponent<Firecracker>();
    }
};

TEST_F(BoardScene, TheHudButtonOpensItOnTheFirecrackerPageOverThePausedLevelAndCloseResumes) {
    LoadWithGcoin(0);
    OpenBoard();
    EXPECT_EQ(Scale(), 0);
    // The pause is held under the board's own type here; when the settings panel is already open,
    // that panel stays the owner.
    EXPECT_EQ(ButtonGame::instance->PauseOwnerType(), BoardInformation::typePause);
    EXPECT_TRUE(BoardPart("BoardFirecracker").activeSelf());
    EXPECT_FALSE(BoardPart("BoardEnemy").activeSelf());
    EXPECT_EQ(Text("BoardFirecracker/KindName"), "MINIGUN");
    const auto* opener = world().Find("BtnShowBoardInformation")->GetComponent<SpriteRenderer>();
    EXPECT_FALSE(opener->enabled()) << "the board's close button stands where the HUD button shows";
    TapBoard("CloseBoard");
    engine.RunFrames(40);
    EXPECT_FALSE(BoardInformation::IsShown());
    EXPECT_EQ(Scale(), 1);
    EXPECT_TRUE(opener->enabled());
}

// The settings panel's "Button_ShowInfor" is the board's way in on the first map. The board
// opens over the panel, which keeps the pause: closing the board leaves the level paused until
// the settings button closes the panel.
TEST_F(BoardScene, OnMapOneItsOwnButtonDoesNothingButTheSettingsPanelsButtonOpensIt) {
    LoadWithGcoin(0, 1);
    TapPanel("BtnShowBoardInformation");
    engine.RunFrames(10);
    EXPECT_FALSE(BoardInformation::IsShown());

    engine.RunFrames(180);  // the first map's hand hint has its turn before the controls answer
    ButtonGame& game = *ButtonGame::instance;
    Tap(ControlOnScreen(game.buttonSetting));
    ASSERT_TRUE(game.isSetting);
    engine.RunFrames(40);
    TapPanel(ButtonEndGame::showInformation);
    engine.RunFrames(40);
    ASSERT_TRUE(BoardInformation::IsShown());
    EXPECT_EQ(Text("BoardFirecracker/KindName"), "MINIGUN");
    EXPECT_EQ(game.PauseOwnerType(), PauseType::buttonSetting);

    TapBoard("CloseBoard");
    engine.RunFrames(40);
    EXPECT_FALSE(BoardInformation::IsShown());
    EXPECT_TRUE(game.isSetting);
    EXPECT_EQ(Scale(), 0) << "the settings panel still holds the pause";
    Tap(ControlOnScreen(game.buttonSetting));
    EXPECT_EQ(Scale(), 1);
}

TEST_F(BoardScene, TheEnemyPageShowsTheStoredBaseFiguresOfTheRowTapped) {
    LoadWithGcoin(0);
    // Read before the board is opened, so the figure can only come from loading the scene.
    EXPECT_FLOAT_EQ(ReadSetting(keys::EnemyHeart("AIR-MONSTER")), 888)
        << "the scene stores the figures the board reads";
    OpenBoard();
    TapBoard("TabEnemy");
    EXPECT_EQ(Text("BoardEnemy/EnemyName"), "ROBOT SOLDIER");
    EXPECT_EQ(Text("BoardEnemy/Health"), "Health: 60");
    EXPECT_EQ(Text("BoardEnemy/Speed"), "Speed Move: 6");
    EXPECT_EQ(Text("BoardEnemy/Burn"), "Burned blood loss: 15/s");
    TapBoard("EnemyList/EnemyRow6");
    EXPECT_EQ(Text("BoardEnemy/EnemyName"), "AIR-MONSTER");
    EXPECT_EQ(Text("BoardEnemy/Health"), "Health: 888");
    EXPECT_EQ(Text("BoardEnemy/Speed"), "Speed Move: 8");
    // The marker of the chosen row is moved under the tapped row, so its parent tells which row is
    // chosen.
    EXPECT_EQ(BoardPart("ChosenRow").parent(), &BoardPart("EnemyList/EnemyRow6"));
}

TEST_F(BoardScene, TheListScrollsToItsLastRowAndTheThumbFollows) {
    LoadWithGcoin(0);
    OpenBoard();
    TapBoard("TabEnemy");
    const float thumbAtTop = BoardPart("BoardEnemy/Thumb").position().y;
    // The point is taken once, before scrolling, because the row moves with the list and would
    // carry the second stroke away with it.
    const Vec2 middle = OnScreen("cameraButtonFireCreacker", BoardPart("EnemyList/EnemyRow6").position());
    for (int i = 0; i < 2; ++i) {  // two strokes up: the whole list is longer than the window
        InputScript drag;
        drag.Drag(NextFrame(), middle + Vec2{0, -150}, middle + Vec2{0, 150}, 20);
        Play(drag, 40);
    }
    EXPECT_LT(BoardPart("BoardEnemy/Thumb").position().y, thumbAtTop)
        << "the thumb runs down as the list runs up";
    TapBoard("EnemyList/EnemyRow18");
    EXPECT_EQ(Text("BoardEnemy/EnemyName"), "ULTRA CARRIER");
    EXPECT_EQ(Text("BoardEnemy/Burn"), "Burned blood loss: 0/s");
}

TEST_F(BoardScene, APermanentUpgradeCostsItsPriceAndRaisesEveryPlacedFirecrackerAtOnce) {
    LoadWithGcoin(1500);
    // A child without figures ahead of the firecrackers: a used carrier, a hellfire cannon.
    world().CreateObject("UsedCarrier", ButtonGame::instance->GetParentFC());
    Firecracker& minigun = PlaceMinigun();
    // Kept from before the purchase, because the upgrade rewrites the placed firecracker's own
    // table.
    const float damageBefore = minigun.damagePerLevel[0];
    OpenBoard();
    EXPECT_EQ(Figure("range", 1), "1.86");
    EXPECT_EQ(Figure("damage", 1), "12");
    EXPECT_EQ(Text("BoardFirecracker/UpgradeFirecracker/Price"), "1000");

    TapBoard("BoardFirecracker/UpgradeFirecracker");
    EXPECT_EQ(SaveItem::GetCoin(), 500);
    EXPECT_FLOAT_EQ(ReadSetting(keys::FirecrackerMultiplier(1)), 1.15f);
    // Range takes the multiplier alone: 1.86 x 1.15 = 2.139, shown as 2.14. Damage also takes the
    // 1.4 bonus: 12 x 1.15 x 1.4 = 19.32.
    EXPECT_EQ(Figure("range", 1), "2.14");
    EXPECT_EQ(Figure("damage", 1), "19.32") << "the multiplier and the bonus of any permanent level";
    EXPECT_EQ(Text("BoardFirecracker/UpgradeFirecracker/Price"), "2000");
    EXPECT_FLOAT_EQ(minigun.damagePerLevel[0], damageBefore * 1.15f * 1.4f) << "the placed minigun at once";

    // The board has to be gone before the minigun is tapped, since that tap is aimed through the
    // main camera at the field.
    TapBoard("CloseBoard");
    engine.RunFrames(40);
    Tap(OnScreen("Main Camera", minigun.gameObject()->position()));
    engine.RunFrames(40);
    EXPECT_EQ(MenuButtonParameter::instance->textDamageNumber->text, "19.32") << "the action menu shows it";
}

// The trace hears of each page as it comes into view, not of the page in view filled again.
TEST_F(BoardScene, EachPageThatComesIntoViewIsReportedOnce) {
    LoadWithGcoin(1500);
    std::vector<std::string> pages;
    // The callback writes into pages by reference; pages is declared first and so is destroyed
    // after the subscription.
    trace::Subscription listening = trace::Listen([&](const trace::Event& e) {
        if (e.name == "board") pages.push_back(e.Find("page")->ToJson());
    });
    OpenBoard();
    TapBoard("BoardFirecracker/UpgradeFirecracker");
    // Proves the purchase went through, 1500 - 1000 = 500, so the page really was refilled while
    // in view.
    ASSERT_EQ(SaveItem::GetCoin(), 500);
    TapBoard("FirecrackerRows/FirecrackerRow3");
    TapBoard("TabEnemy");
    TapBoard("EnemyList/EnemyRow2");
    TapBoard("TabFirecracker");
    TapBoard("CloseBoard");
    engine.RunFrames(40);
    OpenBoard();
    // Five entries for eight actions: opening, the enemy tab, the firecracker tab, closing and
    // opening again. The upgrade and the two row taps add nothing. The inner quotes are there
    // because ToJson writes a string value with them.
    EXPECT_EQ(pages, (std::vector<std::string>{"\"firecracker\"", "\"enemy\"", "\"firecracker\"",
                                               "\"closed\"", "\"firecracker\""}));
}

TEST_F(BoardScene, TooLittleGcoinOpensTheShopOnItsGcoinTabAndBuysNothing) {
    // One short of the first price of 1000, the closest balance that must be refused.
    LoadWithGcoin(999);
    OpenBoard();
    TapBoard("BoardFirecracker/UpgradeFirecracker");
    EXPECT_EQ(SaveItem::GetCoin(), 999);
    EXPECT_FLOAT_EQ(ReadSetting(keys::FirecrackerMultiplier(1)), 1);
    EXPECT_TRUE(Shop().isShopOn);
    // The shop is flagged open at once, but its tab is checked only after 30 more frames.
    engine.RunFrames(30);
    EXPECT_TRUE(Part("GcoinEntries").activeSelf());
}

TEST_F(BoardScene, AtTheTopLevelTheBoardReadsMaxAndNothingIsBought) {
    // Written before the scene loads, so the level starts with the multiplier already at its top.
    WriteSetting(keys::FirecrackerMultiplier(1), 1.6f);
    LoadWithGcoin(50000);
    OpenBoard();
    EXPECT_EQ(Text("BoardFirecracker/UpgradeFirecracker/Price"), "MAX");
    TapBoard("BoardFirecracker/UpgradeFirecracker");
    // With 50000 Gcoin the purchase cannot fail for want of money, and the closed shop below tells
    // this case from the one with too little.
    EXPECT_EQ(SaveItem::GetCoin(), 50000);
    EXPECT_FALSE(Shop().isShopOn);
}

TEST_F(BoardScene, TwoUpgradesReachingTheButtonInOneFrameBuyOnce) {
    LoadWithGcoin(10000);
    OpenBoard();
    auto* button = BoardPart("BoardFirecracker/UpgradeFirecracker").GetComponent<BoardUpgradeButton>();
    // Called directly, with no frame run in between, which two scripted taps could not guarantee.
    // The balance covers both prices, 1000 and then 2000, so money is not what stops the second:
    // 9000 remains, where two purchases would leave 7000.
    button->DisplayInformation();
    button->DisplayInformation();
    EXPECT_EQ(SaveItem::GetCoin(), 9000);
    EXPECT_EQ(GameData::GetLevelIndex(1), 1);
}

TEST_F(BoardScene, AFirecrackerRowShowsItsKindAndItsNextPrice) {
    LoadWithGcoin(0);
    OpenBoard();
    TapBoard("FirecrackerRows/FirecrackerRow4");
    // The tap changes the static choice itself, which is why the fixture resets it around each
    // test.
    EXPECT_EQ(GameData::indexChooseFC, 4);
    EXPECT_EQ(Text("BoardFirecracker/KindName"), "ROCKET");
    // The last damage line is read to show that the whole table was refilled for the new kind,
    // beyond its title and price.
    EXPECT_EQ(Figure("damage", 5), "1280");
    EXPECT_EQ(Text("BoardFirecracker/UpgradeFirecracker/Price"), "6000");
}

}  // namespace
}  // namespace tf::shop_testing
