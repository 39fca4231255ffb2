// A social-network friend as shown on the map board.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/render/picture.h"

namespace tf {

struct ObjFriend {
    std::string name;  // display name
    std::string id;    // the social network's user id
    int score = 0;     // the friend's highest unlocked map, as the friend last published it
    std::shared_ptr<const Picture> sprite;  // avatar

    ObjFriend() = default;
    ObjFriend(std::string name_, std::string id_, int score_, std::shared_ptr<const Picture> sprite_)
        : name(std::move(name_)), id(std::move(id_)), score(score_), sprite(std::move(sprite_)) {}
};

}  // namespace tf
