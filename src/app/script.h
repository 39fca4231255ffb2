// A player script: a JSON list of steps that a player would take, read and checked in full
// before the game starts (docs/trace-and-scripts.md describes the format).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/object_path.h"
#include "platform/core/math.h"
#include "platform/core/trace.h"

namespace tf::app {

struct ScriptStep {
    enum class Kind {
        Tap,
        Drag,
        Wheel,
        Key,
        Wait,
        WaitFor,
        ExpectSetting,
        ExpectObject,
        ExpectText,
        Screenshot,
        List,
        Prepare
    };
    enum class Compare { Equals, AtLeast, AtMost, Contains };

    Kind kind = Kind::Wait;
    int number = 0;     // 1 for the first step
    std::string shown;  // the step as written, shortened, for messages
    // What the step acts on or looks at: an object, or a field position (tap and drag).
    std::optional<ObjectPath> object;
    std::optional<Vec2> fieldPoint;
    std::optional<ObjectPath> toObject;  // drag: onto an object...
    std::optional<Vec2> toFieldPoint;    // ...or onto a world position of the play field
    int dragFrames = 12;
    float wheel = 0;                // wheel: notches, positive away from the player (zooms in)
    std::string key;                // as the key input names it ("Space", "P"); "back" for the back key
    double seconds = 0;             // wait: game seconds
    std::optional<double> timeout;  // real seconds an acting, waiting or checking step may take
    std::string event;              // waitFor
    std::vector<std::pair<std::string, trace::Value>> where;
    std::string setting;  // expect setting
    Compare compare = Compare::Equals;
    trace::Value expected = nullptr;  // setting value or text
    bool active = true;               // expect object
    std::string file;                 // screenshot; drag: the picture taken before the release
    std::vector<std::pair<std::string, trace::Value>> prepare;  // settings written at once
};

struct Script {
    std::string file;
    std::vector<ScriptStep> steps;
};

// The script in `path`, or the reason it cannot run: "FILE: step N: why" for a step, "FILE: why"
// for the file as a whole.
struct LoadedScript {
    Script script;
    std::string error;
};
LoadedScript LoadScript(const std::string& path);
// The same from text already read (`file` names it in messages).
LoadedScript ParseScript(const std::string& text, const std::string& file);

// Case-insensitive key names as a script writes them ("space", "return", "p", "f11", "escape")
// to the names the key input reports; "back" (also "escape") is the back key. Empty if unknown.
std::string KeyInputName(const std::string& scriptName);

}  // namespace tf::app
