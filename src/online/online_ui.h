// Building blocks of the online services' screens (the reward break, the records board, the
// notice, the heart video's question): each screen has a camera of its own far from the play field,
// drawn above the game's interface, and takes its look from the game's interface style.
#pragma once

#include <string>

#include "content/art/ui_style.h"
#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/render/text_renderer.h"

namespace tf::online_ui {

// Depths above every camera of the Play scene and the Menu (the scene-change curtain is 10).
inline constexpr int kNoticeDepth = 30;
inline constexpr int kScreenDepth = 20;

// A camera at `at` that sees only the interface layer, and the root of the screen it shows.
GameObject* Screen(World& w, const std::string& name, Vec3 at, int depth,
                   GameObject** cameraObject = nullptr);
GameObject* Sprite(World& w, const std::string& name, GameObject* parent, const std::string& picture,
                   Vec3 local, int order);
// A full-screen sheet of one colour.
GameObject* Sheet(World& w, const std::string& name, GameObject* parent, Color colour, int order);
// A sheet that also takes every tap that reaches its screen and is not meant for a button on it,
// so nothing of the game below answers.
GameObject* Veil(World& w, const std::string& name, GameObject* parent, Color colour, int order);
Handle<TextRenderer> Label(World& w, const std::string& name, GameObject* parent, Vec3 local, int size,
                           Color colour = art::ui::kText, int order = art::ui::kOrderPanel + 4);
// A rounded button with its label and a collider the size of the picture: taps reach the
// behaviours on it through OnPointerDown.
GameObject* Button(World& w, const std::string& name, GameObject* parent, const std::string& label,
                   Vec3 local, int order);

}  // namespace tf::online_ui
