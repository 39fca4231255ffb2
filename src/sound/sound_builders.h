// The sound objects every Play scene and Menu scene starts with, on the game's clips.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "sound/menu_sound.h"
#include "sound/sound_manager.h"

namespace tf {

class World;

inline constexpr int kSoundPoolSize = 6;

// A root object "SoundManager" carrying the four loop sources, the music source (not looping, so
// the music check moves on to another track), `poolSize` effect sources and the manager with the
// game's shared firecracker clips. Returns the manager in use: this one, or the one kept from an
// earlier Play scene (this object then removes itself).
SoundManager& BuildSoundManager(World& world);
SoundManager& BuildSoundManager(World& world, std::vector<SoundManager::Clip> music, int poolSize);

// A root object "SoundSceneBegin" carrying the effect source, the looping music source and the
// Menu player.
MenuSound& BuildMenuSound(World& world);
MenuSound& BuildMenuSound(World& world, std::vector<MenuSound::Clip> music);

}  // namespace tf
