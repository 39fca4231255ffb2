// The information board: a panel that slides in over the Play scene and pauses it, with an
// enemy page (the 18 kinds in a scrolled list, a picture and three figures of the chosen one)
// and a firecracker page (the six kinds, range, damage and gun speed per upgrade level, the
// kind's permanent level badge and the Gcoin price of its next permanent upgrade, with the
// button that buys it). The board's buttons are InformationEntry behaviours, reached through
// the list's tap dispatcher (SwipeScrollBar) and the HUD.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/information_enemy.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace tf {

// The slide of the panel (MoveLeftToOnOff): a lerp of `speedMove` of the way a frame.
struct BoardSlide {
    float speedMove = 0.2f;
    Handle<GameObject> tra_ObjInfor;  // the sliding panel
    Handle<GameObject> pos_On, pos_Off;
};

// The enemy page's picture and the 18 enemy pictures in kind order (SpriteEnemy). Each picture is
// scaled to fill `pictureBox` (world units) when it is set: the kinds differ much in size.
struct EnemyPictures {
    Handle<SpriteRenderer> sr_InfoEnemy;
    std::vector<std::shared_ptr<const Picture>> lis_SpriteEnemy;
    Vec2 pictureBox{};
};

// Four labels of one line group: a name or first figure, then three figures.
struct InformationLine {
    Handle<TextRenderer> tex1, tex2, tex3, tex4;
};

// The name labels' colours and the name labels (TextSetColor).
struct NameLabels {
    Color colorNotChoose = Color::Hex(0x9aa8bd);
    Color colorWhite = Color::White();
    std::vector<Handle<TextRenderer>> lis_TexNameEnemy;  // 18, in kind order
    std::vector<Handle<TextRenderer>> lis_TexNameFC;     // 6, in kind order
};

class BoardInformation : public ComponentT<BoardInformation, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;
    static inline Handle<BoardInformation> instance;
    static constexpr const char* typePause = "ShowInformation";
    static constexpr float kArrival = 0.1f;  // world units
    static constexpr int kUpgradeLevels = 5;

    // --- Scene-set values.
    Handle<GameObject> objChooseEnemy;       // the selection marker
    Handle<GameObject> obj_BtnChooseEnemy1;  // the row of enemy kind 1
    Handle<SpriteRenderer> sr_InforUpdate;   // the permanent level badge of the shown kind
    Handle<TextRenderer> textGcoin;          // price of the next permanent upgrade, or "MAX"
    Handle<GameObject> tra_ParentBtnInfoFC;  // child i - 1 is the row of kind i
    Clip clip_ClickDown;
    NameLabels tex_EFC;
    EnemyPictures sp_Enemy;
    std::vector<std::shared_ptr<const Picture>> lis_SprLevelFC;  // badges of permanent levels 0..4
    InformationLine texInforEnemy;
    std::array<InformationLine, kUpgradeLevels> lis_TexInforFirecracker;
    BoardSlide board;
    // The item bar closes when a page is shown (ChoseItem.OffItem); empty: nothing to close.
    std::function<void()> closeItemBar;

    void Awake() override;
    void OnDestroy() override;

    void ShowInforTextEnemy(const InformationEnemy& infor);
    void ShowInforTextFireCracker(int indexFC);
    void SetSpriteRendererUplevel(int index);
    // Gcoin price of the next permanent upgrade of a kind; 8888 outside 1..6.
    static int GetPriceFC(int indexFC);
    void OnOffBoardInfor(bool isOn);
    void PlayClick() const;

    // The board object is shown (it may still be sliding).
    static bool IsShown();

  private:
    void Highlight(const std::vector<Handle<TextRenderer>>& names, int index) const;
    Task MoveToPos(Handle<GameObject> target, bool hideOnArrival);
    void ReportPage(const std::string& page);

    Coroutine slide_;
    std::string reportedPage_ = "closed";  // the page the trace last heard of
};

// The marker `marker` moves onto `row`: to its place first, then under it.
void PutMarkerOn(GameObject* marker, GameObject* row);

}  // namespace tf
