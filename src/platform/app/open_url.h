// Opening a web address in the desktop's browser.
#pragma once

#include <string>

namespace tf {

// An absolute http or https address without spaces or control characters: the only kind the game
// hands to the browser, so a changed setting can never make it launch anything else.
bool IsWebAddress(const std::string& url);

// Opens `url` in the browser. False, with a line naming the address and why, when it is not a web
// address, when the run is headless (bots and tests never start a browser) or when the desktop
// cannot open it.
bool OpenUrl(const std::string& url);

}  // namespace tf
