/*
 * Turns JSON values into checked game types, carrying each value's path along so that a complaint
 * names the exact field. The At readers take a value already in hand; the Field readers look up an
 * optional key and return the fallback when it is absent. A present but bad value never falls
 * back: it goes to FailAt, and the lines after that call rely on it not returning. Only
 * ReadJsonFile reports through a list instead.
 */
#include "content/content_json.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"

namespace tf {

std::optional<nlohmann::json> ReadJsonFile(const std::string& file, std::vector<std::string>& problems) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.emplace_back("cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets the fail bit of `text`, not of `in`, and reaches the parser as an empty
    // text.
    text << in.rdbuf();
    std::string problem;
    std::optional<nlohmann::json> doc = ParseJsonText(text.str(), problem);
    if (!doc) problems.push_back("is " + problem);
    return doc;
}

void LogDesignRefused(const std::string& file, const std::string& problem, const std::string& who) {
    log::Error(file + ": " + problem + "; " + who + " uses its default values");
}

Color ColorAt(const nlohmann::json& value, const std::string& path, Color fallback) {
    FieldReader fields(value, path);
    Color c;
    c.r = static_cast<float>(fields.Number("r", fallback.r, 0, 1));
    c.g = static_cast<float>(fields.Number("g", fallback.g, 0, 1));
    c.b = static_cast<float>(fields.Number("b", fallback.b, 0, 1));
    c.a = static_cast<float>(fields.Number("a", fallback.a, 0, 1));
    // Follows the four reads, which name the known keys; a misspelt channel is then refused
    // instead of quietly keeping its fallback.
    fields.RejectUnknownKeys();
    return c;
}

int IntAt(const nlohmann::json& value, const std::string& path, int min, int max) {
    const double v = NumberAt(value, path, min, max);
    // 3.0 passes and 2.5 is refused. The range was checked against int bounds first, so the cast
    // below cannot overflow.
    if (v != std::floor(v)) FailAt(path, "must be a whole number (got " + ShownValue(value) + ")");
    return static_cast<int>(v);
}

int IntField(FieldReader& fields, const char* key, int fallback, int min, int max) {
    const nlohmann::json* v = fields.Find(key);
    // The fallback is returned as given, without a check against min and max.
    return v ? IntAt(*v, fields.PathOf(key), min, max) : fallback;
}

bool BoolField(FieldReader& fields, const char* key, bool fallback) {
    const nlohmann::json* v = fields.Find(key);
    if (!v) return fallback;
    // No conversion is tried: 0, 1 and "true" are refused.
    if (!v->is_boolean()) FailAt(fields.PathOf(key), "must be true or false (got " + ShownValue(*v) + ")");
    return v->get<bool>();
}

std::string StringField(FieldReader& fields, const char* key, const std::string& fallback) {
    const nlohmann::json* v = fields.Find(key);
    if (!v) return fallback;
    if (!v->is_string()) FailAt(fields.PathOf(key), "must be a text (got " + ShownValue(*v) + ")");
    return v->get<std::string>();
}

Vec2 PointAt(const nlohmann::json& value, const std::string& path, float limit) {
    if (!value.is_array() || value.size() != 2)
        FailAt(path, "must be a point [x, y] (got " + ShownValue(value) + ")");
    // A bad coordinate is reported under its own index, such as size[1] for the second number of
    // "size".
    return {static_cast<float>(NumberAt(value[0], IndexPath(path, 0), -limit, limit)),
            static_cast<float>(NumberAt(value[1], IndexPath(path, 1), -limit, limit))};
}

Vec2 SizeField(FieldReader& fields, const char* key, Vec2 fallback, float limit) {
    const nlohmann::json* value = fields.Find(key);
    if (!value) return fallback;
    const Vec2 size = PointAt(*value, fields.PathOf(key), limit);
    // PointAt lets negatives down to -limit through, so the sign is checked here. The test is on
    // the floats, so a number too tiny for a float, which becomes 0, is refused too.
    if (!(size.x > 0 && size.y > 0)) FailAt(fields.PathOf(key), "must be a positive width and height");
    return size;
}

// An empty list gives no points. The first bad point throws and the points read so far are lost,
// unlike ReadList, which goes on to the next element.
std::vector<Vec2> PointsAt(const nlohmann::json& value, const std::string& path, float limit) {
    std::vector<Vec2> points;
    const nlohmann::json& list = ListAt(value, path);
    for (size_t i = 0; i < list.size(); ++i) points.push_back(PointAt(list[i], IndexPath(path, i), limit));
    return points;
}

// Returns the same object, not a copy, so the result lives only as long as `value`.
const nlohmann::json& ListAt(const nlohmann::json& value, const std::string& path) {
    if (!value.is_array()) FailAt(path, "must be a list (got " + ShownValue(value) + ")");
    return value;
}

std::string IndexPath(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

}  // namespace tf
