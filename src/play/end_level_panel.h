// The one panel of the Play scene that serves as the settings (pause) panel, the loss panel and
// the win panel: how it is filled and opened for each, what a win stores (the stars, the next
// unlocked map through the mission pop-up), the count-ups of stars, Gcoin and money, and the
// outro after the last regular map. It works on the level controller's panel objects (`youLose`
// and the rest) and is reached from the controller and the controls through their seams.
//
// Every wait here is in real time: the panel is always shown with the game paused.
//
// Panel layout, by child position:
//   youLose / 0        the board; its picture is spriteWin, spritePause or spriteYouLose
//   youLose / 0 / 0    six buttons in order, renamed for each panel; the first shows its name
//   youLose / 0 / 1    a second group, hidden on the win panel
//   (the heading and the Gcoin line follow on the board, found through their handles)
//   youLose / 1        five stars in order, hidden until shown one by one
#pragma once

#include <string>
#include <vector>

#include "level/game_controller.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/render/text_renderer.h"

namespace tf {

class EndLevelPanel : public ComponentT<EndLevelPanel, Behaviour> {
  public:
    static inline Handle<EndLevelPanel> instance;

    static constexpr float kWinPanelSeconds = 3;
    static constexpr float kFirstStarSeconds = 1.68f;
    static constexpr float kStarSeconds = 0.268f;
    static constexpr float kGcoinStepSeconds = 0.0368f;
    static constexpr float kBalanceStepSeconds = 0.0268f;
    static constexpr int kBalanceSteps = 40;
    static constexpr float kBeforeResetSeconds = 0.8f;  // before the play's Gcoin factor returns to 1
    static constexpr float kAfterResetSeconds = 0.68f;

    Handle<GameController> level;
    // The panel's heading: "VICTORY" with the map on the win panel, "DEFEAT" on the loss panel,
    // none on the settings panel (its badge says it).
    Handle<TextRenderer> heading;

    void Awake() override;

    // "Win", "Fail" or anything else (the settings panel). An open panel is closed instead:
    // that is how the settings button closes the settings panel.
    void ButtonWinPauseFail(const std::string& type);
    void PauseGameToSetting();
    // The first child's text becomes nameButton[0]; child i takes the name nameButton[i] (and,
    // with isText, the text too).
    static void FixButtonEndGame(const std::vector<std::string>& nameButton, GameObject* parentButtonEndGame,
                                 bool isText);
    // Shows or hides the panel, only while one is open.
    void OnOffYouLose(bool isOn);

    // --- Count-ups, each run on this panel.
    void DisplayStarWin(Handle<GameObject> starGroup);
    // `label` counts from gcoinCurrent to coinTarget in `step` steps of 0.0368 s; an empty label
    // means the level's Gcoin label.
    Coroutine DisplayGCoinToCoin(int coinTarget, int gcoinCurrent, int step, bool isScale,
                                 Handle<TextRenderer> label = {});
    // The money label counts up from moneyCurrent by `step` until it reaches moneyTarget.
    Coroutine DisplayMoneyToMoney(int moneyTarget, int moneyCurrent, int step);

    // The hearts-for-video line in its normal colour (also after the money offer was used).
    void TextGetHeartsNormal();

    // The heading texts, and what the loss panel's first button ("Restart Mission") reads.
    static std::string WinHeading(int map);
    static constexpr const char* kLossHeading = "DEFEAT";
    static constexpr const char* kTryAgain = "Try Again";

  private:
    void ShowHeading(const std::string& text, Color colour) const;
    void OpenWin(GameController& gc);
    void OpenFail(GameController& gc);
    void OpenSettings(GameController& gc);
    void TextGetHeartsCanChoose();
    void SetBoard(const std::shared_ptr<const Picture>& picture) const;
    GameObject* Board() const;
    GameObject* Child(int boardChild) const;  // a group of the board
    GameObject* StarGroup() const;
    void SetVideoHintState(const std::string& state) const;
    void PlaySound(const GameController::Clip& clip) const;
    int LastRegularMap() const;

    Task WinPanel();
    Task StarWin(Handle<GameObject> starGroup);
    Task GCoin(int numberStar);
    Task GCoinToCoin(int coinTarget, int gcoinCurrent, int step, bool isScale, Handle<TextRenderer> label);
    Task MoneyToMoney(int moneyTarget, int moneyCurrent, int step);
    Task CountBalance();

    bool ordinaryWin_ = true;  // kept from the start of the win: the factor is reset before the outro
    std::string shownPanel_;   // what the open panel shows: "win", "loss" or "settings"
};

}  // namespace tf
