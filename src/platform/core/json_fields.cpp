#include "platform/core/json_fields.h"

#include <algorithm>
#include <sstream>

namespace tf {

namespace {
// Appends `value` as compact JSON, but stops once `out` is longer than `limit`: a message shows
// only the start of a value, and printing the whole of a huge or deep one costs time and stack.
void AppendShown(const nlohmann::json& value, std::string& out, size_t limit) {
    if (out.size() > limit) return;
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // A cut may split a character: shown with a replacement mark rather than refused.
        out += nlohmann::json(text.substr(0, limit + 1 - out.size()))
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    if (value.is_array()) {
        out += '[';
        for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
            if (it != value.begin()) out += ',';
            AppendShown(*it, out, limit);
        }
        out += ']';
        return;
    }
    if (value.is_object()) {
        out += '{';
        for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
            if (it != value.begin()) out += ',';
            out += nlohmann::json(it.key()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            out += ':';
            AppendShown(it.value(), out, limit);
        }
        out += '}';
        return;
    }
    out += value.dump();
}

// The deepest nesting of lists and objects in `text`, counted without parsing, up to just past
// `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}
}  // namespace

void FailAt(const std::string& path, const std::string& reason) {
    throw FieldError(path.empty() ? reason : path + ": " + reason);
}

std::string ShownNumber(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string ShownValue(const nlohmann::json& value) {
    constexpr size_t kShown = 60;
    std::string text;
    AppendShown(value, text, kShown);
    return text.size() > kShown ? text.substr(0, kShown - 3) + "..." : text;
}

std::string NestingProblem(std::string_view text) {
    if (NestingDepth(text, kMaxJsonDepth) <= kMaxJsonDepth) return "";
    return "nested more than " + std::to_string(kMaxJsonDepth) + " levels deep";
}

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& problem) {
    if (problem = NestingProblem(text); !problem.empty()) return std::nullopt;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        problem = "not valid JSON";
        return std::nullopt;
    }
    return doc;
}

double NumberAt(const nlohmann::json& value, const std::string& path, double min, double max) {
    double v = value.is_number() ? value.get<double>() : 0;
    // The range test is negated so that NaN, which fails both comparisons, is refused as well.
    if (!value.is_number() || !(v >= min && v <= max)) {
        FailAt(path, "must be a number from " + ShownNumber(min) + " to " + ShownNumber(max) + " (got " +
                         ShownValue(value) + ")");
    }
    return v;
}

FieldReader::FieldReader(const nlohmann::json& object, std::string path)
    : object_(object), path_(std::move(path)) {
    // Only a reference to the object is kept, so the JSON must outlive the reader.
    if (!object_.is_object()) FailAt(path_, "must be an object (got " + ShownValue(object_) + ")");
}

const nlohmann::json* FieldReader::Find(const char* key) {
    auto it = object_.find(key);
    if (it == object_.end()) return nullptr;
    read_.insert(key);
    return &*it;
}

const nlohmann::json& FieldReader::Require(const char* key) {
    const nlohmann::json* v = Find(key);
    if (!v) FailAt(PathOf(key), "missing");
    return *v;
}

double FieldReader::Number(const char* key, double fallback, double min, double max) {
    const nlohmann::json* v = Find(key);
    // The fallback is returned as given, without a range check.
    return v ? NumberAt(*v, PathOf(key), min, max) : fallback;
}

double FieldReader::RequiredNumber(const char* key, double min, double max) {
    return NumberAt(Require(key), PathOf(key), min, max);
}

void FieldReader::RejectUnknownKeys() const {
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (!read_.count(it.key())) FailAt(PathOf(it.key().c_str()), "unknown key");
}

}  // namespace tf
