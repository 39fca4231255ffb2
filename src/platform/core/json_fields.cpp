/*
 * Turns fields of a JSON object into checked values, or throws a FieldError whose message starts
 * with the field's path. Lookups by Find, Require and the number getters are noted in read_, and
 * RejectUnknownKeys compares the object against that set, so call it after the last lookup.
 */
#include "platform/core/json_fields.h"

#include <sstream>

namespace tf {

void FailAt(const std::string& path, const std::string& reason) {
    throw FieldError(path.empty() ? reason : path + ": " + reason);
}

std::string ShownNumber(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string ShownValue(const nlohmann::json& value) {
    std::string text = value.dump();
    // Text of 61 characters or more becomes its first 57 plus three dots, so the result never
    // exceeds 60.
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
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
