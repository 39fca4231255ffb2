// The level controller of the Play scene. At creation it reads which map to play ("Map"), places a
// copy of that map's template, and sets the level's money and hearts. During play it owns money,
// hearts and their labels, the wave, enemy-counter and countdown labels, the alarm signs and the
// buy-button tint, and it decides the level: lost when the hearts run out, won when the wave
// controller reports the last wave cleared. A level is decided once; the end sequence that
// follows (pause "endGame", then the end panel) runs once.
//
// The scene-set values below are filled by the Play-scene builder before the controller wakes
// (on an inactive object, or on a template that is then copied). Every label and object may be
// missing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/button_fire_sprite.h"
#include "level/level_seams.h"
#include "level/wave_controller_base.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/layers.h"
#include "platform/core/math.h"
#include "platform/render/picture.h"
#include "platform/render/text_renderer.h"

namespace tf {

class GameController : public ComponentT<GameController, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    // The controller of the current Play scene: the first one created while it is empty.
    static inline Handle<GameController> instance;
    // True from the moment the level is decided until the next level's controller is created.
    static inline bool isEndGame = false;
    // 0 at level creation; the first firecracker placed sets it to 1.
    static inline int numberFirecracker = 0;

    // --- Set in code.
    int mapIndex = 1;  // the map played, 1-based
    int money = 10;
    int hearts = 30;         // hearts left; before set-up, the hearts a level starts with
    int heartsAtStart = 30;  // hearts at level start, the reference of the star rule
    int moneyTotal = 0;      // every positive money gain of the level, start money excluded
    int wave = 1;
    int numberWaveInMap = 0;
    int numberEnemyKilled = 0;     // enemies and boats killed in this level
    int numberEnemyMaxInWave = 0;  // the enemy counter's denominator since its last reset
    int stepCoin = 10;             // steps of a Gcoin count-up on the end panel
    int totalGcoinEndGame = 0;     // Gcoin counted up so far on the end panel
    int indexWatchVideo = 0;       // hearts-for-video offers shown in this level
    bool isButtonYouLose = false;  // an end or pause panel is open
    bool isUseItem = true;
    bool isOffHand = false;
    bool isTutorialItem6 = false;
    Handle<WaveControllerBase> enemyMoveControllerScript;

    // --- Scene-set values.
    // Template names by map: entry k - 1 is map k.
    std::vector<std::string> objectMap;
    std::vector<int> setMoney;  // start money by map number (entry 0 is never a map)
    float timeEndGame = 0;      // game seconds from the deciding event to the end sequence
    std::vector<ButtonFireSprite> buttonFireSprite;
    Color colorButtonFireNotMoney = Color::White();  // r, g, b used, with alpha 1
    Clip clipNewWave, clipWin, clipStarWin, clipGCoinWin, clipFalse;
    Handle<TextRenderer> labelMoney, labelHearts, labelWave, labelGcoin, labelCountTimeNextWave,
        tex_NumberEnemyInWave, labelMap, tex_GCoin;
    Handle<GameObject> obj_BackgroundTextNumberEnemy, objIconBoat;
    Handle<GameObject> objectAlarm;        // shown briefly when an enemy nears the base
    Handle<GameObject> alarmNewWaveEnemy;  // shown in the last seconds of a wave countdown
    // The end and pause panel and its boards.
    Handle<GameObject> youLose;
    std::shared_ptr<const Picture> spriteWin, spritePause, spriteYouLose;
    Handle<TextRenderer> textGetHearts;
    Handle<GameObject> objNoteRateGame;
    // Tutorial hand hint; its first child's animator takes "TypeHand".
    Handle<GameObject> objHand;
    std::vector<Vec3> lis_PosTutorialPut;
    LayerMask layerFirecracker = 0;
    LevelSeams seams;

    // Sets up the level (map, money, hearts, labels).
    void Awake() override;

    // --- Money and hearts.
    // `m` may be negative (purchases); positive gains also count into moneyTotal. With
    // isDisplayText the money label bounces and the labels and buy-button tint are refreshed.
    void AddMoney(int m, bool isDisplayText);
    int GetMoney() const { return money; }
    int GetHeart() const { return hearts; }
    int GetMoneyTotal() const { return moneyTotal; }
    // Adds `h` hearts. At 0 or fewer the hearts stay at 0 and, the first time, the level is
    // lost: "YouLose" runs timeEndGame seconds later.
    void AddHearts(int h);

    // --- Labels.
    void DisplayText();
    void SetWave(int w) { wave = w; }
    void SetNumberWaveMax(int a) { numberWaveInMap = a; }
    // "number/max": never negative; max is the largest number since the last countdown.
    void DisplayNumberEnemyInWave(int number, bool isSea);
    // Resets and hides the enemy counter and shows `t` on the countdown label.
    void DisplayTimeNextWave(const std::string& t);
    void OnOffAlarm(const std::string& type);  // new-wave sign shown for "On"
    void Alarm();                              // alarm sign for 1.86 s of game time
    void OffAlarm();
    void DisplayMoneyEnoughBuyFire(int m);
    // -10 shows the saved Gcoin balance. The label bounces and its font shrinks for long numbers.
    void DisplayTextGcoin(int gcoin);

    // --- Waves and the end of the level.
    // The next wave now, then the hearts-for-video offer when hearts are low.
    void CallNextWave();
    // Reported by the wave controller; credits the stars' Gcoin and runs "DelayYouWin" later.
    void YouWin();
    void YouLose();
    void DelayYouWin();
    // Stars of the hearts kept; 5 also runs the rate note.
    int GetStarMap();
    int GetGcoinNumberStar(int n) const;
    void AddGcoin();
    // Shows the rate note while "NumberDisplayRate" is below 20, counting it up.
    void DisplayNoteRate();

    // --- Tutorial hand.
    void OnHandTest();
    void OffHand();
    void OffHandTest();

    // A one-shot sound through the sound manager, if there is one.
    void CallSoundSingle(const Clip& clip);

  private:
    enum class Outcome { playing, lost, won };

    void SetMap();
    void PlaceMap();
    void EmptyEnemyCounter();
    // Runs a mission pop-up call; what it throws is logged and dropped.
    void CallMissionPopup(const char* what, const std::function<void()>& call);
    // True the first time; the pause and the end panel then follow.
    bool BeginEndSequence(Outcome outcome);

    Outcome outcome_ = Outcome::playing;
    bool endSequenceRun_ = false;
    int gcoinWon_ = 0;  // what the stars of a won level paid
};

}  // namespace tf
