// The online services' objects, kept for the whole process and made once, whichever scene the
// run starts in: "AdMobClass" (the connectivity probe, progress publishing and the game-services
// sign-in), "AdColonyControllerB" (the rewarded videos and the second advert SDK's start),
// "FBManager" (the social network) and "GeneralSharing" (the screenshot share). They are connected
// to the player's stored progress and, while a Play scene runs, to its shared pause. Calling this
// again changes nothing.
#pragma once

#include "platform/core/world.h"

namespace tf {

void CreateOnlineServiceObjects(World& world);

}  // namespace tf
