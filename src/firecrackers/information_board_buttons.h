// The information board's buttons. Each is an InformationEntry: the list's tap dispatcher
// (SwipeScrollBar) runs DisplayInformation() of whatever entry a tap lands on, after the board's
// click sound. The opening button is tapped on its own collider instead.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/render/text_renderer.h"

namespace tf {

class BoardInformation;

class InformationEntry {
  public:
    virtual ~InformationEntry() = default;
    virtual void DisplayInformation() = 0;
};

// A row of the enemy list (typeInfor 0) or of the firecracker list (any other typeInfor);
// `index` is the kind number. Its second child is its name label.
class BoardRowButton : public ComponentT<BoardRowButton, Behaviour>, public InformationEntry {
  public:
    int typeInfor = 0;
    int index = 1;
    void DisplayInformation() override;
};

// The page tabs and the close button.
class BoardTabButton : public ComponentT<BoardTabButton, Behaviour>, public InformationEntry {
  public:
    enum class TypeBtnOnBoard { InfoEnemy = 0, InfoFC = 1, OffBoard = 2 };
    TypeBtnOnBoard typeBtn = TypeBtnOnBoard::InfoEnemy;
    Handle<GameObject> objBoardEnemy, objBoardFC;
    void DisplayInformation() override;
};

// Buys the next permanent level of the kind shown: with too little Gcoin it opens the shop on
// its Gcoin tab instead; at the top level it buys nothing. At most one purchase a frame.
class BoardUpgradeButton : public ComponentT<BoardUpgradeButton, Behaviour>, public InformationEntry {
  public:
    static constexpr float kFlashSeconds = 0.1f;  // real time
    std::vector<Handle<TextRenderer>> lis_TMPFC;  // the six firecracker name labels, in kind order
    Handle<GameObject> pressed;                   // the button's pressed look, shown while it flashes

    void DisplayInformation() override;

  private:
    void ClickedState();
    Task Flash();
    long long lastPurchaseFrame_ = -1;
};

// Opens the board on the firecracker page of the kind last chosen. Its own tap does nothing on
// map 1; ShowBoardInformation() (the settings panel's "Button_ShowInfor") opens it anywhere.
class BoardOpenButton : public ComponentT<BoardOpenButton, Behaviour> {
  public:
    static inline Handle<BoardOpenButton> instance;
    Handle<GameObject> objInformation;  // the board
    Handle<GameObject> objBoardEnemy, objBoardFC;
    Handle<BoardInformation> bInforScript;

    void Awake() override;
    // The board, once shown, reaches over the button: it steps out of sight until the board is
    // put away, so the board's close button is the one thing there to tap.
    void Update() override;
    void OnPointerDown() override;
    void ShowBoardInformation();
};

}  // namespace tf
