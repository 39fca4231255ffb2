// What the Menu controls ask of the services around them: the connectivity probe, the social
// network (login, invitations), the screenshot share, the gift video, whether a service's screen
// covers the Menu, the browser and quitting. The defaults reach the online services, the browser
// through the platform and the engine's quit; tests replace them.
#pragma once

#include <functional>
#include <string>

namespace tf {

struct MenuServices {
    using Callback = std::function<void()>;

    std::function<void()> checkInternet;
    std::function<bool()> isConnected;
    std::function<bool()> isSocialLoggedIn;
    // Logs in, then runs `onLoggedIn`.
    std::function<void(Callback onLoggedIn)> socialLogin;
    // Opens the invite dialog and refreshes the user's data; `onInvited` runs after an invite.
    std::function<void(Callback onInvited)> inviteFriends;
    // Shares the screen image with its text; `onInvited` runs after an invite made from there.
    std::function<void(Callback onInvited)> shareScreenshot;
    // Shows the second network's gift video; `onReward` runs once it was watched.
    std::function<void(Callback onReward)> showGiftVideo;
    // A service's screen (a reward break, the records board) is over the Menu: its taps are not
    // the Menu's.
    std::function<bool()> isCovered;
    std::function<bool(const std::string& url)> openUrl;
    std::function<void()> quit;

    // The services of the running game.
    static MenuServices Game();
};

}  // namespace tf
