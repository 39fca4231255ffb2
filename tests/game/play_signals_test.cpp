// The Play scene's signals as a player meets them: the field dimmed under "Paused" while the pause
// button holds the game, the fast-forward button's badge, a locked buy card showing only its lock
// and saying which map opens it, the switch buttons looking their state, a heart lost shown at the
// fort and on the counter, the curtain's opening sound, and enemy health bars that stay upright
// above their enemy.
#include <string>

#include "enemies/enemy.h"
#include "enemies/upright_health_bar.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "play/base_hit.h"
#include "play/play_scene_signals.h"
#include "play_hud_fixture.h"
#include "sound/game_clips.h"
#include "sound/sound_manager.h"

namespace tf::play_hud_testing {
namespace {

// The lookups turn an absent object into null or an empty text instead of dereferencing it, so a
// test can assert on what it got and fail with a readable message.
class PlaySignals : public PlaySceneFixture {
  protected:
    bool Shown(const std::string& path) {
        const GameObject* o = world().Find(path);
        return o && o->activeInHierarchy();
    }
    // Children that are switched off have to be found as well, because several tests look up a
    // part just to check that it is inactive. Null means that the parent or the child is absent.
    GameObject* Child(const std::string& parent, const std::string& child) {
        GameObject* p = world().Find(parent);
        return p ? p->FindChild(child) : nullptr;
    }
    // An absent line and an inactive one both give the empty text, so "" means that no note is
    // showing, whichever of the two holds.
    std::string NoteLine() {
        GameObject* line = Child("TapNote", "Line");
        return line && line->activeInHierarchy() ? line->GetComponent<TextRenderer>()->text : "";
    }
};

TEST_F(PlaySignals, TheFieldDimsUnderPausedOnlyWhileThePauseButtonHoldsIt) {
    LoadMap(2);
    ButtonGame& game = *ButtonGame::instance;
    GameController::instance->isOffHand = true;
    GameObject* veil = Child("PausedVeil", "Veil");
    GameObject* word = Child("PausedVeil", "PausedWord");
    ASSERT_NE(veil, nullptr);
    ASSERT_NE(word, nullptr);
    EXPECT_FALSE(veil->activeSelf());

    Tap(ControlOnScreen(game.buttonPause));
    EXPECT_TRUE(veil->activeSelf());
    EXPECT_TRUE(word->activeSelf());
    EXPECT_EQ(word->GetComponent<TextRenderer>()->text, "Paused");
    // The same button lifts the pause again, and the veil has to go with it.
    Tap(ControlOnScreen(game.buttonPause));
    EXPECT_FALSE(veil->activeSelf());

    // Opening the settings also brings the time scale to 0, yet the veil stays off. The veil
    // therefore has to follow the pause button and not the time scale, or it would lie under the
    // settings panel too.
    Tap(ControlOnScreen(game.buttonSetting));
    EXPECT_EQ(Scale(), 0);
    EXPECT_FALSE(veil->activeSelf()) << "the settings panel says it is paused itself";
}

TEST_F(PlaySignals, FastForwardWearsItsBadgeWhileItDoublesTheSpeed) {
    LoadMap(2);
    ButtonGame& game = *ButtonGame::instance;
    GameController::instance->isOffHand = true;
    EnemyMoveController::instance->isTestTimeScale = true;
    GameObject* badge = Child("FastForwardMark", "Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->activeInHierarchy());

    Tap(ControlOnScreen(game.buttonFaster));
    ASSERT_EQ(Scale(), 2);
    EXPECT_TRUE(badge->activeInHierarchy());
    EXPECT_EQ(badge->GetComponent<TextRenderer>()->text, "2\u00d7");
    // The badge stands for the double speed being held, not for the scale of the moment, so
    // stopping the game must not take it away.
    Tap(ControlOnScreen(game.buttonPause));
    EXPECT_TRUE(badge->activeInHierarchy()) << "paused, the button still holds double speed for the resume";
    // The pause is lifted first and the double speed given up second. A scale of 1 at the end
    // shows that both have been undone.
    Tap(ControlOnScreen(game.buttonPause));
    Tap(ControlOnScreen(game.buttonFaster));
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(badge->activeInHierarchy());
}

// On map 1 card 1 is open while cards 3 and 7 are locked, so one scene gives both looks to
// compare.
TEST_F(PlaySignals, ALockedCardShowsOnlyItsLockAndATapSaysWhichMapOpensIt) {
    LoadMap1();
    engine.RunFrames(2);
    for (const char* part : {"Icon", "Coin", "Price"}) {
        EXPECT_TRUE(Child("BuySlot1", part)->activeSelf()) << part;
        EXPECT_FALSE(Child("BuySlot3", part)->activeSelf()) << part << " behind the lock";
    }
    EXPECT_FALSE(Child("BuySlot7", "Badge")->activeSelf()) << "the bomb's badge behind its lock";

    struct Case {
        const char* card;
        const char* button;
        std::string line;
    };
    for (const Case& c : {Case{"BuySlot3", "Button_BuyFireCreacker3", LockedCardLine(2, false)},
                          Case{"BuySlot7", "Button_BuyFireCreacker7", LockedCardLine(6, true)}}) {
        GameObject* card = world().Find(c.card);
        // A missing card yields a null lock, which the assert below reports under the card's name.
        GameObject* lock = card ? card->FindChild(c.button)->FindChild("Lock") : nullptr;
        ASSERT_NE(lock, nullptr) << c.card;
        Tap(OnScreen("cameraButtonFireCreacker1", lock->position()));
        EXPECT_EQ(NoteLine(), c.line) << c.card;
    }
    // The taps above compare the note with the text LockedCardLine builds, which would match
    // whatever that text said. Looking for the map number in it pins the content as well.
    EXPECT_NE(LockedCardLine(6, true).find("map 6"), std::string::npos);
    // The cast drops a part frame and the two extra frames make up for it: a total of 2.01 s would
    // be 120.6 frames, cut to 120, and 122 are run.
    engine.RunFrames(static_cast<int>((TapNote::kHoldSeconds + TapNote::kFadeSeconds) * 60) + 2);
    EXPECT_EQ(NoteLine(), "") << "the line goes by itself";
}

// The counterpart of the locked case: card 3's lock line is built for map 2, so on map 3 the same
// three parts have to be back.
TEST_F(PlaySignals, AnOpenedCardShowsItsIconAndPrice) {
    LoadMap(3);
    engine.RunFrames(2);
    for (const char* part : {"Icon", "Coin", "Price"})
        EXPECT_TRUE(Child("BuySlot3", part)->activeSelf()) << part;
}

TEST_F(PlaySignals, TheSoundSwitchButtonsLookTheirState) {
    LoadMap(2);
    GameController::instance->isOffHand = true;
    Tap(ControlOnScreen(ButtonGame::instance->buttonSetting));
    GameObject* effects = world().Find("Button_SoundNormal");
    ASSERT_NE(effects, nullptr);
    // The picture is read anew at each call, since a tap is expected to swap it; a stored value
    // would go stale after the first one.
    auto picture = [&] { return effects->FindChild("Picture")->GetComponent<SpriteRenderer>()->picture; };
    const auto on = PictureLibrary::Shared().Get("ui.button");
    const auto off = PictureLibrary::Shared().Get("ui.button.off");
    // The switch has to start in its on state, or the two taps below would run through the states
    // the other way round.
    EXPECT_EQ(picture(), on);
    Tap(OnScreen("cameraButtonFireCreacker", effects->position()));
    EXPECT_EQ(effects->GetComponentInChildren<TextRenderer>()->text, "Sound Off");
    EXPECT_EQ(picture(), off);
    Tap(OnScreen("cameraButtonFireCreacker", effects->position()));
    EXPECT_EQ(picture(), on);
}

TEST_F(PlaySignals, AHeartLostShowsAtTheFortAndOnTheCounter) {
    LoadMap1();
    GameController& level = *GameController::instance;
    const std::vector<BaseHit*> forts = world().FindObjectsOfType<BaseHit>();
    ASSERT_EQ(forts.size(), 1u) << "map 1 has one road, so one fort";
    EXPECT_EQ(forts[0]->gameObject()->name(), "Fort");
    const auto* flash = world().Find("HUD")->GetComponent<HeartsFlash>();
    ASSERT_NE(flash, nullptr);
    level.isOffHand = true;
    Tap(ControlOnScreen(ButtonGame::instance->buttonWave));
    const int hearts = level.GetHeart();
    // No firecracker is placed, so nothing holds the wave up. The loop ends in the frame a heart
    // is lost and gives up after 7200 frames, two minutes at 60 frames a second; the assert below
    // tells the two endings apart.
    for (int f = 0; f < 120 * 60 && level.GetHeart() == hearts; ++f) engine.RunFrames(1);
    ASSERT_LT(level.GetHeart(), hearts) << "an unopposed wave reaches the base";
    EXPECT_GE(forts[0]->hits(), 1);
    EXPECT_TRUE(forts[0]->lostHeart->activeSelf());
    engine.RunFrames(1);  // the counter sees the loss on its next look
    EXPECT_TRUE(flash->flashing());
}

// Map 1 stands for land roads alone, maps 4 and 10 for maps with a sea lane.
TEST_F(PlaySignals, EveryRoadEndsAtABaseInViewAndASeaLaneAtAHarbour) {
    struct Case {
        int map;
        bool sea;  // the map has a sea lane
    };
    for (const Case& c : {Case{1, false}, Case{4, true}, Case{10, true}}) {
        SCOPED_TRACE(c.map);
        LoadMap(c.map);
        const std::vector<BaseHit*> bases = world().FindObjectsOfType<BaseHit>();
        ASSERT_FALSE(bases.empty());
        bool harbour = false;
        const Camera* field = CameraNamed("Main Camera");
        for (const BaseHit* base : bases) {
            harbour = harbour || base->gameObject()->name() == "Harbour";
            // The object's own position is what must lie inside the screen, edges excluded; its
            // picture may still reach past them.
            const Vec2 at = field->WorldToScreen(base->gameObject()->position());
            EXPECT_TRUE(at.x > 0 && at.x < Screen::kWidth && at.y > 0 && at.y < Screen::kHeight)
                << base->gameObject()->name() << " at " << at.x << ", " << at.y;
        }
        // Comparing with the flag works both ways: a sea map needs at least one harbour, and map 1
        // must have none.
        EXPECT_EQ(harbour, c.sea);
    }
}

TEST_F(PlaySignals, TheCurtainOpensWithItsSound) {
    WriteSetting(keys::SoundNormal(), 1);
    RegisterPlayScene(world());
    // The sound and map settings are both written before the scene loads, so that it starts with
    // them. Polling then begins with the first frame after the load, early enough for an opening
    // sound.
    WriteSetting(keys::Map(), 2);
    world().LoadScene(kPlayScene);
    const auto open = GameClips::Current().Get("SoundWellComeScenePlay.clipOpenWellCome");
    ASSERT_NE(open, nullptr);
    bool heard = false;
    // The clip may start in any of the first 60 frames, so each one is looked at and a hit is
    // kept. The manager is fetched again every frame because it may not exist yet.
    for (int f = 0; f < 60 && !heard; ++f) {
        engine.RunFrames(1);
        if (const SoundManager* sound = SoundManager::instance.Get())
            for (const auto& source : sound->arrSourceSinger)
                heard = heard || (source && source->clip == open && source->isPlaying());
    }
    EXPECT_TRUE(heard);
}

TEST_F(PlaySignals, AHealthBarStaysUprightAboveItsEnemyAtOneSizeOnScreen) {
    LoadMap1();
    const GameObject* enemyTemplate = world().Template("Enemy1");
    ASSERT_NE(enemyTemplate, nullptr);
    GameObject* enemy = world().Instantiate(*enemyTemplate);
    ASSERT_NE(enemy, nullptr);
    GameObject* bar = enemy->FindChild("HealthBar");
    ASSERT_NE(bar, nullptr);
    // The lookup returns a const camera, but this test has to change its view size.
    Camera* field = const_cast<Camera*>(CameraNamed("Main Camera"));
    struct Case {
        float turn;
        float view;  // the field camera's half height
    };
    // If the bar merely turned with its enemy, a bar h above it would swing to x = 1 - h at 90
    // degrees. The checks want x = 1 and a place above y = -0.5 at each turn.
    for (const Case& c : {Case{0, 3.2f}, Case{90, 3.2f}, Case{-135, 1.6f}, Case{30, 4.8f}}) {
        enemy->SetPosition({1, -0.5f, 0});
        enemy->SetRotation(c.turn);
        field->orthographicSize = c.view;
        // The bar is put right during a frame, so one has to run between turning the enemy and
        // reading the bar.
        engine.RunFrames(1);
        const Vec3 at = bar->position();
        EXPECT_NEAR(bar->rotation(), 0, 0.01f) << c.turn;
        EXPECT_NEAR(at.x, 1, 0.001f) << c.turn;
        EXPECT_GT(at.y, -0.5f) << c.turn;
        // On screen the bar keeps its size: its world size grows with the view.
        EXPECT_NEAR(bar->lossyScale().x / c.view, 1 / UprightHealthBar::kDesignViewSize, 1e-3f) << c.view;
    }
}

}  // namespace
}  // namespace tf::play_hud_testing
