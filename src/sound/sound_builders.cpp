/*
 * Assembles the sound objects of the Play and Menu scenes. Each builder makes an inactive root,
 * adds the sources, then adds the behaviour and fills its fields, and activates the object last,
 * because the behaviour's Awake reads those fields. The short overloads pass the game's own music
 * list to the full ones.
 */
#include "sound/sound_builders.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "sound/game_clips.h"

namespace tf {

namespace {

Handle<AudioSource> AddSource(GameObject& object, bool loop) {
    auto* source = object.AddComponent<AudioSource>();
    source->loop = loop;
    return Handle<AudioSource>(source);
}

// Created inactive, so the behaviour wakes only once its sources and clips are in place.
GameObject& InactiveRoot(World& world, const std::string& name) {
    GameObject* object = world.CreateObject(name);
    object->SetActive(false);
    return *object;
}

}  // namespace

SoundManager& BuildSoundManager(World& world) {
    return BuildSoundManager(world, GameClips::Current().List("SoundManager.clipMusic"), kSoundPoolSize);
}

SoundManager& BuildSoundManager(World& world, std::vector<SoundManager::Clip> music, int poolSize) {
    GameObject& object = InactiveRoot(world, "SoundManager");
    // The order matters: the entries are handed out by index below, as laser, slow, burn fire and
    // light.
    Handle<AudioSource> loops[] = {AddSource(object, true), AddSource(object, true), AddSource(object, true),
                                   AddSource(object, true)};
    Handle<AudioSource> musicSource = AddSource(object, false);
    std::vector<Handle<AudioSource>> pool;
    // A poolSize of zero or less leaves the pool empty.
    for (int i = 0; i < poolSize; ++i) pool.push_back(AddSource(object, false));

    auto* manager = object.AddComponent<SoundManager>();
    manager->sourceLoopLaser = loops[0];
    manager->sourceLoopSlow = loops[1];
    manager->sourceLoopBurnFire = loops[2];
    manager->sourceLoopLight = loops[3];
    manager->musicSource = musicSource;
    manager->arrSourceSinger = std::move(pool);
    manager->clipMusic = std::move(music);
    // These clips come from the game's library even when the caller brings its own music.
    const GameClips clips = GameClips::Current();
    manager->clipUpLevel = clips.Get("SoundManager.clipUpLevel");
    manager->clipUpComplete = clips.Get("SoundManager.clipUpComplete");
    manager->clipHellFire = clips.Get("SoundManager.clipHellFire");
    manager->clipButtonTargetNearest = clips.Get("SoundManager.clipButtonTargetNearest");
    manager->clipButtonTargetStrongest = clips.Get("SoundManager.clipButtonTargetStrongest");
    manager->clipButtonTargetWeakest = clips.Get("SoundManager.clipButtonTargetWeakest");
    manager->clipButtonSell = clips.Get("SoundManager.clipButtonSell");
    object.SetActive(true);
    // Read from the instance and not from `manager`, which may be the duplicate that removes
    // itself when a manager from an earlier scene is kept.
    return *SoundManager::instance;
}

MenuSound& BuildMenuSound(World& world) {
    return BuildMenuSound(world, GameClips::Current().List("SoundSceneBegin.clipMusic"));
}

MenuSound& BuildMenuSound(World& world, std::vector<MenuSound::Clip> music) {
    GameObject& object = InactiveRoot(world, "SoundSceneBegin");
    Handle<AudioSource> single = AddSource(object, false);
    // The menu's track loops on its source, unlike the Play scene's music, since MenuSound picks a
    // new one only at Awake or when the music is switched on.
    Handle<AudioSource> musicSource = AddSource(object, true);
    auto* player = object.AddComponent<MenuSound>();
    player->sourceSingle = single;
    player->sourceMusic = musicSource;
    player->clipMusic = std::move(music);
    // Awake checks clipMusic and starts the track, so an earlier activation would find the list
    // empty and log an error.
    object.SetActive(true);
    return *player;
}

}  // namespace tf
