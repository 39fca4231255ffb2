// A scripted player's session from the start of the game: the Menu, the map board, map 1 played
// to its end (the autoplay bot's taps and drags do the building), fast-forward and pause tried on
// the way, the win panel, "Back To Map", and the board again with the stars earned. It keeps a
// screenshot of every step in its folder and ends with one JSON line:
//   {"session": "done" | "stuck", "step": ..., "result": ..., "map1Stars": ..., "mapMax": ...}
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace tf::app {

class AutoplayBot;

class SessionBot : public ComponentT<SessionBot, Behaviour> {
  public:
    std::string shotFolder;  // where the step screenshots go
    long long giveUpFrames = 60LL * 60 * 12;

    void Update() override;

  private:
    enum class Step { Menu, Board, Play, Battle, WinPanel, BackOnBoard, Done };

    void Menu();
    void Board();
    void Play();
    void Battle();
    void WinPanel();
    void BackOnBoard();
    void Shot(const std::string& name) const;
    // Taps the active object named `name` where the player sees it; false if there is none.
    bool TapNamed(const std::string& name);
    void Wait(int frames) { waitUntil_ = Now() + frames; }
    long long Now() const;
    void Finish(const char* how);

    Step step_ = Step::Menu;
    long long waitUntil_ = 0;
    int stage_ = 0;  // progress within a step
    Handle<AutoplayBot> bot_;
    std::string result_;
};

}  // namespace tf::app
