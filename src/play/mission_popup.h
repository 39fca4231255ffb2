// The mission pop-up: it owns the unlock rule (which map opens after a win, by the stars of the
// maps reached so far) and the two notices that tell the player about it: the mission line on
// the Menu scene's map board (praise, a hint after a defeat, or the current mission) and the
// short no-connection notice any scene may show.
//
// One instance serves the whole run: the first one built becomes `instance` and is kept across
// scene loads; a later copy removes itself. Every caller reaches it through `instance`.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "play/mission_table.h"

namespace tf {

class World;

class MissionPopup : public ComponentT<MissionPopup, Behaviour> {
  public:
    // Result codes stored under "starMission" (a positive code is the number of stars missing).
    static constexpr int youWin = 0;
    static constexpr int youLose = -1;
    static constexpr int mapNotMax = -2;
    // Nothing has been played yet in this difficulty.
    static constexpr int noMission = -10;

    static inline Handle<MissionPopup> instance;
    // True at launch; cleared by the first mission pop-up of the process.
    static inline bool isStartGame = true;

    // --- Scene-set values (the builder below fills them).
    Handle<TextRenderer> textMission;
    Handle<SpriteRenderer> objBackGroundText;
    Color color_Mission = Color::White();
    std::vector<Color> lis_ColorWin, lis_ColorFail;  // must not be empty when a text is drawn
    Handle<TextRenderer> textInternet;
    Handle<SpriteRenderer> obj_BackGroundTextInternet;
    // Map templates of the game, bonus map included; the unlock stops at the last regular map.
    int numberMapTemplates = 0;

    // --- Set in code.
    bool isFlick = false;  // a tap on empty board space makes the mission line flicker
    Coroutine cor_FlickTex;
    Coroutine coTInter;
    // Entry k - 1: the stars maps 1..k must hold together before map k + 1 opens.
    MissionTable missionStar{};

    // Claims `instance` (or removes this copy), keeps the object across scene loads and fills the
    // mission table from data/missions.json.
    void Awake() override;

    // --- Stored per difficulty.
    static int GetMapWon();  // the map last won while it was the highest unlocked one
    static void SetMapWon(int map);
    static int GetStarMission();  // the last play's result code
    static void SetStarMission(int code);

    // --- The unlock rule.
    // Stars still missing before the next map opens; 0 or less means enough.
    int numberStartNeed() const;
    // After a won ordinary play, once its stars are stored: may open exactly one map.
    void SetAddMap(int mapIndex);
    void CheckStar();
    // The last map that the unlock may open: the bonus map is never unlocked as a regular map.
    int LastRegularMap() const;
    // Publishes the highest unlocked map (leaderboard and social network).
    void SubmitScore();

    // --- The mission line.
    void DisplayMissionPopup();
    void DisplayStartGamePopup();
    void OnPopup();
    void OffPopup();
    void MissionWinMapMax();
    void MissionStar();
    void SetColorText(Color c);
    // Only while isFlick: restarts the 0.3 s flicker of the mission line.
    void FlickerTextMission();

    // --- "You need to connect internet.", fading out after a few real seconds.
    void DisplayInternetPopup();

    // Moves the pop-up to the middle of the view it is shown in (each scene has its own camera).
    void PlaceAt(Vec3 viewCentre);

  private:
    Task FlickTex();
    Task FadeInternet();
    void SetMissionText(const std::string& text);
    void SetTarget(int map);
    Color PickColor(const std::vector<Color>& colors);
    std::string PickText(const std::vector<std::string>& texts);
};

// The pop-up in use: the one kept from an earlier scene, or a new root object "Pobup" with its
// mission line, notice and backgrounds in the house style.
Handle<MissionPopup> EnsureMissionPopup(World& world);

}  // namespace tf
