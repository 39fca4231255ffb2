// The map board of the Menu scene, built from the settings store at every load of the scene: the
// board of the stored difficulty, the finished look and stars of every reachable map, the target
// marker on the map the mission pop-up names (scrolled into view), the bonus-map marker and the
// avatars of the player and of social-network friends.
//
// Board layout it relies on: the board's children are the map buttons in map order (child i is
// map i + 1, named by its number), each with a box collider that is off until the board turns it
// on, a picture, child 0 carrying the star picture and child 1 the star holder (hidden until
// shown). Each board sits under a parent that is inactive until its difficulty is chosen.
//
// Buttons of maps beyond `playableMaps` (maps whose content is not there yet) keep the
// "coming soon" look the builder gives them: never tappable, never finished.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "menu/map_board_records.h"
#include "platform/core/component.h"

namespace tf {

// What the board asks of the social network; empty: nobody is logged in.
struct BoardSocialSeams {
    std::function<bool()> isLoggedIn;
    // Installs `onFriends` as the friends callback and starts the friends' score query.
    std::function<void(std::function<void()> onFriends)> queryFriendScores;
};

class MapBoard : public ComponentT<MapBoard, Behaviour> {
  public:
    static inline Handle<MapBoard> instance;
    // The map that carried the target look last; it outlives a reload of the Menu scene.
    static inline int targetOld = -1;
    static constexpr int kStarPictures = 5;
    static constexpr int kBonusPositions = 10;
    static constexpr float kFriendRefreshSeconds = 4;

    // --- Scene-set values.
    std::vector<int> lis_MapDifficult;  // target maps whose marker plays the non-normal animation
    std::string pre_ObjFace;            // avatar badge template: child 0 picture, child 1 name
    Handle<GameObject> objectTarget;    // animator bool "isTargetNormal"
    BoardPicture spriteMapTarget;
    std::array<BoardPicture, kStarPictures> spriteStar;  // entry s - 1 shows s stars
    Handle<GameObject> positionDisplayTarget;
    MapBonus mapBonus;
    SpriteMapFinish spr_MapFinish;
    SelectMap selectMap;
    int playableMaps = 0;  // maps 1..playableMaps have content
    BoardSocialSeams social;

    // --- Chosen at run time.
    Handle<GameObject> objMapBonus;
    BoardPicture spriteMapFinished;
    Handle<GameObject> objectSelectMap;

    // SetMap, and every visit of the Menu starts as an ordinary play.
    void Awake() override;
    void Start() override;

    void SetMap();
    void SetSpriteFinishMap();
    void DisplayStar();
    // Also the target-change callback of GameState: runs again whenever the target moves.
    void PosTarget();
    void SetMapBonus();
    void SetFriend();
    // One friends' refresh 4 s after the last of a burst of calls.
    void DelaySetFriend();

    // Which child of the bonus anchor the marker takes for the highest unlocked map.
    static int BonusPositionIndex(int mapMax);
    // Map `map`'s button on the board in use; nullptr for a number without one.
    GameObject* MapButton(int map) const;

  private:
    bool Playable(int map) const { return map >= 1 && map <= playableMaps; }
    void SetLook(int map, const BoardPicture& picture) const;
    void ShowStars(int map, int stars) const;
    void PlaceFace(int map, const BoardPicture& picture, const std::string& name) const;
};

}  // namespace tf
