/*
 * Decides when the next map opens and shows the player's current goal as a line on the map board.
 * After a level SetAddMap stores a result code through CheckStar or directly, and
 * DisplayMissionPopup later turns that code into text, colour and a target map. The code is kept
 * in the settings per difficulty, so it outlasts the scene change between the two. A separate pair
 * of methods shows and fades the no-connection notice.
 */
#include "play/mission_popup.h"

#include <algorithm>

#include "content/scene_names.h"
#include "level/button_game.h"
#include "level/game_data.h"
#include "level/level_rules.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/world.h"
#include "play/mission_popup_texts.h"
#include "presentation/shown.h"
#include "progress/game_state.h"
#include "progress/settings_access.h"

namespace tf {
namespace {

constexpr int kFullStars = 5;
constexpr int kFlickers = 3;
constexpr float kFlickSeconds = 0.05f;
constexpr float kInternetHoldSeconds = 2.468f;  // real time: the Play scene may be paused
constexpr float kInternetFadePerFrame = 0.02f;

// Maps counted by the rule: beyond the table every map would read the same last entry, and a
// corrupt "MapMax" must not make the count walk through billions of keys.
int ReachedMap() {
    // A stored value of 0 counts as map 1, and one past the table counts as its last entry, so
    // reached - 1 is a valid index.
    return std::clamp(GameState::GetMapMax(), 1, kMissionTableEntries);
}

}  // namespace

// Only the instance that wins the claim survives scene changes and gets the table. numberStartNeed
// indexes missionStar without a check, so it must not run before this.
void MissionPopup::Awake() {
    if (!ClaimInstanceOrLeave(instance, this)) return;
    gameObject()->world()->DontDestroyOnLoad(gameObject());
    missionStar = GameMissionTable();
}

// --- Stored per difficulty.

int MissionPopup::GetMapWon() {
    return ReadSetting(keys::Won(CurrentPlay::levelGcoin));
}

void MissionPopup::SetMapWon(int map) {
    WriteSetting(keys::Won(CurrentPlay::levelGcoin), map);
}

int MissionPopup::GetStarMission() {
    return ReadSetting(keys::StarMission(CurrentPlay::levelGcoin));
}

void MissionPopup::SetStarMission(int code) {
    WriteSetting(keys::StarMission(CurrentPlay::levelGcoin), code);
}

// --- The unlock rule.

int MissionPopup::numberStartNeed() const {
    // Adds up the stars of maps 1 to reached and subtracts them from the table's entry for the
    // reached map. If the third entry were 10 and the maps had 5, 3 and 1 stars, the result would
    // be 1. Zero or less means there are stars enough.
    const int reached = ReachedMap();
    int stars = 0;
    for (int m = 1; m <= reached; ++m) stars += GameState::GetStar(m);
    return missionStar[static_cast<size_t>(reached - 1)] - stars;
}

// Only a win on the highest open map is recorded. A win on an earlier map can still open the next
// one: with map 4 won but two stars short, better stars on map 2 lead to the last branch and count
// again. While the highest map is not won, stars alone open nothing.
void MissionPopup::SetAddMap(int mapIndex) {
    const int mapMax = GameState::GetMapMax();
    if (mapIndex == mapMax) {
        SetMapWon(mapMax);
        CheckStar();
    } else if (GetMapWon() != mapMax) {
        SetStarMission(mapNotMax);
    } else {
        CheckStar();
    }
}

void MissionPopup::CheckStar() {
    if (const int missing = numberStartNeed(); missing > 0) {
        // A positive code is the number of missing stars. DisplayMissionPopup tests the named
        // codes first and takes any other positive value as such a count.
        SetStarMission(missing);
        return;
    }
    const int mapMax = GameState::GetMapMax();
    if (mapMax < LastRegularMap()) {
        // The won map is left as it was, so after going from 4 to 5 it still reads 4, and
        // SetAddMap asks for a win on map 5 before it counts stars again.
        GameState::SetMapMax(mapMax + 1);
        SubmitScore();
    } else {
        log::Info("Pobup: map " + std::to_string(mapMax) + " is the last regular map; no further map opens");
    }
    SetStarMission(youWin);
}

int MissionPopup::LastRegularMap() const {
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // argument.
    return tf::LastRegularMap(numberMapTemplates);
}

void MissionPopup::SubmitScore() {
    log::Info("Pobup.SubmitScore: the leaderboard and the social network are not available; highest map " +
              std::to_string(GameState::GetMapMax()) + " not published");
}

// --- The mission line.

void MissionPopup::DisplayMissionPopup() {
    // Cleared on each display; only MissionStar and MissionWinMapMax set it again, so praise and
    // defeat hints do not flicker.
    isFlick = false;
    // The first pop-up of a launch belongs on the map board, so a launch that opens on a level
    // keeps it for the Menu.
    if (gameObject()->world()->activeScene() != kMenuScene) {
        OffPopup();
        return;
    }
    if (isStartGame) {
        DisplayStartGamePopup();
        isStartGame = false;
        return;
    }
    OnPopup();
    // A code that matches no branch below leaves the text and colour as OnPopup left them.
    const int code = GetStarMission();
    const int mapMax = GameState::GetMapMax();
    if (code == youWin) {
        SetColorText(PickColor(lis_ColorWin));
        const bool allMapsOpen = mapMax >= LastRegularMap() && GetMapWon() == mapMax;
        SetMissionText(PickText(allMapsOpen ? mission_popup_texts::PraiseAllMapsOpen()
                                            : mission_popup_texts::Praise(mapMax)));
        SetTarget(mapMax);
    } else if (code == youLose) {
        // A defeat leaves the target map unchanged, unlike the win and mission branches.
        SetColorText(PickColor(lis_ColorFail));
        SetMissionText(PickText(mission_popup_texts::DefeatHints()));
    } else if (code == mapNotMax) {
        SetColorText(color_Mission);
        // Stars are sufficient here, so what is missing is the win on the highest map; otherwise
        // the line asks for stars.
        if (numberStartNeed() < 1)
            MissionWinMapMax();
        else
            MissionStar();
    } else if (code > 0) {
        MissionStar();
    }
}

// Works from the present progress and ignores the stored code. Missing stars come first, then a
// missing win, and only when neither is missing does it announce the unlocked map.
void MissionPopup::DisplayStartGamePopup() {
    const int mapMax = GameState::GetMapMax();
    if (mapMax < 2) {
        OffPopup();
        return;
    }
    OnPopup();
    if (numberStartNeed() > 0) {
        MissionStar();
    } else if (GetMapWon() != mapMax) {
        MissionWinMapMax();
    } else {
        SetColorText(PickColor(lis_ColorWin));
        SetMissionText(mission_popup_texts::StartGameUnlocked(mapMax));
        SetTarget(mapMax);
    }
}

void MissionPopup::OnPopup() {
    SetShown(ObjectOf(objBackGroundText), true);
    SetShown(ObjectOf(textMission), true);
    // Callers must call this before setting their own line, because on map 1 it writes the
    // tutorial text, which a later text then replaces.
    if (GameState::GetMapMax() <= 1) {
        SetColorText(color_Mission);
        SetMissionText(mission_popup_texts::kTutorial);
    }
}

void MissionPopup::OffPopup() {
    SetShown(ObjectOf(objBackGroundText), false);
    SetShown(ObjectOf(textMission), false);
}

void MissionPopup::MissionWinMapMax() {
    const int mapMax = GameState::GetMapMax();
    SetColorText(color_Mission);
    isFlick = true;
    SetMissionText(mission_popup_texts::WinMapMax(mapMax));
    SetTarget(mapMax);
}

// Points to the first map with fewer than five stars. With 5, 3 and 0 stars it names map 2. With
// 5, 5 and 0 it reaches the highest map, which has no star yet, and asks for a win there instead.
// If all have five, the text and target stay as they are.
void MissionPopup::MissionStar() {
    SetColorText(color_Mission);
    isFlick = true;
    const int reached = ReachedMap();
    for (int m = 1; m <= reached; ++m) {
        const int stars = GameState::GetStar(m);
        if (stars >= kFullStars) continue;
        log::Info("Map: " + std::to_string(m) + " Star: " + std::to_string(stars));
        SetMissionText(mission_popup_texts::FiveStars(m));
        SetTarget(m);
        if (m == reached && stars == 0) MissionWinMapMax();
        return;
    }
}

void MissionPopup::SetColorText(Color c) {
    if (SpriteRenderer* back = objBackGroundText.Get()) back->color = c;
    if (TextRenderer* text = textMission.Get()) text->color = c;
}

void MissionPopup::FlickerTextMission() {
    if (!isFlick) return;
    // Stops the running flicker first, so that two of them never switch the same text on and off.
    cor_FlickTex.Stop();
    cor_FlickTex = StartCoroutine(FlickTex());
}

Task MissionPopup::FlickTex() {
    // A flicker stopped halfway may have left the text hidden, so each run starts by showing it.
    // Three rounds of two 0.05 s waits take about 0.3 s and end with the text visible.
    SetShown(ObjectOf(textMission), true);
    for (int i = 0; i < kFlickers; ++i) {
        co_await WaitSeconds(kFlickSeconds);
        SetShown(ObjectOf(textMission), false);
        co_await WaitSeconds(kFlickSeconds);
        SetShown(ObjectOf(textMission), true);
    }
}

// --- The no-connection notice.

void MissionPopup::DisplayInternetPopup() {
    if (TextRenderer* text = textInternet.Get()) {
        SetShown(text->gameObject(), false);
        SetShown(text->gameObject(), true);
        // An earlier fade leaves the alpha at 0, so it must be restored before the notice can be
        // seen again.
        text->color.a = 1;
        text->text = mission_popup_texts::kInternet;
    }
    if (SpriteRenderer* back = obj_BackGroundTextInternet.Get()) {
        back->color = Color::Black();
        SetShown(back->gameObject(), true);
    }
    // A repeated call starts the hold again; without the stop, the earlier fade would go on
    // dimming the new notice.
    coTInter.Stop();
    coTInter = StartCoroutine(FadeInternet());
}

Task MissionPopup::FadeInternet() {
    co_await WaitRealSeconds(kInternetHoldSeconds);
    // The text is looked up again on each pass because it may disappear between frames, which ends
    // the loop. The fade is counted in frames: 0.02 a frame takes about 50 frames from full to
    // nothing.
    while (TextRenderer* text = textInternet.Get()) {
        text->color.a = std::max(0.0f, text->color.a - kInternetFadePerFrame);
        if (SpriteRenderer* back = obj_BackGroundTextInternet.Get())
            back->color.a = std::max(0.0f, back->color.a - kInternetFadePerFrame);
        if (text->color.a <= 0) break;
        co_await NextFrame();
    }
    SetShown(ObjectOf(textInternet), false);
    SetShown(ObjectOf(obj_BackGroundTextInternet), false);
}

void MissionPopup::PlaceAt(Vec3 viewCentre) {
    gameObject()->SetPosition(viewCentre);
}

// --- Helpers.

void MissionPopup::SetMissionText(const std::string& text) {
    if (TextRenderer* t = textMission.Get()) t->text = text;
}

void MissionPopup::SetTarget(int map) {
    GameState::SetMapTarget(map);
}

Color MissionPopup::PickColor(const std::vector<Color>& colors) {
    if (colors.empty()) return color_Mission;
    const int n = static_cast<int>(colors.size());
    // Range leaves out its upper bound, so the index stays below n.
    return colors[static_cast<size_t>(gameObject()->world()->random().Range(0, n))];
}

std::string MissionPopup::PickText(const std::vector<std::string>& texts) {
    const int n = static_cast<int>(texts.size());
    // An empty list gives an empty line and avoids a draw from an empty range.
    if (n == 0) return {};
    return texts[static_cast<size_t>(gameObject()->world()->random().Range(0, n))];
}

}  // namespace tf
