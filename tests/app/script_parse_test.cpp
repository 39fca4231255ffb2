// How a script names objects and keys, checked without running the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/object_path.h"
#include "app/script.h"

namespace tf::app {
namespace {

TEST(ObjectPathParse, NamesPathsAndCounts) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, int>> parts;  // empty: refused
    };
    const Case cases[] = {
        {"ButtonPlay", {{"ButtonPlay", 1}}},
        {"Dan Slow", {{"Dan Slow", 1}}},
        {"SelectMap/12", {{"SelectMap", 1}, {"12", 1}}},
        {"Tower#2", {{"Tower", 2}}},
        {"SelectMap#2/Star#3", {{"SelectMap", 2}, {"Star", 3}}},
        {"Cost#A", {{"Cost#A", 1}}},  // only "#digits" at the end counts
        {"Cost#", {{"Cost#", 1}}},
        {"", {}},
        {"/ButtonPlay", {}},
        {"SelectMap//12", {}},
        {"SelectMap/", {}},
        {"#3", {}},
        {"Tower#0", {}},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<ObjectPath> path = ParseObjectPath(c.text, error);
        if (c.parts.empty()) {
            EXPECT_FALSE(path) << c.text;
            EXPECT_NE(error, "") << c.text;
            continue;
        }
        ASSERT_TRUE(path) << c.text << ": " << error;
        std::vector<std::pair<std::string, int>> parts;
        for (const ObjectPath::Part& p : path->parts) parts.emplace_back(p.name, p.index);
        EXPECT_EQ(parts, c.parts) << c.text;
    }
}

TEST(ScriptKeys, NamesAsAScriptWritesThemBecomeWhatTheKeyInputReports) {
    const std::pair<const char*, const char*> cases[] = {
        {"space", "Space"}, {"Space", "Space"}, {"RETURN", "Return"}, {"enter", "Return"},
        {"tab", "Tab"},     {"p", "P"},         {"7", "7"},           {"f11", "F11"},
        {"escape", "back"}, {"back", "back"},   {"f13", ""},          {"spacebar", ""},
        {"", ""},           {"ctrl", ""},       {"home", "Home"},     {"Left", "Left"},
        {"+", "+"},         {"minus", "-"},
    };
    for (const auto& [written, reported] : cases) EXPECT_EQ(KeyInputName(written), reported) << written;
}

// A script nested far deeper than any list of steps is refused in one line, as a data file is,
// before anything walks it (a step is shown as written, which for such a value ran out of stack).
TEST(ScriptParse, AScriptNestedTooDeepIsRefusedInOneLine) {
    const std::string deep = "[{\"tap\": " + std::string(20000, '[') + std::string(20000, ']') + "}]";
    const LoadedScript loaded = ParseScript(deep, "deep.json");
    EXPECT_EQ(loaded.error, "deep.json: nested more than 100 levels deep");
    EXPECT_TRUE(loaded.script.steps.empty());
}

}  // namespace
}  // namespace tf::app
