// ButtonGame's keyboard shortcuts: a desktop player's keys press the same control buttons a
// finger would. Escape is the back key and needs nothing here.
#include <algorithm>
#include <array>

#include "level/button_game.h"
#include "level/button_game_click.h"
#include "platform/physics/collider.h"

namespace tf {

namespace {

struct Shortcut {
    const char* key;  // as the window backend names it
    Handle<GameObject> ButtonGame::*button;
};

constexpr std::array<Shortcut, 7> kShortcuts{{
    {"Space", &ButtonGame::buttonPause},
    {"P", &ButtonGame::buttonPause},
    {"F", &ButtonGame::buttonFaster},
    {"N", &ButtonGame::buttonWave},
    {"Return", &ButtonGame::buttonWave},
    {"S", &ButtonGame::buttonSetting},
    {"Tab", &ButtonGame::buttonSetting},
}};

// The button is on screen and a tap on it would reach its handler.
ButtonGameClick* Pressable(const GameObject* button) {
    if (!button || !button->activeInHierarchy()) return nullptr;
    const auto* collider = button->GetComponent<Collider2D>();
    if (!collider || !collider->IsActiveAndEnabled()) return nullptr;
    return button->GetComponent<ButtonGameClick>();
}

}  // namespace

void ButtonGame::PressShortcutKeys(const Input& input) {
    // Two keys of one button in the same frame press it once.
    std::array<const GameObject*, kShortcuts.size()> pressed{};
    size_t count = 0;
    for (const Shortcut& s : kShortcuts) {
        const GameObject* button = (this->*s.button).Get();
        if (!input.GetKeyDown(s.key) ||
            std::find(pressed.begin(), pressed.begin() + count, button) != pressed.begin() + count)
            continue;
        pressed[count++] = button;
        if (ButtonGameClick* click = Pressable(button); click && click->onClick) click->onClick();
    }
}

}  // namespace tf
