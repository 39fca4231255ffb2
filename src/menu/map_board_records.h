// The map board's records of scene objects and pictures, shared by the board (MapBoard)
// and the Menu controls (MenuButtons).
#pragma once

#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/render/picture.h"

namespace tf {

using BoardPicture = std::shared_ptr<const Picture>;

// The three boards, one per difficulty.
struct SelectMap {
    Handle<GameObject> mapNormal, mapHard, mapVeryHard;
};

// The bonus-map marker of each difficulty, and the anchor whose children are its possible
// positions.
struct MapBonus {
    Handle<GameObject> objMapBonusInNormal, objMapBonusInHard, objMapBonusInVeryHard, objParentPos;
};

// The look of a finished map button, per difficulty.
struct SpriteMapFinish {
    BoardPicture spr_FinishNormal, spr_FinishHard, spr_FinishVeryHard;
};

// The three difficulty buttons, the marker of the difficulty in force, and their pictures.
struct BtnChooseLevelMap {
    Handle<GameObject> objBtnNormal, objBtnHard, objBtnVeryHard, objBtnLevelChoosing;
    BoardPicture spr_BtnLock, spr_BtnNormal, spr_BtnHard, spr_BtnVeryHard;
    BoardPicture spr_BtnChooseNormal, spr_BtnChooseHard, spr_BtnChooseVeryHard;
};

}  // namespace tf
