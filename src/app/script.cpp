/*
 * Reads a player script, a JSON list of steps, into ScriptStep values without running anything.
 * LoadScript fetches the text and ParseScript checks its shape, then hands each element to
 * ReadStep, which finds the action with ActionOf and fills the fields that action uses. The
 * helpers throw Malformed at the first problem, and ParseScript turns it into one message with the
 * file and step number. The result is either a complete script or an error with no steps.
 */
#include "app/script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/json_fields.h"

namespace tf::app {

namespace {

// Ordered, so that a step is shown as it was written.
using json = nlohmann::ordered_json;

// A step that cannot be run; caught once per step and turned into "step N: why".
struct Malformed {
    std::string why;
};

// Counts bytes, including the "..." that marks a cut: a step of 140 bytes is shown as its first 97
// and three dots.
constexpr size_t kShownLength = 100;

std::string Shown(const json& j) {
    std::string s = j.dump(-1, ' ', false, json::error_handler_t::replace);
    return s.size() <= kShownLength ? s : s.substr(0, kShownLength - 3) + "...";
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The step's one action key, and every other key it has checked against what that action takes.
std::string ActionOf(const json& step) {
    // The keys of this table are the actions and the sets are the extra keys each one takes. A new
    // action needs an entry here, a branch in ReadStep and a place in the "has no action" message.
    static const std::map<std::string, std::set<std::string>> kAllowed = {
        {"tap", {"timeout"}},
        {"drag", {"to", "frames", "timeout", "screenshotHeld"}},
        {"wheel", {"at", "timeout"}},
        {"key", {}},
        {"wait", {}},
        {"waitFor", {"where", "timeout"}},
        {"expect", {"timeout"}},
        {"screenshot", {}},
        {"list", {}},
        {"prepare", {}},
    };
    std::string action;
    // The loop does not stop at the first action, so that {"tap": "A", "wait": 1} is refused
    // instead of losing its second half.
    for (const auto& [key, value] : step.items()) {
        if (!kAllowed.count(key)) continue;
        if (!action.empty())
            throw Malformed{"has both \"" + action + "\" and \"" + key + "\"; one action a step"};
        action = key;
    }
    if (action.empty())
        throw Malformed{
            "has no action (tap, drag, wheel, key, wait, waitFor, expect, screenshot, list or prepare)"};
    // A second pass, because an extra key can be judged only once the action is known, and it may
    // be written before it. "note" is allowed in every step.
    for (const auto& [key, value] : step.items())
        if (key != action && key != "note" && !kAllowed.at(action).count(key))
            throw Malformed{"\"" + key + "\" is not part of a \"" + action + "\" step"};
    return action;
}

double Seconds(const json& v, const std::string& what) {
    if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 24 * 3600)
        throw Malformed{what + " must be a number of seconds from 0 to 86400, not " + Shown(v)};
    return v.get<double>();
}

ObjectPath PathOf(const json& v, const std::string& what) {
    if (!v.is_string()) throw Malformed{what + " must name an object (a string), not " + Shown(v)};
    std::string error;
    std::optional<ObjectPath> path = ParseObjectPath(v.get<std::string>(), error);
    if (!path) throw Malformed{what + ": " + error};
    return *path;
}

// Null means "not an array", which tells the caller to read the value as an object path. An array
// of the wrong shape throws instead, so [1, 2, 3] is reported as a bad position and not as a bad
// name.
std::optional<Vec2> PointOf(const json& v) {
    if (!v.is_array()) return std::nullopt;
    if (v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw Malformed{"a position must be [x, y] in world units, not " + Shown(v)};
    return Vec2{v[0].get<float>(), v[1].get<float>()};
}

trace::Value ValueOf(const json& v, const std::string& what) {
    switch (v.type()) {
        case json::value_t::null:
            return nullptr;
        case json::value_t::boolean:
            return v.get<bool>();
        case json::value_t::number_integer:
            return v.get<long long>();
        case json::value_t::number_unsigned:
            // The parser gives non-negative whole numbers as unsigned. 9223372036854775807 still
            // fits a long long; one more would wrap to a negative number, so it is refused.
            if (v.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX))
                throw Malformed{what + " is too large: " + Shown(v)};
            return v.get<long long>();
        case json::value_t::number_float:
            return v.get<double>();
        case json::value_t::string:
            return v.get<std::string>();
        default:
            throw Malformed{what + " must be a number, text, true, false or null, not " + Shown(v)};
    }
}

// Fills exactly one of `fieldPoint` and `object`, depending on whether the value is an array.
// `action` serves only to name the key in an error.
void ReadTarget(const json& v, ScriptStep& s, const std::string& action) {
    if (auto p = PointOf(v))
        s.fieldPoint = p;
    else
        s.object = PathOf(v, "\"" + action + "\"");
}

// The one comparison among `names` that `e` has, with its value.
void ReadComparison(const json& e, ScriptStep& s,
                    const std::vector<std::pair<const char*, ScriptStep::Compare>>& names,
                    const std::string& subject) {
    std::string all, found;
    for (const auto& [name, compare] : names) {
        // Builds the list of choices for the error below, such as "equals" or "contains" with the
        // quotes kept.
        all += std::string(all.empty() ? "" : " or ") + "\"" + name + "\"";
        if (!e.contains(name)) continue;
        // The search goes on after a match to catch a second comparison: {"atLeast": 1, "atMost":
        // 5} is refused, and a range takes two steps.
        if (!found.empty()) throw Malformed{"expects both \"" + found + "\" and \"" + name + "\""};
        found = name;
        s.compare = compare;
        s.expected = ValueOf(e.at(name), "\"" + found + "\"");
    }
    if (found.empty()) throw Malformed{"an expectation on " + subject + " needs " + all};
    const bool ordered =
        s.compare == ScriptStep::Compare::AtLeast || s.compare == ScriptStep::Compare::AtMost;
    // Only the ordered comparisons insist on a number; "equals" on a setting also accepts text,
    // true, false or null.
    if (ordered && !s.expected.number())
        throw Malformed{"\"" + found + "\" needs a number, not " + s.expected.ToJson()};
    // Depends on the exact word ReadExpect passes as `subject`. Rewording it there would silently
    // drop this check.
    if (subject == "text" && !std::holds_alternative<std::string>(s.expected.get()))
        throw Malformed{"\"" + found + "\" needs a text, not " + s.expected.ToJson()};
}

void ReadExpect(const json& e, ScriptStep& s) {
    if (!e.is_object()) throw Malformed{"\"expect\" must be an object, not " + Shown(e)};
    // Refuses stray keys, so a misspelt "atleast" is named in the error instead of being ignored.
    const auto only = [&](std::set<std::string> keys) {
        for (const auto& [key, value] : e.items())
            if (!keys.count(key)) throw Malformed{"\"" + key + "\" has no meaning in this expectation"};
    };
    using C = ScriptStep::Compare;
    // The first of "setting", "object" and "text" present decides the kind, and the others then
    // fail `only`: with both "setting" and "object", the complaint is about "object".
    if (e.contains("setting")) {
        s.kind = ScriptStep::Kind::ExpectSetting;
        if (!e["setting"].is_string() || e["setting"].get<std::string>().empty())
            throw Malformed{"\"setting\" must name a settings key, not " + Shown(e["setting"])};
        s.setting = e["setting"].get<std::string>();
        only({"setting", "equals", "atLeast", "atMost"});
        ReadComparison(e, s, {{"equals", C::Equals}, {"atLeast", C::AtLeast}, {"atMost", C::AtMost}},
                       "a setting");
    } else if (e.contains("object")) {
        s.kind = ScriptStep::Kind::ExpectObject;
        s.object = PathOf(e["object"], "\"object\"");
        only({"object", "active"});
        // "active" has no default; a script must say whether it expects the object to be there or
        // to be gone.
        if (!e.contains("active") || !e["active"].is_boolean())
            throw Malformed{"an expectation on an object needs \"active\": true or false"};
        s.active = e["active"].get<bool>();
    } else if (e.contains("text")) {
        s.kind = ScriptStep::Kind::ExpectText;
        s.object = PathOf(e["text"], "\"text\"");
        only({"text", "equals", "contains"});
        ReadComparison(e, s, {{"equals", C::Equals}, {"contains", C::Contains}}, "text");
    } else {
        throw Malformed{"\"expect\" needs \"setting\", \"object\" or \"text\""};
    }
}

// Only the fields of the step's own action are filled and the rest keep their defaults, so `kind`
// must be read before them. Throws Malformed on the first problem.
ScriptStep ReadStep(const json& step, int number) {
    ScriptStep s;
    s.number = number;
    s.shown = Shown(step);
    // Must come before ActionOf and the lookups by key, which make sense only on an object.
    if (!step.is_object()) throw Malformed{"must be an object such as {\"tap\": \"ButtonPlay\"}"};
    const std::string action = ActionOf(step);
    // The key is sure to exist, as ActionOf found it in this step. That matters because operator[]
    // on a const json must not be given a missing key.
    const json& v = step[action];
    if (step.contains("note") && !step["note"].is_string()) throw Malformed{"\"note\" must be a text"};
    // No check of the action is needed here: ActionOf has already refused "timeout" where it does
    // not belong.
    if (step.contains("timeout")) s.timeout = Seconds(step["timeout"], "\"timeout\"");
    if (action == "tap") {
        s.kind = ScriptStep::Kind::Tap;
        ReadTarget(v, s, action);
    } else if (action == "drag") {
        s.kind = ScriptStep::Kind::Drag;
        ReadTarget(v, s, action);
        if (!step.contains("to")) throw Malformed{"a drag needs \"to\": an object or [x, y]"};
        if (auto p = PointOf(step["to"]))
            s.toFieldPoint = p;
        else
            s.toObject = PathOf(step["to"], "\"to\"");
        if (step.contains("frames")) {
            const json& f = step["frames"];
            // Whole numbers only, so 30 passes while 30.0 is refused. The range test comes before
            // the narrowing to int below.
            if (!f.is_number_integer() || f.get<long long>() < 1 || f.get<long long>() > 600)
                throw Malformed{"\"frames\" must be a whole number from 1 to 600, not " + Shown(f)};
            s.dragFrames = f.get<int>();
        }
        if (step.contains("screenshotHeld")) {
            const json& f = step["screenshotHeld"];
            if (!f.is_string() || f.get<std::string>().empty())
                throw Malformed{"\"screenshotHeld\" must name a picture file, not " + Shown(f)};
            // Uses the same field as a "screenshot" step; `kind` tells the two apart.
            s.file = f.get<std::string>();
        }
    } else if (action == "wheel") {
        s.kind = ScriptStep::Kind::Wheel;
        // Fractions and both directions are accepted, so -0.5 is valid; 0 would turn nothing and
        // is refused.
        if (!v.is_number() || v.get<double>() == 0 || std::fabs(v.get<double>()) > 100)
            throw Malformed{"\"wheel\" must be a number of notches from -100 to 100, not 0, not " + Shown(v)};
        s.wheel = v.get<float>();
        if (!step.contains("at")) throw Malformed{"a wheel step needs \"at\": an object or [x, y]"};
        ReadTarget(step["at"], s, "at");
    } else if (action == "key") {
        s.kind = ScriptStep::Kind::Key;
        if (!v.is_string()) throw Malformed{"\"key\" must name a key such as \"space\", not " + Shown(v)};
        s.key = KeyInputName(v.get<std::string>());
        // KeyInputName answers "" for a name it does not know, so a misspelt key stops the script
        // while it is being read.
        if (s.key.empty()) throw Malformed{"no key is called " + Shown(v)};
    } else if (action == "wait") {
        s.kind = ScriptStep::Kind::Wait;
        s.seconds = Seconds(v, "\"wait\"");
    } else if (action == "waitFor") {
        s.kind = ScriptStep::Kind::WaitFor;
        if (!v.is_string() || v.get<std::string>().empty())
            throw Malformed{"\"waitFor\" must name an event such as \"scene\", not " + Shown(v)};
        s.event = v.get<std::string>();
        if (step.contains("where")) {
            const json& w = step["where"];
            if (!w.is_object()) throw Malformed{"\"where\" must be an object of fields, not " + Shown(w)};
            // Fields keep the order in which they were written. An empty "where" adds no fields,
            // and a nested object or array as a value is refused by ValueOf.
            for (const auto& [field, value] : w.items())
                s.where.emplace_back(field, ValueOf(value, "\"where\" field \"" + field + "\""));
        }
    } else if (action == "expect") {
        ReadExpect(v, s);
    } else if (action == "list") {
        s.kind = ScriptStep::Kind::List;
        if (!v.is_string())
            throw Malformed{"\"list\" must name an object, or be \"\" for every one, not " + Shown(v)};
        // "" leaves `object` as it was by default, meaning every object. It must not reach PathOf,
        // which refuses an empty path.
        if (!v.get<std::string>().empty()) s.object = PathOf(v, "\"list\"");
    } else if (action == "prepare") {
        s.kind = ScriptStep::Kind::Prepare;
        if (!v.is_object() || v.empty())
            throw Malformed{"\"prepare\" must be an object of settings keys and values, not " + Shown(v)};
        for (const auto& [key, value] : v.items()) {
            if (key.empty()) throw Malformed{"\"prepare\" needs settings keys, not \"\""};
            // Narrower than ValueOf, which would also let true, false and null through.
            if (!value.is_number() && !value.is_string())
                throw Malformed{"\"prepare\" value of \"" + key + "\" must be a number or a text, not " +
                                Shown(value)};
            s.prepare.emplace_back(key, ValueOf(value, "\"prepare\" value of \"" + key + "\""));
        }
    } else {
        // Catches whatever action the branches above do not name, today only "screenshot". An
        // action added to ActionOf's table without its own branch would be read as a picture file
        // name.
        s.kind = ScriptStep::Kind::Screenshot;
        if (!v.is_string() || v.get<std::string>().empty())
            throw Malformed{"\"screenshot\" must name a PNG file, not " + Shown(v)};
        s.file = v.get<std::string>();
    }
    return s;
}

}  // namespace

// Maps a script's key name to the input name, ignoring case, or "" when there is none. Several
// spellings may share a key: "Esc", "escape" and "back" all give "back".
std::string KeyInputName(const std::string& scriptName) {
    static const std::map<std::string, std::string> kNamed = {
        {"space", "Space"}, {"return", "Return"}, {"enter", "Return"}, {"tab", "Tab"},
        {"back", "back"},   {"escape", "back"},   {"esc", "back"},     {"home", "Home"},
        {"left", "Left"},   {"right", "Right"},   {"up", "Up"},        {"down", "Down"},
        {"+", "+"},         {"plus", "+"},        {"-", "-"},          {"minus", "-"},
    };
    const std::string k = Lower(scriptName);
    if (auto it = kNamed.find(k); it != kNamed.end()) return it->second;
    // Single letters and digits map to themselves in upper case, "a" to "A". This also takes a
    // lone "f" before the function-key test.
    if (k.size() == 1 && std::isalnum(static_cast<unsigned char>(k[0])))
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(k[0]))));
    // At most two digits follow the "f", so std::stoi cannot overflow. "f5" gives "F5", while "f0"
    // and "f13" fall through to "".
    if (k.size() >= 2 && k.size() <= 3 && k[0] == 'f' && std::all_of(k.begin() + 1, k.end(), ::isdigit)) {
        const int n = std::stoi(k.substr(1));
        if (n >= 1 && n <= 12) return "F" + std::to_string(n);
    }
    return "";
}

// `file` is only used to label the script and its errors; the text may come from anywhere. An
// empty `error` in the result means success.
LoadedScript ParseScript(const std::string& text, const std::string& file) {
    LoadedScript out;
    out.script.file = file;
    json steps;
    if (std::string deep = NestingProblem(text); !deep.empty()) {
        out.error = file + ": " + deep;  // never parsed: walking it would run out of stack
        return out;
    }
    try {
        steps = json::parse(text);
    } catch (const json::exception& e) {
        out.error = file + ": not JSON (" + e.what() + ")";
        return out;
    }
    // An empty list is refused as well, so a script without errors has at least one step.
    if (!steps.is_array() || steps.empty()) {
        out.error = file + ": a script is a list of steps, such as [{\"tap\": \"ButtonPlay\"}]";
        return out;
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        // Steps are numbered from 1, in messages and in ScriptStep alike.
        const int number = static_cast<int>(i) + 1;
        try {
            out.script.steps.push_back(ReadStep(steps[i], number));
        } catch (const Malformed& m) {
            // Only Malformed is caught here. A reader must therefore test a value's type before
            // calling get, whose own type error would escape this function.
            out.error = file + ": step " + std::to_string(number) + " " + Shown(steps[i]) + ": " + m.why;
            // Drops the steps already read, so a caller cannot run the first half of a faulty
            // script.
            out.script.steps.clear();
            return out;
        }
    }
    return out;
}

// A file that cannot be opened is reported in the same `error` field as a bad script, so callers
// have one thing to check. An empty file opens without trouble and is then refused by ParseScript.
LoadedScript LoadScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LoadedScript out;
        out.error = path + ": cannot be read";
        return out;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), path);
}

}  // namespace tf::app
