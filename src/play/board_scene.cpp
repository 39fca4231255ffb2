/*
 * Builds the information board and the HUD button that opens it: a panel with two pages, a
 * scrolled list of enemies and a firecracker table with its permanent upgrade.
 * BuildInformationBoard registers the pictures, builds the frame, then the pages that hang from
 * it, and wakes the holder once BoardInformation has its references. The steps pass a Parts record
 * along and hand the board the texts and pictures it works with. ConnectSeams comes last and ties
 * the board to the game, the firecracker selection and the list's scrolling through callbacks.
 */
#include "play/board_scene.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "content/art/game_art.h"
#include "content/art/ui_style.h"
#include "firecrackers/firecracker_art.h"
#include "firecrackers/information_board.h"
#include "firecrackers/information_board_buttons.h"
#include "firecrackers/menu_button_parameter.h"
#include "firecrackers/selection_seams.h"
#include "firecrackers/set_information.h"
#include "level/game_data.h"
#include "level/shop_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "play/action_menu_scene.h"
#include "play/board_art.h"
#include "play/play_scene_ui.h"
#include "play/shop_art.h"
#include "presentation/scroll_window.h"
#include "presentation/swipe_scroll_bar.h"

namespace tf {

namespace {

namespace ui = art::ui;

// Over the settings panel, which can open the board, and under the shop, which the board can open.
constexpr int kOrderBack = 240, kOrderRow = 244, kOrderRowText = 246, kOrderMarker = 247, kOrderCap = 250,
              kOrderTop = 252, kOrderText = 254;
// Kinds are numbered from 1, and the loops below fill the board's lists in that order, so kind k
// sits at index k - 1.
constexpr int kEnemyKinds = 18, kFirecrackerKinds = 6;
// From one row's centre to the next; a row is 0.42 tall, which leaves 0.04 between rows.
constexpr float kRowGap = 0.46f;
constexpr float kRowIcon = 0.34f;  // the largest side of a row's picture, world units
// Smaller than the 2.7 x 2.0 well behind it, so a picture kept to this box leaves the well's
// border free.
constexpr Vec2 kPortraitBox{2.2f, 1.5f};
constexpr float kFirecrackerRowGap = 0.54f, kFirecrackerRowTop = 1.06f, kFirecrackerListX = -2.36f;
// Centres of the level, range, damage and gun speed columns. The firecracker rows end at x -1.16,
// left of the first one.
constexpr float kTableColumns[] = {-0.55f, 0.6f, 1.75f, 2.95f};
constexpr float kTableHeaderY = 0.66f, kTableTopRow = 0.3f, kTableRowGap = 0.36f;
constexpr Vec2 kUpgradeAt{2.55f, -1.56f};
// Linear drag on the list's body, which slows the list down once nothing pushes it.
constexpr float kDrag = 6;

GameObject* Node(World& w, const std::string& name, GameObject* parent, Vec3 at) {
    return UiObject(w, name, parent, at);
}

GameObject* Sprite(World& w, const std::string& name, GameObject* parent, const std::string& picture, Vec3 at,
                   int order) {
    return UiSprite(w, name, parent, picture, at, order);
}

// The default order lies above the caps. Text inside a scrolling row has to pass kOrderRowText
// instead, or it would show over the caps after its row has gone under them.
Handle<TextRenderer> Text(World& w, const std::string& name, GameObject* parent, Vec3 at, int size,
                          TextAlign align = TextAlign::Center, Color colour = ui::kText,
                          int order = kOrderText) {
    Handle<TextRenderer> t = UiLabel(w, name, parent, at, size, align, colour);
    t->sortingOrder = order;
    return t;
}

void Box(GameObject& o, Vec2 size) {
    o.AddComponent<BoxCollider2D>()->size = size;
}

// Scales `o`, which shows `picture`, so its larger side is `side` world units.
void FitTo(GameObject& o, const std::string& picture, float side) {
    // The picture has to be registered by now and have a size above zero. One of 0.8 x 0.5 units
    // with a side of 0.34 gets k = 0.425 and shows at 0.34 x 0.2125, its proportions kept.
    const Vec2 size = PictureLibrary::Shared().Get(picture)->worldSize();
    const float k = side / std::max(size.x, size.y);
    o.SetLocalScale({k, k, 1});
}

// What the build steps share. BuildFrame sets all of it except list, which BuildEnemyPage adds.
struct Parts {
    GameObject* holder = nullptr;
    GameObject* panel = nullptr;
    GameObject* enemyPage = nullptr;
    GameObject* firecrackerPage = nullptr;
    GameObject* list = nullptr;
    BoardInformation* board = nullptr;
};

// A page tab (or the close button): an information entry that shows its page or closes the board.
void Tab(World& w, const Parts& p, const char* name, BoardTabButton::TypeBtnOnBoard type, Vec2 at,
         const char* label) {
    // The tab hangs from the panel rather than from a page, so it stays in view and can be tapped
    // whichever page is shown.
    GameObject* tab = Sprite(w, name, p.panel, "board.tab", {at.x, at.y, -0.05f}, kOrderTop);
    Box(*tab, art::kBoardTabSize);
    Text(w, "Label", tab, {0, 0, -0.01f}, 18)->text = label;
    auto* button = tab->AddComponent<BoardTabButton>();
    button->typeBtn = type;
    button->objBoardEnemy = p.enemyPage;
    button->objBoardFC = p.firecrackerPage;
}

// The tab of the page in view, lit, drawn over the page's own tab.
void LitTab(World& w, GameObject* page, Vec2 at, const char* label) {
    // A child of its page, so it appears and goes with that page and needs no code to switch it.
    // It has no collider: the tab underneath keeps the taps.
    GameObject* lit = Sprite(w, "TabLit", page, "board.tab.lit", {at.x, at.y, -0.06f}, kOrderTop + 1);
    Text(w, "Label", lit, {0, 0, -0.01f}, 18, TextAlign::Center, ui::kText, kOrderText + 1)->text = label;
}

Parts BuildFrame(World& w) {
    Parts p;
    p.holder = Node(w, "BoardInformation", nullptr, {});
    p.holder->SetActive(false);  // configured before it wakes
    p.board = p.holder->AddComponent<BoardInformation>();
    // The panel has no parent, in particular not the holder, so switching the panel off leaves the
    // BoardInformation component on the holder active.
    p.panel = Node(w, "InformationBoard", nullptr, kBoardClosedPosition);
    GameObject* back = Sprite(w, "Back", p.panel, "board.back", {}, kOrderBack);
    Box(*back, art::kBoardSize);  // a tap on the board is a tap on the board, never on what lies beneath
    p.enemyPage = Node(w, "BoardEnemy", p.panel, {});
    p.firecrackerPage = Node(w, "BoardFirecracker", p.panel, {});
    LitTab(w, p.enemyPage, art::kBoardEnemyTab, "ENEMIES");
    LitTab(w, p.firecrackerPage, art::kBoardFirecrackerTab, "FIRECRACKERS");
    Tab(w, p, "TabEnemy", BoardTabButton::TypeBtnOnBoard::InfoEnemy, art::kBoardEnemyTab, "ENEMIES");
    Tab(w, p, "TabFirecracker", BoardTabButton::TypeBtnOnBoard::InfoFC, art::kBoardFirecrackerTab,
        "FIRECRACKERS");
    const float edge = art::kBoardSize.x * 0.5f;
    GameObject* close =
        Sprite(w, "CloseBoard", p.panel, "shop.close", {edge - 0.14f, 1.72f, -0.1f}, kOrderTop);
    // The circle is centred 0.14 inside the board's right edge, so it reaches 0.12 beyond it.
    close->AddComponent<CircleCollider2D>()->radius = 0.26f;
    close->AddComponent<BoardTabButton>()->typeBtn = BoardTabButton::TypeBtnOnBoard::OffBoard;

    BoardInformation& b = *p.board;
    b.board.tra_ObjInfor = p.panel;
    // The two places the panel moves between. They have no parent: as children of the panel they
    // would travel along with it.
    b.board.pos_On = Node(w, "BoardOpen", nullptr, kBoardOpenPosition);
    b.board.pos_Off = Node(w, "BoardClosed", nullptr, kBoardClosedPosition);
    // Also a child of the panel, so hiding either page does not hide it. Its order is above the
    // row text and below the caps, so the frame round an enemy row scrolls out of sight together
    // with the row.
    b.objChooseEnemy = Sprite(w, "ChosenRow", p.panel, "board.marker", {0, 0, -0.01f}, kOrderMarker);
    return p;
}

// The enemy page: the scrolled list of the 18 kinds on the left, the chosen one on the right.
void BuildEnemyPage(World& w, Parts& p) {
    BoardInformation& b = *p.board;
    // Height of the first row's centre: 1.3 - 0.23 - 0.02 = 1.05. Its upper edge is then at 1.26,
    // 0.04 below the top of the window.
    const float rowsTop = art::kBoardListTop - kRowGap * 0.5f - 0.02f;
    Sprite(w, "Well", p.enemyPage, "board.well",
           {art::kBoardListX, (art::kBoardListTop + art::kBoardListBottom) * 0.5f, -0.01f}, kOrderBack + 1);
    // The rows are placed from this object's origin, so scrolling moves this one object and the
    // rows follow.
    p.list = Node(w, "EnemyList", p.enemyPage, {art::kBoardListX, rowsTop, -0.02f});
    auto* body = p.list->AddComponent<Rigidbody2D>();
    body->linearDrag = kDrag;
    for (int kind = 1; kind <= kEnemyKinds; ++kind) {
        GameObject* row = Node(w, "EnemyRow" + std::to_string(kind), p.list,
                               {0, -kRowGap * static_cast<float>(kind - 1), 0});
        Box(*row, art::kBoardRowSize);
        Sprite(w, "Back", row, "board.row", {}, kOrderRow);
        Handle<TextRenderer> name = Text(w, "Name", row, {0.22f, 0, -0.01f}, 14, TextAlign::Center,
                                         b.tex_EFC.colorNotChoose, kOrderRowText);
        name->text = GameData::GetInformationEnemy(kind).name;
        b.tex_EFC.lis_TexNameEnemy.push_back(name);
        const std::string picture = "enemy." + std::to_string(kind);
        GameObject* icon = Sprite(w, "Picture", row, picture, {-0.98f, 0, -0.01f}, kOrderRowText);
        FitTo(*icon, picture, kRowIcon);
        auto* button = row->AddComponent<BoardRowButton>();
        // 0 marks an enemy row and 1 a firecracker row; index is the kind, counted from 1.
        button->typeInfor = 0;
        button->index = kind;
        b.sp_Enemy.lis_SpriteEnemy.push_back(PictureLibrary::Shared().Get(picture));
        if (kind == 1) b.obj_BtnChooseEnemy1 = row;
    }
    // The face over the list above and below its window: rows scroll out of sight under it, and a
    // tap there reaches no row.
    const float width = art::kBoardListWidth + 0.2f;
    // Heights the cap colliders cover: 1.3 to 1.58 above the window and -1.88 to -1.64 below it.
    // They begin at the window's edges, so they do not cover a row that is wholly in view.
    const float topLow = art::kBoardListTop, topHigh = art::kBoardSize.y * 0.5f - 0.4f;
    const float bottomLow = -art::kBoardSize.y * 0.5f + 0.1f, bottomHigh = art::kBoardListBottom;
    // The first item serves as both the object's name and its picture's name.
    for (auto [name, low, high] : {std::tuple{"board.cap.top", topLow, topHigh},
                                   std::tuple{"board.cap.bottom", bottomLow, bottomHigh}}) {
        GameObject* cap =
            Sprite(w, name, p.enemyPage, name, {art::kBoardListX, (low + high) * 0.5f, -0.05f}, kOrderCap);
        Box(*cap, {width, high - low});
    }

    // How far the list travels: 0.46 * 17 - 2.94 + 0.46 + 0.04 = 5.38. Moved up that far, the last
    // row is centred at 1.05 + 5.38 - 7.82 = -1.39 and ends at -1.60, again 0.04 inside the
    // window. A change to the row gap, the number of kinds or the window carries through here.
    const float span = kRowGap * static_cast<float>(kEnemyKinds - 1) -
                       (art::kBoardListTop - art::kBoardListBottom) + kRowGap + 0.04f;
    // It sits on the panel because ConnectSeams looks it up there, so this page has to be built
    // before the seams are connected.
    auto* scroll = p.panel->AddComponent<SwipeScrollBar>();
    scroll->swipeAxis = SwipeAxis::Vertical;
    scroll->selectMapObject = p.list;
    // These four markers are children of the page and not of the list: they stay put while the
    // list scrolls, yet move with the board when it slides. The first two are the list's heights
    // with its first row (1.05) and its last row (6.43) in view; the anchors lie 0.7 past them.
    scroll->tra_DownMove = Node(w, "ListLow", p.enemyPage, {art::kBoardListX, rowsTop, 0});
    scroll->tra_UpMove = Node(w, "ListHigh", p.enemyPage, {art::kBoardListX, rowsTop + span, 0});
    scroll->tra_DownAnchor = Node(w, "ListLowest", p.enemyPage, {art::kBoardListX, rowsTop - 0.7f, 0});
    scroll->tra_UpAnchor = Node(w, "ListHighest", p.enemyPage, {art::kBoardListX, rowsTop + span + 0.7f, 0});
    const float barX = art::kBoardListX + art::kBoardListWidth * 0.5f + 0.16f;
    Sprite(w, "Track", p.enemyPage, "board.track", {barX, -0.22f, -0.03f}, kOrderTop);
    // Heights for the thumb's centre, evenly placed about the track's centre at -0.22. The thumb
    // starts at the upper one, matching a list that starts at its first row.
    scroll->tra_UpBGBar = Node(w, "TrackTop", p.enemyPage, {barX, 1.1f, 0});
    scroll->tra_DownBGBar = Node(w, "TrackBottom", p.enemyPage, {barX, -1.54f, 0});
    GameObject* thumb = Sprite(w, "Thumb", p.enemyPage, "board.thumb", {barX, 1.1f, -0.06f}, kOrderTop + 1);
    // Wider than the 0.2 of its picture, which makes the narrow thumb easier to grab.
    Box(*thumb, {0.3f, 0.6f});
    scroll->tra_ScrollBar = thumb;

    auto* window = p.panel->AddComponent<ScrollWindow>();
    window->content = p.list;
    // The same two heights as the well's picture and the inner edges of the cap colliders; all of
    // them come from kBoardListTop and kBoardListBottom, so they change together.
    window->low = Node(w, "WindowLow", p.enemyPage, {art::kBoardListX, art::kBoardListBottom, 0});
    window->high = Node(w, "WindowHigh", p.enemyPage, {art::kBoardListX, art::kBoardListTop, 0});

    Sprite(w, "Portrait", p.enemyPage, "board.portrait", {1.42f, 0.3f, -0.02f}, kOrderRow);
    GameObject* picture =
        Sprite(w, "EnemyPicture", p.enemyPage, "enemy.1", {1.42f, 0.36f, -0.03f}, kOrderRowText);
    b.sp_Enemy.sr_InfoEnemy = picture->GetComponent<SpriteRenderer>();
    b.sp_Enemy.pictureBox = kPortraitBox;
    b.texInforEnemy.tex1 =
        Text(w, "EnemyName", p.enemyPage, {1.42f, -0.96f, -0.03f}, 20, TextAlign::Center, ui::kTextTitle);
    // These words name the objects and are not shown. The order matters, as it pairs health with
    // tex2, speed with tex3 and burn with tex4.
    const char* lines[] = {"Health", "Speed", "Burn"};
    Handle<TextRenderer>* figures[] = {&b.texInforEnemy.tex2, &b.texInforEnemy.tex3, &b.texInforEnemy.tex4};
    for (int i = 0; i < 3; ++i)
        *figures[i] =
            Text(w, lines[i], p.enemyPage, {1.42f, -1.27f - 0.24f * static_cast<float>(i), -0.03f}, 15);
}

// The firecracker page: the six kinds on the left, the chosen kind's figures per upgrade level
// and its permanent upgrade on the right.
void BuildFirecrackerPage(World& w, Parts& p) {
    BoardInformation& b = *p.board;
    GameObject* rows = Node(w, "FirecrackerRows", p.firecrackerPage, {});
    b.tra_ParentBtnInfoFC = rows;
    for (int kind = 1; kind <= kFirecrackerKinds; ++kind) {
        GameObject* row =
            Node(w, "FirecrackerRow" + std::to_string(kind), rows,
                 {kFirecrackerListX, kFirecrackerRowTop - kFirecrackerRowGap * static_cast<float>(kind - 1),
                  -0.02f});
        Box(*row, art::kBoardFirecrackerRowSize);
        Sprite(w, "Back", row, "board.row.fc", {}, kOrderRow);
        Handle<TextRenderer> name = Text(w, "Name", row, {0.2f, 0, -0.01f}, 16, TextAlign::Center,
                                         b.tex_EFC.colorNotChoose, kOrderRowText);
        name->text = GameData::GetNameFC(kind);
        b.tex_EFC.lis_TexNameFC.push_back(name);
        Sprite(w, "Icon", row, FirecrackerIconName(kind), {-0.86f, 0, -0.01f}, kOrderRowText);
        auto* button = row->AddComponent<BoardRowButton>();
        button->typeInfor = 1;
        button->index = kind;
    }

    const float x0 = kTableColumns[0];
    const char* headers[] = {"LEVEL", "RANGE", "DAMAGE", "GUN SPEED"};
    for (int c = 0; c < 4; ++c)
        Text(w, headers[c], p.firecrackerPage, {kTableColumns[c], kTableHeaderY, -0.03f}, 14,
             TextAlign::Center, ui::kTextMuted)
            ->text = headers[c];
    // One line of figures per upgrade level. The cells start at column 1, since column 0 holds the
    // level number, which is written here once and counts from 1.
    for (size_t i = 0; i < b.lis_TexInforFirecracker.size(); ++i) {
        InformationLine& line = b.lis_TexInforFirecracker[i];
        const float y = kTableTopRow - kTableRowGap * static_cast<float>(i);
        Handle<TextRenderer>* cells[] = {&line.tex2, &line.tex3, &line.tex4};
        for (int c = 0; c < 3; ++c)
            *cells[c] = Text(w, "Figure", p.firecrackerPage, {kTableColumns[c + 1], y, -0.03f}, 17);
        Handle<TextRenderer> level =
            Text(w, "Level", p.firecrackerPage, {x0, y, -0.03f}, 17, TextAlign::Center, ui::kTextTitle);
        level->text = std::to_string(i + 1);
        if (i > 0) line.tex1 = level;
    }
    // The first row's first line is the kind's name: the page's title.
    b.lis_TexInforFirecracker[0].tex1 =
        Text(w, "KindName", p.firecrackerPage, {1.0f, 1.1f, -0.03f}, 22, TextAlign::Center, ui::kTextTitle);
    GameObject* badge = Sprite(w, "PermanentLevel", p.firecrackerPage, ActionMenuKindLevelPicture(0),
                               {2.95f, 1.1f, -0.03f}, kOrderText);
    b.sr_InforUpdate = badge->GetComponent<SpriteRenderer>();
    // Filled from level 0 upwards, so a level is its own index in this list. The bound is
    // inclusive: kMaxLevelFC + 1 pictures.
    for (int level = 0; level <= GameData::kMaxLevelFC; ++level)
        b.lis_SprLevelFC.push_back(PictureLibrary::Shared().Get(ActionMenuKindLevelPicture(level)));

    Text(w, "UpgradeCaption", p.firecrackerPage, {0.55f, -1.42f, -0.03f}, 15)->text = "PERMANENT UPGRADE";
    Text(w, "UpgradeHint", p.firecrackerPage, {0.55f, -1.7f, -0.03f}, 13, TextAlign::Center, ui::kTextMuted)
        ->text = "more range and damage, for good";
    GameObject* upgrade = Sprite(w, "UpgradeFirecracker", p.firecrackerPage, "board.upgrade",
                                 {kUpgradeAt.x, kUpgradeAt.y, -0.05f}, kOrderTop);
    Box(*upgrade, art::kBoardUpgradeSize);
    // A child laid over the plain plate, hidden at first. The collider stays on the parent, so
    // switching this look on or off does not change where the button can be tapped.
    GameObject* pressed =
        Sprite(w, "Pressed", upgrade, "board.upgrade.pressed", {0, 0, -0.01f}, kOrderTop + 1);
    pressed->SetActive(false);
    // Price and coin sign use order 254, above the pressed plate's 253, so they stay readable
    // while it shows.
    b.textGcoin = Text(w, "Price", upgrade, {0.2f, 0, -0.02f}, 18);
    Sprite(w, "GcoinSign", upgrade, "ui.gcoin", {-0.6f, 0, -0.02f}, kOrderText)
        ->SetLocalScale({0.6f, 0.6f, 1});
    GameObject* note = Sprite(w, "CanUpgrade", upgrade, "menu.note", {0.9f, 0.22f, -0.03f}, kOrderText + 1);
    note->SetActive(false);
    auto* button = upgrade->AddComponent<BoardUpgradeButton>();
    // Has to follow the loop over the kinds, which fills this list of names.
    button->lis_TMPFC = b.tex_EFC.lis_TexNameFC;
    button->pressed = pressed;
    // The action menu has to exist by now for its upgrade marker to be linked. Without one the
    // step is skipped and the note stays hidden as built.
    if (MenuButtonParameter* menu = MenuButtonParameter::instance.Get()) menu->objNoteUpdateOnBoardUp = note;
}

// The callbacks can outlive the objects they reach, so they hold no raw pointers: each looks up
// the current instance, or resolves a captured handle, when it is called. Those that act on the
// board, the menu or the opener do nothing if it is gone.
void ConnectSeams(const Parts& p, ButtonGame& game, const Handle<BoardOpenButton>& opener) {
    game.seams.isInformationShowing = [] { return BoardInformation::IsShown(); };
    game.seams.setOnOffObjNote = [] {
        if (const MenuButtonParameter* menu = MenuButtonParameter::instance.Get()) menu->SetOnOffObjNote();
    };
    game.seams.showBoardInformation = [opener] {
        if (BoardOpenButton* o = opener.Get()) o->ShowBoardInformation();
    };
    // Selection keeps its own set of seams apart from the game's, so the same question is wired
    // here a second time, and once more for the scroll bar below.
    SelectionSeams::Current().isBoardShown = [] { return BoardInformation::IsShown(); };

    auto* scroll = p.panel->GetComponent<SwipeScrollBar>();
    // The camera is read from the game here, once, so it has to be set before the board is built.
    scroll->camera1 = game.cameraButtonFirecracker;
    scroll->seams.isShopOn = [] { return ShopController::IsOpen(); };
    scroll->seams.isBoardShown = [] { return BoardInformation::IsShown(); };
    scroll->seams.hideBoard = [] {
        if (BoardInformation* b = BoardInformation::instance.Get()) b->OnOffBoardInfor(false);
    };
    // Tells the scroll bar whether the object it hit was an entry. Objects without one, such as
    // the board's back or a cap, give false and nothing is shown.
    scroll->seams.displayInformation = [](GameObject& hit) {
        auto* entry = hit.GetComponent<InformationEntry>();
        if (!entry) return false;
        entry->DisplayInformation();
        return true;
    };
    scroll->seams.playClickSound = [] {
        if (const BoardInformation* b = BoardInformation::instance.Get()) b->PlayClick();
    };
}

}  // namespace

void BuildInformationBoard(World& w, ButtonGame& game) {
    // The pictures come first: the pages fetch some of them from the library while they are being
    // built, to scale the row icons and fill the board's picture lists.
    RegisterGameArt();
    RegisterFirecrackerArt();
    art::RegisterBoardArt();
    art::RegisterShopArt();  // the close button
    w.CreateObject("SetInformation")->AddComponent<SetInformation>();
    Parts p = BuildFrame(w);
    BuildEnemyPage(w, p);
    BuildFirecrackerPage(w, p);
    p.board->clip_ClickDown = game.clipButton;
    // The board starts closed. The panel goes off before the holder wakes, so BoardInformation
    // starts with its references complete and its panel hidden.
    p.panel->SetActive(false);
    p.holder->SetActive(true);

    GameObject* button = UiSprite(w, "BtnShowBoardInformation", nullptr, "hud.button.info",
                                  kInfoButtonPosition, ui::kOrderIcon);
    button->SetActive(false);  // configured before it wakes
    button->AddComponent<CircleCollider2D>()->radius = art::kHudInfoButtonSize * 0.5f;
    auto* opener = button->AddComponent<BoardOpenButton>();
    // The opener gets the panel and both pages, which exist by now because the frame was built
    // first.
    opener->objInformation = p.panel;
    opener->objBoardEnemy = p.enemyPage;
    opener->objBoardFC = p.firecrackerPage;
    button->SetActive(true);
    // Last, because it needs the opener and the scroll bar on the panel.
    ConnectSeams(p, game, opener);
}

}  // namespace tf
