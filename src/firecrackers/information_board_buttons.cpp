/*
 * Turns taps on the board's rows, tabs, upgrade button and opening button into page changes,
 * purchases and name highlights. Two GameData fields link the buttons: indexChooseFC, the kind a
 * purchase acts on, and tex_ObjChosenInformation, the name label to paint white. Rows and the
 * upgrade button store the label first, let the board fill its page, and paint the label last.
 */
#include "firecrackers/information_board_buttons.h"

#include "firecrackers/information_board.h"
#include "firecrackers/permanent_upgrade.h"
#include "level/button_game.h"
#include "level/economy_events.h"
#include "level/game_data.h"
#include "level/shop_controller.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/shown.h"
#include "progress/save_item.h"
#include "progress/settings_access.h"

namespace tf {

namespace {

BoardInformation* Board() {
    return BoardInformation::instance.Get();
}

void WhitenChosenName() {
    const BoardInformation* board = Board();
    if (TextRenderer* chosen = GameData::tex_ObjChosenInformation.Get(); chosen && board)
        chosen->color = board->tex_EFC.colorWhite;
}

// Only one page of the board shows at a time.
void ShowPage(const Handle<GameObject>& enemy, const Handle<GameObject>& firecracker, bool enemyPage) {
    SetShown(enemy, enemyPage);
    SetShown(firecracker, !enemyPage);
}

}  // namespace

void BoardRowButton::DisplayInformation() {
    BoardInformation* board = Board();
    if (!board) return;
    PutMarkerOn(board->objChooseEnemy.Get(), gameObject());
    // A row without a second child stores null, so WhitenChosenName() paints nothing instead of
    // the label of the row tapped before.
    GameObject* label = gameObject()->GetChild(1);
    GameData::tex_ObjChosenInformation = label ? label->GetComponent<TextRenderer>() : nullptr;
    if (typeInfor != 0) {
        // Enemy rows leave indexChooseFC alone, so the firecracker tab comes back to the kind last
        // chosen there.
        GameData::indexChooseFC = index;
        board->ShowInforTextFireCracker(index);
    } else {
        board->ShowInforTextEnemy(GameData::GetInformationEnemy(index));
    }
    WhitenChosenName();
}

void BoardTabButton::DisplayInformation() {
    BoardInformation* board = Board();
    if (!board) return;
    switch (typeBtn) {
        case TypeBtnOnBoard::InfoEnemy:
            ShowPage(objBoardEnemy, objBoardFC, true);
            // The enemy page restarts at kind 1 each time its tab is tapped, so the marker has to
            // go to that kind's row as well.
            board->ShowInforTextEnemy(GameData::GetInformationEnemy(1));
            PutMarkerOn(board->objChooseEnemy.Get(), board->obj_BtnChooseEnemy1.Get());
            break;
        case TypeBtnOnBoard::InfoFC:
            ShowPage(objBoardEnemy, objBoardFC, false);
            board->ShowInforTextFireCracker(GameData::indexChooseFC);
            break;
        case TypeBtnOnBoard::OffBoard:
            board->OnOffBoardInfor(false);
            break;
    }
}

void BoardUpgradeButton::DisplayInformation() {
    BoardInformation* board = Board();
    const int kind = GameData::indexChooseFC;
    const int price = BoardInformation::GetPriceFC(kind);
    const bool canRise = GameData::GetLevelIndex(kind) < GameData::kMaxLevelFC;
    // Having exactly the price is enough: at a price of 500, 499 coins open the shop and 500 go on
    // to the purchase. At the top level canRise is false, so neither branch runs and only the name
    // is painted.
    if (canRise && SaveItem::GetCoin() < price) {
        ClickedState();
        if (ShopController* shop = ShopController::instance.Get()) {
            shop->OnOffShop(true);
            shop->OnButtonGcoin();
        }
    } else if (canRise) {
        const long long frame = gameObject()->world()->time().frameCount();
        if (frame == lastPurchaseFrame_) return;  // two taps reaching it in one frame buy once
        const ButtonGame* game = ButtonGame::instance.Get();
        // `placed` may be null; the purchase goes ahead all the same and only a warning is logged.
        GameObject* placed = game ? game->GetParentFC() : nullptr;
        const PermanentUpgradeOutcome bought = BuyPermanentUpgrade(kind, placed);
        if (bought.result != PermanentUpgradeOutcome::Result::bought) return;
        // Recorded only after a success, so a purchase that failed does not block another try in
        // the same frame.
        lastPurchaseFrame_ = frame;
        if (!placed) log::Warning("DANG UPDATE PHAO O SCENE KHONG PHAI SCENE PLAY");
        economy_events::PermanentUpgrade(kind, bought.multiplier, bought.price);
        ShowStoredGcoin();
        if (board) board->ShowInforTextFireCracker(kind);
        ClickedState();
    }
    WhitenChosenName();
}

void BoardUpgradeButton::ClickedState() {
    // Kind 1 is entry 0. A kind of 0 turns into a huge unsigned index, fails the size test and
    // leaves the stored label as it was.
    const auto i = static_cast<size_t>(GameData::indexChooseFC - 1);
    if (i < lis_TMPFC.size()) GameData::tex_ObjChosenInformation = lis_TMPFC[i];
    StartCoroutine(Flash());
}

Task BoardUpgradeButton::Flash() {
    SetShown(pressed, true);
    // Real time, because the board pauses the scene and the pressed look must still go out.
    co_await WaitRealSeconds(kFlashSeconds);
    SetShown(pressed, false);
}

void BoardOpenButton::Awake() {
    ClaimInstance(instance, this);
    // Copied once, so the board's instance has to be set by now; with an empty handle
    // ShowBoardInformation() returns at once.
    bInforScript = BoardInformation::instance;
    if (BoardInformation* board = bInforScript.Get()) board->OnOffBoardInfor(false);
}

void BoardOpenButton::Update() {
    auto* picture = gameObject()->GetComponent<SpriteRenderer>();
    // Only the picture is switched, not the object, so this Update keeps running and can bring the
    // button back.
    if (const bool show = !BoardInformation::IsShown(); picture && picture->enabled() != show)
        picture->SetEnabled(show);
}

void BoardOpenButton::OnPointerDown() {
    if (objInformation && objInformation->activeSelf()) return;
    if (ReadSetting(keys::Map()) == 1) return;
    ShowBoardInformation();
}

void BoardOpenButton::ShowBoardInformation() {
    BoardInformation* board = bInforScript.Get();
    if (!board) return;
    // The page is picked before the board becomes visible, so the page left from last time does
    // not show.
    ShowPage(objBoardEnemy, objBoardFC, false);
    SetShown(objInformation, true);
    board->OnOffBoardInfor(true);
    board->ShowInforTextFireCracker(GameData::indexChooseFC);
}

}  // namespace tf
