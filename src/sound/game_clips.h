// The game's sound clips by name, all from the one clip library of the sound service.
//
// A name is "<Owner>.<field>": the behaviour that plays the clip (or, where templates of one
// behaviour sound different, their family) and its clip field, e.g. "GameController.clipNewWave",
// "FireCrackerLaze.clipFire", "Boat.clipEnemyDie". A list field has one clip per index from 0:
// "Enemy.clipEnemyDie.0", "Enemy.clipEnemyDie.1", ... The recipes are in data/sounds.json.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_library.h"

namespace tf {

class GameClips {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    // Reads from `library`; with none, every clip reads as null.
    explicit GameClips(ClipLibrary* library) : library_(library) {}
    // The clips of the running sound service. A library that holds no clip yet gets the game's
    // recipe file first.
    static GameClips Current();
    // Reads a recipe file into `library`. Besides the file's own errors, every clip name the game
    // uses that the file lacks is an error naming the file and the clip.
    static RecipeLoadResult Load(ClipLibrary& library, const std::string& path = RecipePath());
    static std::string RecipePath();

    // The single clips and the lists the game's code asks for.
    static const std::vector<std::string>& ClipNames();
    static const std::vector<std::string>& ListNames();

    // Rendered on first use. An unknown name gives null and one error line.
    Clip Get(const std::string& name) const;
    // Every "<name>.<i>" from i = 0 up to the first index missing.
    std::vector<Clip> List(const std::string& name) const;

  private:
    ClipLibrary* library_;
};

}  // namespace tf
