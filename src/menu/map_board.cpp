/*
 * Dresses the chosen difficulty's board from the stored progress. Awake picks the board through
 * SetMap, and every later step reaches its buttons through MapButton, so without a board those
 * steps find nothing to change. Start then chooses the finished picture before DisplayStar paints
 * with it; DisplayStar ends by placing the target marker, which also scrolls the board, and the
 * faces. The bonus marker comes after that scroll. Target changes and friends' scores arrive later
 * through callbacks that hold a Handle to the board, not a raw pointer.
 */
#include "menu/map_board.h"

#include <algorithm>

#include "content/scene_names.h"
#include "level/game_data.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "progress/game_state.h"

namespace tf {

namespace {

// The lowest highest-unlocked map of each bonus position after the first; below 5 is position 0.
constexpr std::array<int, MapBoard::kBonusPositions - 1> kBonusBandStarts = {5,  8,  10, 12, 16,
                                                                             21, 24, 27, 30};

void SetPicture(GameObject* object, const BoardPicture& picture) {
    if (!object) return;
    if (auto* sprite = object->GetComponent<SpriteRenderer>()) sprite->picture = picture;
}

// Only ever turns a collider on: a button left alone here keeps the state the scene gave it.
void SetColliderOn(GameObject& button) {
    if (auto* collider = button.GetComponent<Collider2D>()) collider->SetEnabled(true);
}

}  // namespace

void MapBoard::Awake() {
    SetMap();
    CurrentPlay::xGcoin = 1;
    // DelaySetFriend schedules and cancels this method by the same string, so the two must match.
    BindMethod("SetFriend", &MapBoard::SetFriend);
}

void MapBoard::Start() {
    ClaimInstance(instance, this);
    SetSpriteFinishMap();
    DisplayStar();
    if (GameState::GetMapMax() > 1) SetMapBonus();
    gameObject()->world()->time().SetTimeScale(1);
    // Calling an empty std::function throws, so both seams are tested before use.
    if (social.isLoggedIn && social.isLoggedIn() && social.queryFriendScores) {
        // The answer may come after the Menu has gone; the handle then yields null and the call is
        // dropped.
        social.queryFriendScores([self = Handle<MapBoard>(this)] {
            if (MapBoard* board = self.Get()) board->DelaySetFriend();
        });
    }
}

// The board follows GetLevelMap, while the finished picture and the bonus marker follow
// CurrentPlay::levelGcoin; both must name the same difficulty or the looks get mixed.
void MapBoard::SetMap() {
    switch (GameData::GetLevelMap()) {
        case EnumLevelMap::hard:
            objectSelectMap = selectMap.mapHard;
            break;
        case EnumLevelMap::veryHard:
            objectSelectMap = selectMap.mapVeryHard;
            break;
        default:
            objectSelectMap = selectMap.mapNormal;
            break;
    }
    GameObject* board = objectSelectMap.Get();
    if (!board) {
        log::Error("ControllerSeneBegin: the map board of this difficulty is missing");
        return;
    }
    // The anchor joins the board so that its bonus spots scroll along with the map buttons.
    if (GameObject* anchor = mapBonus.objParentPos.Get()) anchor->SetParent(board, false);
    if (GameObject* holder = board->parent()) holder->SetActive(true);
    PosTarget();
}

void MapBoard::SetSpriteFinishMap() {
    switch (CurrentPlay::levelGcoin) {
        case 2:
            spriteMapFinished = spr_MapFinish.spr_FinishHard;
            break;
        case 3:
            spriteMapFinished = spr_MapFinish.spr_FinishVeryHard;
            break;
        default:
            spriteMapFinished = spr_MapFinish.spr_FinishNormal;
            break;
    }
}

// With mapMax 4, maps 1 to 3 open with at least one star and map 4 opens with whatever it has,
// perhaps none. With mapMax 6 and playableMaps 5, maps 1 to 5 open and map 6 is left untouched.
void MapBoard::DisplayStar() {
    const int mapMax = GameState::GetMapMax();
    for (int m = 1; m < mapMax; ++m) {
        GameObject* button = MapButton(m);
        if (!button || !Playable(m)) continue;
        SetColliderOn(*button);
        SetLook(m, spriteMapFinished);
        // A reached map always shows at least one star.
        ShowStars(m, std::max(1, GameState::GetStar(m)));
    }
    // The newest map is open even before it has a star.
    if (GameObject* button = MapButton(mapMax); button && Playable(mapMax)) {
        SetColliderOn(*button);
        SetLook(mapMax, spriteMapFinished);
        ShowStars(mapMax, GameState::GetStar(mapMax));
    }
    // Has to follow the painting above, which gives the target map the finished look like any
    // other.
    PosTarget();
    SetFriend();
}

void MapBoard::PosTarget() {
    // Only a map the player has reached ever wore the finished look; a target left over from
    // another difficulty's board may lie beyond this board's reach.
    if (targetOld != -1 && targetOld <= GameState::GetMapMax()) SetLook(targetOld, spriteMapFinished);
    const int target = GameState::GetMapTarget([self = Handle<MapBoard>(this)] {
        if (MapBoard* board = self.Get()) board->PosTarget();
    });
    // Remembered even when the board or marker turns out to be missing, so the next call knows
    // which map to give its finished look back.
    targetOld = target;

    GameObject* board = objectSelectMap.Get();
    GameObject* marker = objectTarget.Get();
    if (!board || !marker) return;
    GameObject* button = MapButton(target);
    marker->SetActive(button != nullptr);
    if (!button) {
        log::Warning("ControllerSeneBegin: target map " + std::to_string(target) +
                     " has no button on the board");
        return;
    }
    // As a child of the board the marker moves with it, which the scroll below depends on.
    marker->SetParent(board);
    auto* animator = marker->GetComponent<Animator>();
    if (std::find(lis_MapDifficult.begin(), lis_MapDifficult.end(), target) != lis_MapDifficult.end()) {
        log::Info("MapMax: " + std::to_string(target));
        if (animator) animator->SetBool("isTargetNormal", false);
    }
    if (animator) animator->SetEnabled(true);

    // The marker must stand on its button before the shift is measured from it.
    marker->SetPosition(button->position());
    SetLook(target, spriteMapTarget);

    // Scrolls the board until the marker lies at the display position's x. With the marker at 12
    // and the display position at 2 the shift is 10: the board moves 10 to the left and carries
    // the marker to 2. A repeat for the same target then finds a shift of 0. Without a display
    // object the marker goes to x 0.
    const float shift =
        marker->position().x - (positionDisplayTarget ? positionDisplayTarget->position().x : 0);
    Vec3 p = board->position();
    p.x -= shift;
    board->SetPosition(p);
}

void MapBoard::SetMapBonus() {
    if (!GameData::isBonus) return;
    switch (CurrentPlay::levelGcoin) {
        case 2:
            objMapBonus = mapBonus.objMapBonusInHard;
            break;
        case 3:
            objMapBonus = mapBonus.objMapBonusInVeryHard;
            break;
        default:
            objMapBonus = mapBonus.objMapBonusInNormal;
            break;
    }
    GameObject* marker = objMapBonus.Get();
    GameObject* anchor = mapBonus.objParentPos.Get();
    if (!marker || !anchor) return;
    // Spots are children of the anchor in band order, so reordering them in the scene moves the
    // marker to the wrong map.
    GameObject* spot = anchor->GetChild(BonusPositionIndex(GameState::GetMapMax()));
    if (!spot) {
        log::Error("ControllerSeneBegin: the bonus marker needs " + std::to_string(kBonusPositions) +
                   " positions, the anchor has " + std::to_string(anchor->childCount()));
        return;
    }
    marker->SetActive(true);
    marker->SetPosition(spot->position());
}

void MapBoard::SetFriend() {
    World* world = gameObject()->world();
    // Also reached through the delayed call, by which time another scene may be active or the
    // player logged out.
    if (!world || world->activeScene() != kMenuScene || !social.isLoggedIn || !social.isLoggedIn()) return;
    const int mapMax = GameState::GetMapMax();
    const std::vector<ObjFriend>& friends = GameState::GetLisObjFriend();
    log::Info("LisObjFriend: " + std::to_string(friends.size()));
    if (!friends.empty()) {
        // One face per map, and the player's own map is taken from the start. With mapMax 7 and
        // friends' scores 5, 7, 5 and 0, only the first 5 gets a face.
        std::vector<int> occupied{mapMax};
        const std::string userId = GameState::GetUserID();
        for (const ObjFriend& f : friends) {
            if (f.score == 0 || std::find(occupied.begin(), occupied.end(), f.score) != occupied.end())
                continue;
            // The player may be in the list too; their face goes on mapMax below, whatever score
            // the network reports.
            if (f.id == userId) continue;
            // The score comes from the network: a value with no button on this board is no map.
            if (!MapButton(f.score)) continue;
            occupied.push_back(f.score);
            PlaceFace(f.score, f.sprite, f.name);
        }
    }
    if (mapMax > 0 && GameState::GetUserSprite())
        PlaceFace(mapMax, GameState::GetUserSprite(), GameState::GetUserName());
}

// Dropping the pending call restarts the wait: calls at 0, 1 and 3 seconds give one refresh at 7.
// Without it each call would add a refresh of its own, and every refresh instantiates badges.
void MapBoard::DelaySetFriend() {
    CancelInvoke("SetFriend");
    Invoke("SetFriend", kFriendRefreshSeconds);
}

// Counts the band starts not above mapMax: 4 gives 0, 5 gives 1, 9 gives 2 (past 5 and 8), and 30
// or more gives 9, the last position. The starts must stay in ascending order for the binary
// search.
int MapBoard::BonusPositionIndex(int mapMax) {
    return static_cast<int>(std::upper_bound(kBonusBandStarts.begin(), kBonusBandStarts.end(), mapMax) -
                            kBonusBandStarts.begin());
}

GameObject* MapBoard::MapButton(int map) const {
    GameObject* board = objectSelectMap.Get();
    if (!board || map < 1) return nullptr;
    GameObject* button = board->GetChild(map - 1);
    // The board's later children (markers, anchors) are no map buttons.
    return button && button->name() == std::to_string(map) ? button : nullptr;
}

// A target beyond playableMaps can still get the marker, but its button keeps its own picture.
void MapBoard::SetLook(int map, const BoardPicture& picture) const {
    if (Playable(map)) SetPicture(MapButton(map), picture);
}

void MapBoard::ShowStars(int map, int stars) const {
    GameObject* button = MapButton(map);
    if (!button) return;
    // Three stars use entry 2, and seven are capped to entry 4. Zero skips the picture, as the
    // index would be -1, yet the holder is still shown.
    if (stars > 0)
        SetPicture(button->GetChild(0), spriteStar[static_cast<size_t>(std::min(stars, kStarPictures) - 1)]);
    if (GameObject* holder = button->GetChild(1)) holder->SetActive(true);
}

void MapBoard::PlaceFace(int map, const BoardPicture& picture, const std::string& name) const {
    GameObject* button = MapButton(map);
    World* world = gameObject()->world();
    // No template name or no such template means no badge, and the board works on without faces.
    const GameObject* face = world && !pre_ObjFace.empty() ? world->Template(pre_ObjFace) : nullptr;
    if (!button || !face) return;
    // Parented to the button, so the face scrolls with the map; the zero local position then
    // centres it there.
    GameObject* badge = world->Instantiate(*face, button->position(), button);
    badge->SetLocalPosition({});
    SetPicture(badge->GetChild(0), picture);
    if (GameObject* label = badge->GetChild(1))
        if (auto* text = label->GetComponent<TextRenderer>()) text->text = name;
}

}  // namespace tf
