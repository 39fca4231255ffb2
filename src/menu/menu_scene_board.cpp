// The map boards of the Menu: three boards of map buttons over their landscapes, the difficulty
// bar, the target and bonus markers, the friends' badge template, the board's controller and the
// scroll.
#include <string>

#include "menu/menu_animations.h"
#include "menu/menu_board_layout.h"
#include "menu/menu_button_names.h"
#include "menu/menu_scene_parts.h"
#include "menu/menu_ui.h"
#include "menu/swipe_map1.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"

namespace tf::menu_build {

namespace {

using namespace menu_layout;
using art::ui::kTextMuted;

// Used both to register the template and as the board's pre_ObjFace, so the two cannot drift
// apart.
constexpr const char* kFaceTemplate = "MapFriendFace";
// Shared by the stars and their holder, which have to line up.
constexpr float kStarsY = -0.47f;
constexpr float kBarY = -2.06f;
// Distance between neighbouring difficulty buttons, which puts their centres at -1.55, 0 and 1.55.
constexpr float kBarSpacing = 1.55f;
// Applied to the buttons and to the "choosing" overlay alike, so the overlay fits the button under
// it.
constexpr float kLevelButtonScale = 0.92f;
constexpr Vec2 kLevelButtonHit{1.3f, 0.44f};
constexpr Vec2 kMapButtonHit{0.7f, 0.7f};
constexpr float kAvatarY = 0.64f;

// Looks the picture up at once, so it must have been registered before the board is built.
BoardPicture LibraryPicture(const std::string& name) {
    return PictureLibrary::Shared().Get(name);
}

struct Difficulty {
    const char* board;
    const char* button;
    const char* label;
    const char* unlockHint;  // empty for the difficulty that is always open
    const char* finished;
    Color landscapeTint;
};

// The row order matters: AddLevelBar pairs row i with the i-th button slot, and BuildBoards takes
// rows 0, 1 and 2 for the normal, hard and very hard boards.
constexpr Difficulty kDifficulties[] = {
    {"MapNormal", "btnNormal", "NORMAL", "", "menu.map.finish.normal", Color::White()},
    {"MapHard", "btnHard", "HARD", "Win Normal map 10", "menu.map.finish.hard", Color(1, 0.9f, 0.8f)},
    {"MapVeryHard", "btnVeryHard", "VERY HARD", "Win Hard map 10", "menu.map.finish.veryHard",
     Color(0.86f, 0.84f, 1)},
};

GameObject* AddMapButton(World& w, GameObject& board, int map, bool playable) {
    // The object's name is the bare map number, because MenuButtons reads a tapped map back from
    // the name. Renaming the button would make its taps go unnoticed.
    GameObject* button =
        menu_ui::Sprite(w, std::to_string(map), &board, playable ? "menu.map.locked" : "menu.map.soon",
                        Vec3(MapButtonPosition(map)), kOrderBoard);
    auto* collider = button->AddComponent<BoxCollider2D>();
    collider->size = kMapButtonHit;
    // Starts off, so no map can be tapped until its collider is enabled.
    collider->SetEnabled(false);
    GameObject* stars = w.CreateObject("Star", button);
    stars->SetLocalPosition({0, kStarsY, 0});
    // No picture yet, just the layer. From back to front the parts are button, star holder, stars
    // and number.
    stars->AddComponent<SpriteRenderer>()->sortingOrder = kOrderBoard + 2;
    menu_ui::Sprite(w, "StarHolder", button, "menu.stars.holder", {0, kStarsY, 0}, kOrderBoard + 1)
        ->SetActive(false);
    menu_ui::Label(w, "Number", button, {0, 0.02f, 0}, 24, std::to_string(map), kOrderBoard + 3,
                   playable ? art::ui::kText : kTextMuted);
    if (!playable) menu_ui::Label(w, "Soon", button, {0, -0.4f, 0}, 12, "SOON", kOrderBoard + 3, kTextMuted);
    return button;
}

// The landscape pages, the road drawn in.
void AddLandscape(World& w, GameObject& board, Color tint) {
    for (int page = 0; page < PageCount(); ++page) {
        const Rect r = BoardPageArea(page);
        // The rectangle gives a corner but the sprite is placed by its centre: a page from x -4
        // with width 8 sits at 0.
        GameObject* o = menu_ui::Sprite(w, "Page" + std::to_string(page), &board, BoardPagePicture(page),
                                        {r.x + r.w / 2, r.y + r.h / 2, 0}, kOrderLandscape);
        o->GetComponent<SpriteRenderer>()->color = tint;
    }
}

// Beyond the maps that exist yet, the board tells the player more are on the way.
void AddComingSoon(World& w, GameObject& board, int playableMaps) {
    if (playableMaps >= kMapButtons) return;
    // Two buttons past the last playable map: with 10 playable maps the text goes by map 12.
    const Vec2 at = MapButtonPosition(playableMaps + 2);
    // Moves the text one unit toward the middle of the board: a button at 1.2 gets it at 0.2, one
    // at -0.8 also at 0.2.
    const float y = at.y > 0 ? at.y - 1.0f : at.y + 1.0f;
    menu_ui::Label(w, "ComingSoon", &board, {at.x, y, 0}, 22, "MORE MAPS\nCOMING SOON", kOrderBoard + 8,
                   art::ui::kTextTitle);
}

GameObject* AddBonusMarker(World& w, GameObject& board) {
    // MenuButtons knows the marker by this name when it is released; its place is left at the
    // origin here and it stays hidden.
    GameObject* marker = menu_ui::Pressable(w, menu_names::kMapBonus, &board, "menu.map.bonus", {},
                                            kOrderBoard + 4, kMapButtonHit);
    menu_ui::Label(w, "Label", marker, {0, -0.47f, 0}, 14, "BONUS x2", kOrderBoard + 5, art::ui::kTextTitle);
    marker->SetActive(false);
    return marker;
}

// One difficulty's board under its (inactive) holder; the three share every picture.
GameObject* AddBoard(World& w, GameObject& frame, const Difficulty& d, const MenuDesign& design,
                     int playableMaps, Handle<GameObject>& bonus) {
    GameObject* holder = w.CreateObject(std::string(d.board) + "Holder", &frame);
    // Switched off before anything is added, so the board's parts do not show while they are
    // built.
    holder->SetActive(false);
    GameObject* board = w.CreateObject(d.board, holder);
    // The body sits on the board and not on its holder, so scrolling moves the map buttons, pages
    // and bonus marker together.
    board->AddComponent<Rigidbody2D>()->linearDrag = design.scrollDrag;
    // Makes a button for each map the layout has room for; those above playableMaps get the "soon"
    // look.
    for (int map = 1; map <= kMapButtons; ++map) AddMapButton(w, *board, map, map <= playableMaps);
    // At 0 no page pictures were registered, so page sprites would ask for names the library does
    // not hold.
    if (design.boardPixelsPerUnit > 0) AddLandscape(w, *board, d.landscapeTint);
    AddComingSoon(w, *board, playableMaps);
    // Handed back through the reference, since the return value is the board itself.
    bonus = AddBonusMarker(w, *board);
    return board;
}

GameObject* AddTargetMarker(World& w) {
    GameObject* marker = w.CreateObject("Target");
    // The ring lies one layer under the map buttons, while the arrow is well above their numbers
    // and labels.
    menu_ui::Sprite(w, "Ring", marker, "menu.target.ring", {}, kOrderBoard - 1);
    menu_ui::Sprite(w, "Arrow", marker, "menu.target.arrow", {0, 0.62f, 0}, kOrderBoard + 15);
    auto* animator = marker->AddComponent<Animator>();
    animator->controller = menu_animations::TargetMarker();
    animator->unscaledTime = true;
    animator->SetBool("isTargetNormal", true);
    animator->SetEnabled(false);  // the board turns it on once the marker has its map
    return marker;
}

// One empty object per bonus spot, in the design's order. With the defaults, Position0 is map 3's
// place plus (-1, -1.65).
GameObject* AddBonusPositions(World& w, const MenuDesign& design) {
    GameObject* anchor = w.CreateObject("MapBonusPositions");
    for (size_t i = 0; i < design.bonusMarker.size(); ++i) {
        const BonusSpot& spot = design.bonusMarker[i];
        w.CreateObject("Position" + std::to_string(i), anchor)
            ->SetLocalPosition(Vec3(MapButtonPosition(spot.besideMap) + spot.offset));
    }
    return anchor;
}

void RegisterFaceTemplate(World& w) {
    // Lets the Menu be built again in the same world without registering the name twice.
    if (w.HasTemplate(kFaceTemplate)) return;
    // The builder runs later, when a face is made, and reaches the world through this reference,
    // so the world has to be alive at that point.
    w.RegisterTemplate(kFaceTemplate, [&w](GameObject& root) {
        GameObject* avatar = w.CreateObject("Avatar", &root);
        avatar->SetLocalPosition({0, kAvatarY + 0.04f, 0});
        // The layers 16, 17 and 18 put the avatar under its frame and the name over both.
        avatar->AddComponent<SpriteRenderer>()->sortingOrder = kOrderBoard + 16;
        menu_ui::Label(w, "Name", &root, {0, kAvatarY + 0.36f, 0}, 12, "", kOrderBoard + 18);
        menu_ui::Sprite(w, "Frame", &root, "menu.face", {0, kAvatarY, 0}, kOrderBoard + 17);
    });
}

// The difficulty buttons along the bottom of the board; the locked ones say how to open them.
void AddLevelBar(World& w, GameObject& frame, MenuButtons& controls) {
    menu_ui::Sprite(w, "LevelBar", &frame, "menu.plate.bottom", {0, kBarY, 0}, kOrderBar);
    BtnChooseLevelMap& b = controls.btnChooseLevelMap;
    // Pointers to the three handle fields let the loop fill them by index; their order must match
    // kDifficulties.
    Handle<GameObject>* buttons[] = {&b.objBtnNormal, &b.objBtnHard, &b.objBtnVeryHard};
    for (int i = 0; i < 3; ++i) {
        const Difficulty& d = kDifficulties[i];
        // A row with an unlock hint starts locked, which makes the hint text double as the switch.
        const bool locked = *d.unlockHint != '\0';
        GameObject* button = menu_ui::Pressable(
            w, d.button, &frame, locked ? "menu.level.lock" : "menu.level.normal",
            {kBarSpacing * static_cast<float>(i - 1), kBarY, 0}, kOrderBar + 1, kLevelButtonHit);
        button->SetLocalScale({kLevelButtonScale, kLevelButtonScale, 1});
        TextRenderer& label = menu_ui::Label(w, "Label", button, {0, 0.01f, 0}, 17, d.label, kOrderBar + 3);
        if (locked) {
            // A locked button takes no taps. Its plain label is hidden because the Lock child
            // shows the name again, muted, with the hint below it.
            button->GetComponent<Collider2D>()->SetEnabled(false);
            label.gameObject()->SetActive(false);
            GameObject* lock = w.CreateObject("Lock", button);
            menu_ui::Label(w, "Name", lock, {0.12f, 0.08f, 0}, 15, d.label, kOrderBar + 3, kTextMuted);
            menu_ui::Label(w, "Hint", lock, {0.12f, -0.1f, 0}, 10, d.unlockHint, kOrderBar + 3, kTextMuted);
        }
        *buttons[i] = button;
    }
    // Begins over the first button, Normal, between the button's layer and its label's, so the
    // text stays readable.
    GameObject* choosing = menu_ui::Sprite(w, "objBtnLeveChoosing", &frame, "menu.level.choosing",
                                           {-kBarSpacing, kBarY, 0}, kOrderBar + 2);
    choosing->SetLocalScale({kLevelButtonScale, kLevelButtonScale, 1});
    b.objBtnLevelChoosing = choosing;
    // The buttons change their look by swapping these pictures; ReleaseLevelButton takes the three
    // "choose" ones from here.
    b.spr_BtnLock = LibraryPicture("menu.level.lock");
    b.spr_BtnNormal = LibraryPicture("menu.level.normal");
    b.spr_BtnHard = LibraryPicture("menu.level.hard");
    b.spr_BtnVeryHard = LibraryPicture("menu.level.veryHard");
    b.spr_BtnChooseNormal = LibraryPicture("menu.level.choose.normal");
    b.spr_BtnChooseHard = LibraryPicture("menu.level.choose.hard");
    b.spr_BtnChooseVeryHard = LibraryPicture("menu.level.choose.veryHard");
}

// The drag limits, beside the boards so they move with the frame: the soft ones show the first
// and the last page, the hard ones let the board go a little past them.
void AddScroll(World& w, GameObject& frame, const MapBoard& controller, const MenuDesign& design) {
    auto anchor = [&](const char* name, float x) {
        GameObject* o = w.CreateObject(name, &frame);
        o->SetLocalPosition({x, 0, 0});
        return Handle<GameObject>(o);
    };
    GameObject* holder = w.CreateObject("SwipeMap1");
    // Kept inactive until speed, forces and anchors are set, as with the other controllers.
    holder->SetActive(false);
    auto* swipe = holder->AddComponent<SwipeMap1>();
    swipe->speed = design.scrollSpeed;
    swipe->force = design.scrollForce;
    swipe->wheelForce = design.wheelForce;
    swipe->selectMapObject = controller.objectSelectMap;
    // These are positions of the board, not of the view: 0 shows the first page and LastPageX()
    // the last. With an overscroll of 1.2 the hard stops lie at 1.2 and at LastPageX() - 1.2.
    swipe->posMoveRight = anchor("posMoveRight", 0);
    swipe->posMoveLeft = anchor("posMoveLeft", LastPageX());
    swipe->posAnchorRight = anchor("posAnchorRight", design.overscroll);
    swipe->posAnchorLeft = anchor("posAnchorLeft", LastPageX() - design.overscroll);
    holder->SetActive(true);
}

}  // namespace

// Fills both the MapBoard it returns and the difficulty buttons and target of controls, so the
// caller must not switch controls on before this has run.
MapBoard& BuildBoards(World& w, GameObject& frame, MenuButtons& controls, const MenuDesign& design,
                      int playableMaps) {
    AddLevelBar(w, frame, controls);
    RegisterFaceTemplate(w);

    GameObject* holder = w.CreateObject("ControllerSeneBegin");
    holder->SetActive(false);  // configured before it wakes
    auto* board = holder->AddComponent<MapBoard>();
    board->playableMaps = playableMaps;
    // The field gets the movable board, not its holder, while the same call fills the matching
    // bonus marker handle.
    board->selectMap.mapNormal =
        AddBoard(w, frame, kDifficulties[0], design, playableMaps, board->mapBonus.objMapBonusInNormal);
    board->selectMap.mapHard =
        AddBoard(w, frame, kDifficulties[1], design, playableMaps, board->mapBonus.objMapBonusInHard);
    board->selectMap.mapVeryHard =
        AddBoard(w, frame, kDifficulties[2], design, playableMaps, board->mapBonus.objMapBonusInVeryHard);
    board->mapBonus.objParentPos = AddBonusPositions(w, design);
    // Normal, hard, very hard: the same order as the boards above.
    board->spr_MapFinish = {LibraryPicture(kDifficulties[0].finished),
                            LibraryPicture(kDifficulties[1].finished),
                            LibraryPicture(kDifficulties[2].finished)};
    board->spriteMapTarget = LibraryPicture("menu.map.target");
    for (int s = 1; s <= MapBoard::kStarPictures; ++s)
        board->spriteStar[static_cast<size_t>(s - 1)] = LibraryPicture("menu.stars." + std::to_string(s));
    board->lis_MapDifficult = design.difficultMaps;
    board->pre_ObjFace = kFaceTemplate;
    GameObject* marker = AddTargetMarker(w);
    board->objectTarget = marker;
    // MapBoard and MenuButtons share this one marker: taps on a map or the bonus move the same
    // object the board animates.
    controls.target = marker;
    GameObject* display = w.CreateObject("positionDisplayTarget", &frame);
    // Hangs on the frame, so it does not move when the board is scrolled.
    display->SetLocalPosition({design.targetDisplayX, 0, 0});
    board->positionDisplayTarget = display;
    // The board wakes here, with the fields above already set.
    holder->SetActive(true);

    // Has to follow the activation: AddScroll reads objectSelectMap, which nothing in this
    // function assigns.
    AddScroll(w, frame, *board, design);
    return *board;
}

}  // namespace tf::menu_build
