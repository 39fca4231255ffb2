/*
 * Gives the game's code its clips by name and checks that the recipe file covers each name listed
 * here. Current finds the library of the running sound service and fills it through Load when it
 * is empty; Get and List then only look names up. ClipNames and ListNames are what Load checks
 * against, so a name left out of them is not reported at loading.
 */
#include "sound/game_clips.h"

#include "content/content_dir.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"

namespace tf {

namespace {

// Load and List both build entry names here, so the check and the lookup agree: entry 0 of
// "Enemy.clipEnemyDie" is "Enemy.clipEnemyDie.0".
std::string ListEntry(const std::string& list, size_t index) {
    return list + "." + std::to_string(index);
}

}  // namespace

GameClips GameClips::Current() {
    Audio* audio = Audio::Current();
    if (!audio) return GameClips(nullptr);
    // Having any name counts as loaded. A load that leaves the library empty is therefore tried
    // again at the next call.
    if (audio->clips().names().empty()) Load(audio->clips());
    return GameClips(&audio->clips());
}

RecipeLoadResult GameClips::Load(ClipLibrary& library, const std::string& path) {
    // The early return below keeps an unreadable file from adding one more error for every name in
    // the two lists.
    RecipeLoadResult result = library.LoadRecipes(path);
    // A file that could not be read at all has said so once already.
    if (result.loaded == 0 && !result.errors.empty()) return result;
    // Each gap goes both to the log and into the result, so a caller sees it next to the file's
    // own errors.
    auto missing = [&](const std::string& what) {
        std::string line = path + ": " + what;
        log::Error(line);
        result.errors.push_back(std::move(line));
    };
    for (const std::string& name : ClipNames())
        if (!library.Has(name)) missing("the game's clip '" + name + "' is missing");
    // Entry 0 is enough to pass, because a list may have any length from one up. A list that
    // starts at 1 fails here, and List would return nothing for it.
    for (const std::string& list : ListNames())
        if (!library.Has(ListEntry(list, 0)))
            missing("the game's clip list '" + list + "' needs at least '" + ListEntry(list, 0) + "'");
    return result;
}

std::string GameClips::RecipePath() {
    return ContentDir() + "/sounds.json";
}

const std::vector<std::string>& GameClips::ClipNames() {
    static const std::vector<std::string> kNames = {
        "GameController.clipNewWave",
        "GameController.clipWin",
        "GameController.clipStarWin",
        "GameController.clipGCoinWin",
        "GameController.clipFalse",
        "ButtonGame.clipButton",
        "ButtonGame.clipButtonBuyFireCracker",
        "ButtonGame.clipNextWave",
        "ButtonGame.clipTakeScreenShot",
        "SoundManager.clipUpLevel",
        "SoundManager.clipUpComplete",
        "SoundManager.clipHellFire",
        "SoundManager.clipButtonTargetNearest",
        "SoundManager.clipButtonTargetStrongest",
        "SoundManager.clipButtonTargetWeakest",
        "SoundManager.clipButtonSell",
        "FireCrackerNormal.clipFire",
        "FireCrackerSlow.clipFire",
        "FireCrackerLaze.clipFire",
        "FireCrackerRocket.clipFire",
        "FireCrackerBurnFire.clipFire",
        "FireCrackerLightning.clipFire",
        "CartrigdeRocket.clip",
        "FireCreackerCalledFirst.clipPut",
        "BoardInformation.clip_ClickDown",
        "ChoseItem.clip_Clicked",
        "ButtonShop.clipClicked",
        "BombCalledFirst.clipPutBomb",
        "Bomb.clipBombStart",
        "Bomb.clipBombEfx",
        "Item2.clipBombEfx",
        "Fly.clipFlyFly",
        "CartrigdeFly.clipBombRocket",
        "Item6.clipFire",
        "Item78CallFirst.clipPutBomb",
        "Item7FinishGun.clipItem7",
        "Item8Pedestal.audiSource",
        "ButtonSceneBegin.clipButton",
        "ButtonSceneBegin.clipTakeScreenShot",
        "SoundWellCome.clipOpenWellCome",
        "SoundWellCome.clipCloseWellCome",
        "SoundWellComeScenePlay.clipOpenWellCome",
        "SoundWellComeScenePlay.clipCloseWellCome",
    };
    return kNames;
}

const std::vector<std::string>& GameClips::ListNames() {
    static const std::vector<std::string> kNames = {
        "SoundManager.clipMusic",
        "SoundSceneBegin.clipMusic",
        "Enemy.clipEnemyDie",
        "Boat.clipEnemyDie",
    };
    return kNames;
}

GameClips::Clip GameClips::Get(const std::string& name) const {
    return library_ ? library_->Get(name) : nullptr;
}

std::vector<GameClips::Clip> GameClips::List(const std::string& name) const {
    std::vector<Clip> out;
    if (!library_) return out;
    // Has is asked before Get, so reaching the end of the list logs no unknown name. Entries 0, 1
    // and 3 give two clips, as the walk stops at the missing 2.
    for (size_t i = 0; library_->Has(ListEntry(name, i)); ++i)
        out.push_back(library_->Get(ListEntry(name, i)));
    return out;
}

}  // namespace tf
