// Objects as a script names them: "ButtonPlay", a path of names "SelectMap/12" (each name looked
// for inside the object before it, at any depth), and "#n" after a name for the n-th of several
// ("Tower#2"; the first without it). Only active objects count.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace tf::app {

struct ObjectPath {
    struct Part {
        std::string name;
        int index = 1;  // the n-th with that name, in hierarchy order
    };
    std::string text;  // as written
    std::vector<Part> parts;
};

// Null with `error` set when `text` is not a path (empty, an empty name, "#0").
std::optional<ObjectPath> ParseObjectPath(const std::string& text, std::string& error);

struct FoundObject {
    GameObject* object = nullptr;
    std::string missing;  // why there is none: "no active object named ..."
};
FoundObject FindActive(const World& world, const ObjectPath& path);

}  // namespace tf::app
