/*
 * Asks SDL for a per-user folder, falling back to the current one.
 */
#include <SDL.h>

#include <string>

#include "platform/core/log.h"
#include "platform/settings/settings_store.h"

namespace tf {

std::string DefaultDataDir() {
    char* pref = SDL_GetPrefPath("Tallowfort", "Tallowfort2");  // creates the folder
    if (!pref) {
        log::Warning(std::string("cannot create the per-user data folder (") + SDL_GetError() +
                     "); using the current folder");
        return "./";
    }
    std::string dir = pref;
    // SDL allocated the string, so SDL_free releases it, after the copy.
    SDL_free(pref);
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace tf
