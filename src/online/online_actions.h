// What the online buttons of the Menu and the Play scene do once each scene has made its own
// no-connection check: log in first where the social network needs it, invite, share the screen,
// open a page in the browser, show the leaderboard. Whatever cannot be done is said in a notice,
// so every button answers the player.
#pragma once

#include <functional>
#include <string>

#include "online/online_settings.h"

namespace tf::online_actions {

// Runs `then` at once while a social user is logged in; otherwise logs in first and runs it once
// the user's data has arrived. A login that fails says so in a notice ("Not logged in ...").
void WithSocialLogin(std::function<void()> then);
// The invitation dialog, then the user's data refreshed; `onInvited` after an invitation.
void InviteFriends(std::function<void()> onInvited);
// The game's page on the social network, in the browser.
void OpenSocialPage();
// The screen saved as a picture and shared, with a notice of where it went; `onInvited` runs
// after an invitation made from the share while logged in.
void ShareScreen(std::function<void()> onInvited = {});
// Opens `url` in the browser; a notice names `what` when it could not be opened.
bool OpenPage(const std::string& url, const std::string& what);
// The player's score published, then the leaderboard shown.
void ShowLeaderboard();

}  // namespace tf::online_actions
