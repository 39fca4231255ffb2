/*
 * Validates parsed JSON values, recording each problem as text and returning the rule's minimum so
 * that reading can continue. JsonObjectFields finds a field, remembers its key and passes the
 * value to JsonProblems for checking. ReportUnknownKeys must run after the last read, since a key
 * not yet requested counts as unknown.
 */
#include "firecrackers/json_problems.h"

#include <cmath>

#include "platform/core/json_fields.h"

namespace tf {

void JsonProblems::Fail(const std::string& path, const std::string& reason) {
    problems_.push_back(file_ + ": " + (path.empty() ? "" : path + ": ") + reason);
}

std::string JsonProblems::Shown(const nlohmann::json& value) {
    return ShownValue(value);
}

double JsonProblems::Number(const nlohmann::json& value, const std::string& path, NumberRule rule) {
    const double v = value.is_number() ? value.get<double>() : 0;
    if (!value.is_number() || !(v >= rule.min && v <= rule.max)) {
        Fail(path, std::string("must be a ") + (rule.whole ? "whole " : "") + "number from " +
                       ShownNumber(rule.min) + " to " + ShownNumber(rule.max) + " (got " + Shown(value) +
                       ")");
        return rule.min;
    }
    // Reached only by numbers within range; 2.5 under a whole-number rule is recorded and read as
    // the minimum.
    if (rule.whole && v != std::floor(v)) {
        Fail(path, "must be a whole number (got " + Shown(value) + ")");
        return rule.min;
    }
    return v;
}

JsonObjectFields::JsonObjectFields(JsonProblems& problems, const nlohmann::json& object, std::string path)
    : problems_(problems), object_(object), path_(std::move(path)), isObject_(object.is_object()) {
    if (!isObject_) problems_.Fail(path_, "must be an object (got " + JsonProblems::Shown(object_) + ")");
}

const nlohmann::json* JsonObjectFields::Require(const char* key) {
    if (!isObject_) return nullptr;  // already reported as a whole
    read_.insert(key);
    auto it = object_.find(key);
    if (it == object_.end()) {
        problems_.Fail(PathOf(key), "missing");
        return nullptr;
    }
    return &*it;
}

double JsonObjectFields::Number(const char* key, NumberRule rule) {
    const nlohmann::json* v = Require(key);
    return v ? problems_.Number(*v, PathOf(key), rule) : rule.min;
}

void JsonObjectFields::ReportUnknownKeys() {
    // The constructor has already reported a value that is not an object.
    if (!isObject_) return;
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (!read_.count(it.key())) problems_.Fail(PathOf(it.key()), "unknown key");
}

}  // namespace tf
