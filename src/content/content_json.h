// Small checked readers for the content files, on top of the core's FieldReader: each throws a
// FieldError "<field path>: <reason>". Collect turns one thrown complaint into a listed problem,
// so a file's independent parts are all checked in one pass.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/json_fields.h"
#include "platform/core/math.h"

namespace tf {

// The parsed file, or nullopt after adding "cannot be read" or "is not valid JSON: ..." to
// `problems`.
std::optional<nlohmann::json> ReadJsonFile(const std::string& file, std::vector<std::string>& problems);

// One error line: "<file>: <problem>; <who> uses its default values".
void LogDesignRefused(const std::string& file, const std::string& problem, const std::string& who);

// What refuses a designer file: "cannot be read", "is not valid JSON" or the first bad value that
// `parse` throws as a FieldError; empty when the file is sound. Nothing is logged.
template <class Parse>
std::string DesignFileProblem(const std::string& file, Parse parse) {
    std::vector<std::string> problems;
    if (std::optional<nlohmann::json> doc = ReadJsonFile(file, problems)) {
        try {
            parse(*doc);
            return {};
        } catch (const FieldError& e) {
            return e.what();
        }
    }
    return problems.front();
}

// A designer file whose every value has a default (the level's, the Menu's, the gift's): `parse`
// reads the JSON and throws FieldError at a bad value. A file that cannot be read, is no JSON or
// holds a bad value is refused whole with one error line, and `who` plays by the defaults.
template <class Design, class Parse>
Design LoadDesignFile(const std::string& file, const std::string& who, Parse parse) {
    Design design{};
    const std::string problem =
        DesignFileProblem(file, [&](const nlohmann::json& doc) { design = parse(doc); });
    if (problem.empty()) return design;
    LogDesignRefused(file, problem, who);
    return Design{};
}

// A colour written as {"r": .., "g": .., "b": .., "a": ..}, each from 0 to 1; a channel left out
// keeps the fallback's.
Color ColorAt(const nlohmann::json& value, const std::string& path, Color fallback);

// A whole number in [min, max].
int IntAt(const nlohmann::json& value, const std::string& path, int min, int max);
int IntField(FieldReader& fields, const char* key, int fallback, int min, int max);
bool BoolField(FieldReader& fields, const char* key, bool fallback);
std::string StringField(FieldReader& fields, const char* key, const std::string& fallback);
// [x, y], each in [-limit, limit].
Vec2 PointAt(const nlohmann::json& value, const std::string& path, float limit);
std::vector<Vec2> PointsAt(const nlohmann::json& value, const std::string& path, float limit);
// The optional width and height at `key`, both above 0 and at most `limit`; `fallback` when absent.
Vec2 SizeField(FieldReader& fields, const char* key, Vec2 fallback, float limit);
// The value must be a list; returns it.
const nlohmann::json& ListAt(const nlohmann::json& value, const std::string& path);
std::string IndexPath(const std::string& path, size_t i);

// Runs `read`; a FieldError it throws becomes one problem.
template <class Read>
void Collect(std::vector<std::string>& problems, Read&& read) {
    try {
        read();
    } catch (const FieldError& e) {
        problems.emplace_back(e.what());
    }
}

// Reads each element of the list at `key` with `read`, one problem per bad element.
template <class T, class Read>
void ReadList(FieldReader& fields, const char* key, bool required, std::vector<T>& out,
              std::vector<std::string>& problems, Read read) {
    Collect(problems, [&] {
        const nlohmann::json* value = required ? &fields.Require(key) : fields.Find(key);
        if (!value) return;
        const std::string path = fields.PathOf(key);
        const nlohmann::json& list = ListAt(*value, path);
        for (size_t i = 0; i < list.size(); ++i)
            Collect(problems, [&] { out.push_back(read(list[i], IndexPath(path, i))); });
    });
}

}  // namespace tf
