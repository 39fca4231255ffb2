/*
 * Gates the browser launch: the address is checked first, then the run mode, and only then is SDL
 * asked, so a malformed address is logged as an error even in a headless run.
 */
#include "platform/app/open_url.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/engine.h"

namespace tf {

bool IsWebAddress(const std::string& url) {
    const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    // Without "://" find gives npos and the sum wraps to 2, but scheme is then false and decides
    // the result.
    const size_t host = url.find("://") + 3;
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7f;
    });
    return scheme && clean && url.size() > host;
}

bool OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        log::Error("open url: '" + url + "' is not an http or https address; not opened");
        return false;
    }
    const Engine* engine = Engine::CurrentOrNull();
    if (!engine || engine->config().headless) {
        log::Info("open url: " + url + " (not opened in a headless run)");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::Error("open url: " + url + " could not be opened: " + SDL_GetError());
        return false;
    }
    log::Info("open url: " + url);
    return true;
}

}  // namespace tf
