// The scenes of the game by the names scene loads use; scripts and saved checks rely on them.
#pragma once

namespace tf {

inline constexpr const char* kStartScene = "SceneStart";  // the kept stand-in services
inline constexpr const char* kMenuScene = "Menu";
inline constexpr const char* kLoadingScene = "SceneLoading";  // only loads the Play scene
inline constexpr const char* kPlayScene = "GamePlay";
inline constexpr const char* kOutroScene = "SceneOutro";

}  // namespace tf
