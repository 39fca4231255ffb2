/*
 * Turns a won play into progress and tells the player about it later. SetAddMap() and CheckStar()
 * may raise the highest map and store a result code; DisplayPobupMission() reads that code on the
 * Menu scene, picks colour and text, and for most messages sets the map to aim at. The code, the
 * last won map and the stars live in settings and game state, so the two halves need not run in
 * the same scene. The no-connection notice is separate, with its own objects and coroutine.
 */
#include "menu/pobup.h"

#include <algorithm>

#include "level/button_game.h"
#include "level/game_data.h"
#include "menu/pobup_texts.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/world.h"
#include "presentation/shown.h"
#include "progress/game_state.h"
#include "progress/settings_access.h"

namespace tf {
namespace {

constexpr int kFullStars = 5;
constexpr int kFlickers = 3;
constexpr float kFlickSeconds = 0.05f;
constexpr float kInternetHoldSeconds = 2.468f;  // real time: the Play scene may be paused
// Counted in frames, not time: from full opacity the fade takes about 50 frames, so a higher frame
// rate shortens it.
constexpr float kInternetFadePerFrame = 0.02f;

// Maps counted by the rule: beyond the table every map would read the same last entry, and a
// corrupt "MapMax" must not make the count walk through billions of keys.
int ReachedMap() {
    // The lower bound keeps the index `reached - 1` from going negative: a stored 0 counts as map
    // 1, and 250 counts as 100.
    return std::clamp(GameState::GetMapMax(), 1, kMissionTableEntries);
}

}  // namespace

void Pobup::Awake() {
    // A surplus copy must stop here, before it is kept across scenes. The table is filled only
    // below, so numberStartNeed() has real demands to work with only after Awake().
    if (!ClaimInstanceOrLeave(instan, this)) return;
    gameObject()->world()->DontDestroyOnLoad(gameObject());
    missionStar = GameMissionTable();
}

// --- Stored per difficulty.

int Pobup::GetMapWined() {
    return ReadSetting(keys::Wined(GameData::levelGcoin));
}

void Pobup::SetMapWined(int map) {
    WriteSetting(keys::Wined(GameData::levelGcoin), map);
}

int Pobup::GetStarMission() {
    return ReadSetting(keys::StarMission(GameData::levelGcoin));
}

void Pobup::SetStarMission(int code) {
    WriteSetting(keys::StarMission(GameData::levelGcoin), code);
}

// --- The unlock rule.

int Pobup::numberStartNeed() const {
    const int reached = ReachedMap();
    int stars = 0;
    for (int m = 1; m <= reached; ++m) stars += GameState::GetStar(m);
    // With table entries 0, 5, 8 and three maps reached holding 5, 1 and 1 stars, this gives 8 - 7
    // = 1 star missing.
    return missionStar[static_cast<size_t>(reached - 1)] - stars;
}

// Winning the highest map records the win before the stars are checked. Winning an older map
// counts only once the highest has been won: with map 4 won but stars short, a better replay of
// map 2 can open map 5. Map 5 is then the highest and not yet won, so more replays store
// `mapNotMax` and open nothing.
void Pobup::SetAddMap(int mapIndex) {
    const int mapMax = GameState::GetMapMax();
    if (mapIndex == mapMax) {
        SetMapWined(mapMax);
        CheckStar();
    } else if (GetMapWined() != mapMax) {
        SetStarMission(mapNotMax);
    } else {
        CheckStar();
    }
}

// Does not check that the highest map was won; SetAddMap() sees to that. A shortage is stored as
// its positive count, which cannot clash with the zero and negative codes.
void Pobup::CheckStar() {
    if (const int missing = numberStartNeed(); missing > 0) {
        SetStarMission(missing);
        return;
    }
    const int mapMax = GameState::GetMapMax();
    if (mapMax < LastRegularMap()) {
        GameState::SetMapMax(mapMax + 1);
        SubmitScore();
    } else {
        log::Info("Pobup: map " + std::to_string(mapMax) + " is the last regular map; no further map opens");
    }
    SetStarMission(youWin);
}

int Pobup::LastRegularMap() const {
    return LastRegularMap(numberMapTemplates);
}

int Pobup::LastRegularMap(int templates) {
    // If the bonus map were 51, 60 templates would give 50 and 30 would give 30; a count of 0
    // means unknown and also gives 50.
    const int beforeBonus = GameData::GetMapBouseIndex() - 1;
    return templates > 0 ? std::min(templates, beforeBonus) : beforeBonus;
}

void Pobup::SubmitScore() {
    log::Info("Pobup.SubmitScore: the leaderboard and the social network are not available; highest map " +
              std::to_string(GameState::GetMapMax()) + " not published");
}

// --- The mission line.

void Pobup::DisplayPobupMission() {
    // Cleared first, because only MissionStar() and MissionWinMapMax() set it again: praise and
    // defeat hints do not flicker.
    isFlick = false;
    // The first pop-up of a launch belongs on the map board, so a launch that opens on a level
    // keeps it for the Menu.
    if (gameObject()->world()->activeScene() != ButtonGame::kMenuScene) {
        OffPobopUp();
        return;
    }
    if (isStartGame) {
        DisplayPobupStartGame();
        isStartGame = false;
        return;
    }
    // Runs before the branches so that they can replace its tutorial line. A code matching none of
    // them, such as `noMission`, leaves the text as it stands here.
    OnPobopUp();
    const int code = GetStarMission();
    const int mapMax = GameState::GetMapMax();
    if (code == youWin) {
        SetColorText(PickColor(lis_ColorWin));
        // Being on the last map is not enough. If 50 is the last, winning 49 opens it but the last
        // win is still 49, so the usual praise shows until 50 is won too.
        const bool allMapsOpen = mapMax >= LastRegularMap() && GetMapWined() == mapMax;
        SetMissionText(
            PickText(allMapsOpen ? pobup_texts::PraiseAllMapsOpen() : pobup_texts::Praise(mapMax)));
        SetTarget(mapMax);
    } else if (code == youLose) {
        SetColorText(PickColor(lis_ColorFail));
        SetMissionText(PickText(pobup_texts::DefeatHints()));
    } else if (code == mapNotMax) {
        SetColorText(color_Mission);
        if (numberStartNeed() < 1)
            MissionWinMapMax();
        else
            MissionStar();
    } else if (code > 0) {
        MissionStar();
    }
}

void Pobup::DisplayPobupStartGame() {
    const int mapMax = GameState::GetMapMax();
    if (mapMax < 2) {
        OffPobopUp();
        return;
    }
    OnPobopUp();
    // The stored result code is from an earlier run, so the line is worked out from stars and wins
    // instead.
    if (numberStartNeed() > 0) {
        MissionStar();
    } else if (GetMapWined() != mapMax) {
        MissionWinMapMax();
    } else {
        SetColorText(PickColor(lis_ColorWin));
        SetMissionText(pobup_texts::StartGameUnlocked(mapMax));
        SetTarget(mapMax);
    }
}

void Pobup::OnPobopUp() {
    SetShown(ObjectOf(objBackGroundText), true);
    SetShown(ObjectOf(textMission), true);
    if (GameState::GetMapMax() <= 1) {
        SetColorText(color_Mission);
        SetMissionText(pobup_texts::kTutorial);
    }
}

void Pobup::OffPobopUp() {
    SetShown(ObjectOf(objBackGroundText), false);
    SetShown(ObjectOf(textMission), false);
}

void Pobup::MissionWinMapMax() {
    const int mapMax = GameState::GetMapMax();
    SetColorText(color_Mission);
    isFlick = true;
    SetMissionText(pobup_texts::WinMapMax(mapMax));
    SetTarget(mapMax);
}

// Aims at the lowest map short of five stars: 5, 3, 0 picks map 2. With 5, 5, 0 the newest map has
// not been starred at all, so the "win it" message replaces the star one. While stars are missing
// the loop does find a map, as no table entry asks for more than five per map.
void Pobup::MissionStar() {
    SetColorText(color_Mission);
    isFlick = true;
    const int reached = ReachedMap();
    for (int m = 1; m <= reached; ++m) {
        const int stars = GameState::GetStar(m);
        if (stars >= kFullStars) continue;
        log::Info("Map: " + std::to_string(m) + " Star: " + std::to_string(stars));
        SetMissionText(pobup_texts::FiveStars(m));
        SetTarget(m);
        if (m == reached && stars == 0) MissionWinMapMax();
        return;
    }
}

void Pobup::SetColorText(Color c) {
    if (SpriteRenderer* back = objBackGroundText.Get()) back->color = c;
    if (TextRenderer* text = textMission.Get()) text->color = c;
}

void Pobup::FlickerTextMission() {
    if (!isFlick) return;
    cor_FlickTex.Stop();
    cor_FlickTex = StartCoroutine(FlickTex());
}

Task Pobup::FlickTex() {
    // A flicker stopped halfway may have left the line hidden.
    SetShown(ObjectOf(textMission), true);
    for (int i = 0; i < kFlickers; ++i) {
        co_await WaitSeconds(kFlickSeconds);
        SetShown(ObjectOf(textMission), false);
        co_await WaitSeconds(kFlickSeconds);
        SetShown(ObjectOf(textMission), true);
    }
}

// --- The no-connection notice.

void Pobup::DisplayPobupInternet() {
    if (TextRenderer* text = textInternet.Get()) {
        SetShown(text->gameObject(), false);
        SetShown(text->gameObject(), true);
        text->color.a = 1;
        text->text = pobup_texts::kInternet;
    }
    if (SpriteRenderer* back = obj_BackGroundTextInternet.Get()) {
        back->color = Color::Black();
        SetShown(back->gameObject(), true);
    }
    // Two fades running at once would dim the notice twice per frame.
    coTInter.Stop();
    coTInter = StartCoroutine(FadeInternet());
}

Task Pobup::FadeInternet() {
    co_await WaitRealSeconds(kInternetHoldSeconds);
    // The handles are looked up again each frame because the objects may go away during a wait.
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

void Pobup::PlaceAt(Vec3 viewCentre) {
    gameObject()->SetPosition(viewCentre);
}

// --- Helpers.

void Pobup::SetMissionText(const std::string& text) {
    if (TextRenderer* t = textMission.Get()) t->text = text;
}

void Pobup::SetTarget(int map) {
    GameState::SetMapTarget(map);
}

Color Pobup::PickColor(const std::vector<Color>& colors) {
    if (colors.empty()) return color_Mission;
    const int n = static_cast<int>(colors.size());
    return colors[static_cast<size_t>(gameObject()->world()->random().Range(0, n))];
}

std::string Pobup::PickText(const std::vector<std::string>& texts) {
    const int n = static_cast<int>(texts.size());
    if (n == 0) return {};
    return texts[static_cast<size_t>(gameObject()->world()->random().Range(0, n))];
}

}  // namespace tf
