/*
 * Turns a script's object path into a live object in two steps: ParseObjectPath checks and splits
 * the text without needing a world, and FindActive walks the current hierarchy. A parsed path can
 * thus be kept and looked up again as objects come and go.
 */
#include "app/object_path.h"

#include <cctype>
#include <functional>

namespace tf::app {

namespace {

// Active objects under `roots` in hierarchy order (each before its children), skipping any
// whose destruction is pending.
void ForEachActive(const std::vector<std::shared_ptr<GameObject>>& roots,
                   const std::function<bool(GameObject&)>& visit) {
    std::function<bool(GameObject&)> walk = [&](GameObject& o) {
        // Returning true skips this object and everything below it, yet lets the walk go on to its
        // siblings; false ends the whole walk.
        if (!o.activeInHierarchy() || o.destroyed()) return true;
        if (!visit(o)) return false;
        for (const auto& child : o.children())
            if (!walk(*child)) return false;
        return true;
    };
    for (const auto& root : roots)
        if (!walk(*root)) return;
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

}  // namespace

std::optional<ObjectPath> ParseObjectPath(const std::string& text, std::string& error) {
    ObjectPath path{text, {}};
    size_t start = 0;
    // `<=` lets a trailing slash yield one more, empty part, so "SelectMap/" is refused, as is an
    // empty text.
    while (start <= text.size()) {
        const size_t slash = text.find('/', start);
        std::string part = text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        ObjectPath::Part p{part, 1};
        // A trailing "#digits" picks among namesakes; any other '#' belongs to the name.
        if (const size_t hash = part.rfind('#'); hash != std::string::npos && hash + 1 < part.size()) {
            const std::string digits = part.substr(hash + 1);
            if (std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) {
                // The length is tested first so that std::stoi cannot overflow.
                if (digits.size() > 6 || std::stoi(digits) < 1) {
                    error = "\"#" + digits + "\" in " + Quoted(text) + " must count from 1";
                    return std::nullopt;
                }
                // "Tower#2" becomes name "Tower", index 2; "#2" alone leaves an empty name,
                // refused below.
                p = {part.substr(0, hash), std::stoi(digits)};
            }
        }
        if (p.name.empty()) {
            error = Quoted(text) + " has an empty name in it";
            return std::nullopt;
        }
        path.parts.push_back(std::move(p));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return path;
}

FoundObject FindActive(const World& world, const ObjectPath& path) {
    std::vector<std::shared_ptr<GameObject>> scope = world.roots();
    GameObject* found = nullptr;
    for (size_t i = 0; i < path.parts.size(); ++i) {
        const ObjectPath::Part& part = path.parts[i];
        int seen = 0;
        found = nullptr;
        ForEachActive(scope, [&](GameObject& o) {
            if (o.name() == part.name && ++seen == part.index) found = &o;
            // Stops at the match, so `seen` is the full count of namesakes only when the search
            // fails, which the message below relies on.
            return found == nullptr;
        });
        if (!found) {
            std::string where = i == 0 ? "" : " inside " + Quoted(path.parts[i - 1].name);
            if (seen == 0) return {nullptr, "no active object named " + Quoted(part.name) + where};
            return {nullptr, "only " + std::to_string(seen) + " active object(s) named " + Quoted(part.name) +
                                 where + ", not " + std::to_string(part.index)};
        }
        // The next name is sought below this object only. An earlier choice is not revisited:
        // "A/B" fails when only the second "A" holds a "B".
        scope = found->children();
    }
    return {found, ""};
}

}  // namespace tf::app
