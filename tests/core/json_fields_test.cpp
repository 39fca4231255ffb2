// Content that cannot crash the game: a file nested far deeper than any data file is refused
// before anything walks it, and a bad value is shown by its start without printing all of it.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/json_fields.h"

namespace tf {
namespace {

std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonDepth, AFileDeeperThanTheLimitIsRefusedNamingTheLimit) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {"lists at the limit", Nested(kMaxJsonDepth, "[", "1", "]"), true},
        {"objects at the limit", Nested(kMaxJsonDepth, "{\"a\":", "1", "}"), true},
        {"one past the limit", Nested(kMaxJsonDepth + 1, "[", "", "]"), false},
        {"20,000 deep", Nested(20000, "[", "", "]"), false},
        {"20,000 deep and never closed", Nested(20000, "{\"k\":[", "", ""), false},
        // Brackets inside texts are not nesting, escaped quotes included.
        {"brackets in a text", "[\"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        const auto doc = ParseJsonText(c.text, problem);
        EXPECT_EQ(doc.has_value(), c.accepted) << problem;
        if (!c.accepted) {
            EXPECT_EQ(problem, "nested more than " + std::to_string(kMaxJsonDepth) + " levels deep");
        }
    }
    std::string problem;
    EXPECT_FALSE(ParseJsonText("{\"a\": [1, 2", problem));
    EXPECT_EQ(problem, "not valid JSON");
}

TEST(JsonShownValue, ShowsTheStartOfAValueTheWayItWasWritten) {
    const auto shown = [](const char* text) { return ShownValue(nlohmann::json::parse(text)); };
    EXPECT_EQ(shown(R"({"a":[1,2.5,"x"],"b":null})"), R"({"a":[1,2.5,"x"],"b":null})");
    EXPECT_EQ(shown("\"yes\""), "\"yes\"");
    const std::string longList = nlohmann::json(std::vector<int>(1000, 7)).dump();
    EXPECT_EQ(ShownValue(nlohmann::json::parse(longList)), longList.substr(0, 57) + "...");
    const nlohmann::json longText = std::string(100000, 'z') + "\xC3\xA9";
    EXPECT_EQ(ShownValue(longText), longText.dump().substr(0, 57) + "...");
    // At the limit a value is left whole; one past it is cut.
    const nlohmann::json sixty = std::string(58, 'q');
    EXPECT_EQ(ShownValue(sixty), sixty.dump());
    const nlohmann::json sixtyOne = std::string(59, 'q');
    EXPECT_EQ(ShownValue(sixtyOne), sixtyOne.dump().substr(0, 57) + "...");
}

}  // namespace
}  // namespace tf
